/*
 * Loads sounds on first use and keeps them in two maps, so that preloading and playing go through
 * the same lookup. Music has a single track at a time, while effects share a pool of channels, and
 * each effect remembers the channels it was started on to limit its copies. If the device did not
 * open, the lookups return null and nothing reaches the mixer.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/Resources.h"
#include "platform/sdl/QuietConsole.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr float kHeadroom = 0.7f;  // So that music and a few effects add up without clipping.

// Copies of one effect that start together only add up to distortion, and a crowd of them must leave
// channels for the rare ones: each effect keeps a few, and lets its oldest copy fade for a new one.
constexpr Uint64 kMillisecondsBetweenCopies = 50;
constexpr std::size_t kCopiesOfAnEffect = 3;
constexpr int kFadeMilliseconds = 45;
constexpr int kChannels = 64;

// Full volume gives 1 * 0.7 * 128 = 89.6, cut to 89.
int mixerVolume(float volume) { return static_cast<int>(volume * kHeadroom * MIX_MAX_VOLUME); }

bool openDevice() {
  const QuietConsole quiet;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
}

}  // namespace

SdlAudio::SdlAudio(std::string resourceFolder, engine::Log& log)
    : folder_(std::move(resourceFolder)), log_(log) {
  open_ = openDevice();
  if (!open_) {
    log_.write(fmt::format("no audio device, so the game is silent ({})", SDL_GetError()));
    return;
  }
  Mix_AllocateChannels(kChannels);
  setMusicVolume(1);
  setEffectsVolume(1);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Sounds must be freed while the mixer is still open, and the members' own destructors would run
  // only after this body.
  tracks_.clear();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

std::string SdlAudio::fileOf(std::string_view path) const {
  return fmt::format("{}/{}.wav", folder_, engine::Resources::stemOf(path));
}

void SdlAudio::reportUnreadable(std::string_view path) const {
  log_.resourceFault(fmt::format("{}: {}", path, Mix_GetError()));
}

Mix_Music* SdlAudio::track(std::string_view path) {
  if (!open_) return nullptr;
  // The entry stays even when loading fails, so a bad file is reported once and not tried again.
  const auto [entry, isNew] = tracks_.try_emplace(std::string(path));
  if (isNew) {
    entry->second.reset(Mix_LoadMUS(fileOf(path).c_str()));
    if (!entry->second) reportUnreadable(path);
  }
  return entry->second.get();
}

SdlAudio::Effect* SdlAudio::effect(std::string_view path) {
  if (!open_) return nullptr;
  const auto [entry, isNew] = effects_.try_emplace(std::string(path));
  Effect& loaded = entry->second;
  if (isNew) {
    loaded.samples.reset(Mix_LoadWAV(fileOf(path).c_str()));
    if (!loaded.samples) reportUnreadable(path);
  }
  return loaded.samples ? &loaded : nullptr;
}

void SdlAudio::playMusic(std::string_view path, bool loop) {
  if (Mix_Music* music = track(path)) Mix_PlayMusic(music, loop ? -1 : 0);
}

void SdlAudio::playEffect(std::string_view path, bool loop) {
  Effect* sound = effect(path);
  const Uint64 now = SDL_GetTicks64();
  // After a start at 1000 ms, a request at 1030 is dropped and one at 1050 plays.
  if (!sound || now < sound->nextStart) return;
  sound->nextStart = now + kMillisecondsBetweenCopies;

  // The mixer reuses channels. One that now plays another effect must be forgotten here, or the
  // fade below would silence the wrong sound.
  std::erase_if(sound->channels, [&](int channel) {
    return !Mix_Playing(channel) || Mix_GetChunk(channel) != sound->samples.get();
  });
  // The fading copy leaves the list at once, though it still holds its channel until the fade
  // ends.
  if (sound->channels.size() == kCopiesOfAnEffect) {
    Mix_FadeOutChannel(sound->channels.front(), kFadeMilliseconds);
    sound->channels.pop_front();
  }
  const int channel = Mix_PlayChannel(-1, sound->samples.get(), loop ? -1 : 0);
  if (channel < 0) return;
  Mix_Volume(channel, effectsVolume_);
  sound->channels.push_back(channel);
}

void SdlAudio::setMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudio::setEffectsVolume(float volume) {
  effectsVolume_ = mixerVolume(volume);
  if (open_) Mix_Volume(-1, effectsVolume_);
}

}  // namespace platform
