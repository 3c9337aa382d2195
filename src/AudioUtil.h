// Music and effects, behind two switches that the key-value store keeps.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Platform.h"

namespace zenith {

class AudioUtil {
 public:
  AudioUtil(engine::Audio& audio, engine::KeyValueStore& store) : audio_(audio), store_(store) {}

  void init();
  // The track that was last started is never started again; it plays on, heard or not.
  void playBGMusic(std::string_view name, bool isLoop = false);
  void playEffect(std::string_view name, bool isLoop = false);

  void muteBGMusic() { switchMusic(false); }
  void openBGMusic() { switchMusic(true); }
  void muteEffect() { switchEffects(false); }
  void openEffect() { switchEffects(true); }

  // Off until the first request to play has read the switches.
  bool isBgm() const { return isBgm_.value_or(false); }
  bool isSound() const { return isSound_.value_or(false); }

 private:
  void switchMusic(bool on);
  void switchEffects(bool on);

  engine::Audio& audio_;
  engine::KeyValueStore& store_;
  std::optional<bool> isBgm_;
  std::optional<bool> isSound_;
  std::string currentTrack_;
};

}  // namespace zenith
