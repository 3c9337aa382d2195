// Music and effects through SDL_mixer. Without an audio device it says so once and stays silent.
#pragma once

#include <SDL_mixer.h>

#include <deque>
#include <map>

#include "engine/base/Platform.h"
#include "platform/sdl/Owned.h"

namespace platform {

class SdlAudio final : public engine::Audio {
 public:
  SdlAudio(std::string resourceFolder, engine::Log& log);
  ~SdlAudio() override;

  void preloadMusic(std::string_view path) override { track(path); }
  void preloadEffect(std::string_view path) override { effect(path); }
  void playMusic(std::string_view path, bool loop) override;
  void playEffect(std::string_view path, bool loop) override;
  void setMusicVolume(float volume) override;
  void setEffectsVolume(float volume) override;

 private:
  struct Effect {
    Owned<Mix_Chunk, Mix_FreeChunk> samples;
    std::deque<int> channels;  // Those it was last started on, oldest first.
    Uint64 nextStart = 0;      // In SDL's milliseconds.
  };

  Mix_Music* track(std::string_view path);
  Effect* effect(std::string_view path);
  std::string fileOf(std::string_view path) const;
  void reportUnreadable(std::string_view path) const;

  std::string folder_;
  engine::Log& log_;
  bool open_ = false;
  int effectsVolume_ = 0;
  std::map<std::string, Owned<Mix_Music, Mix_FreeMusic>, std::less<>> tracks_;
  std::map<std::string, Effect, std::less<>> effects_;
};

}  // namespace platform
