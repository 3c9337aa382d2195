/*
 * Turns two stored switches into volumes of 0 or 1 and gates each play request on them. The store
 * is read lazily, by the first request that finds its optional empty; after that a change goes to
 * the field, the volume and the store together.
 */
#include "AudioUtil.h"

namespace zenith {
namespace {

constexpr std::string_view kInitKey = "IsAudioInit";
constexpr std::string_view kMusicKey = "IsBgm";
constexpr std::string_view kEffectsKey = "IsSound";

float volume(bool on) { return on ? 1 : 0; }

}  // namespace

void AudioUtil::init() {
  if (!store_.getBool(kInitKey, false)) {
    for (const std::string_view key : {kMusicKey, kEffectsKey, kInitKey}) store_.setBool(key, true);
    store_.flush();
  }
  isBgm_ = store_.getBool(kMusicKey, false);
  isSound_ = store_.getBool(kEffectsKey, false);
  audio_.setMusicVolume(volume(isBgm()));
  audio_.setEffectsVolume(volume(isSound()));
}

void AudioUtil::playBGMusic(std::string_view name, bool isLoop) {
  // Tests for an empty optional, not for music that is off, so a stored false is not read again on
  // later requests.
  if (!isBgm_) init();
  if (name == currentTrack_ || !isBgm()) return;
  currentTrack_ = name;
  audio_.playMusic(name, isLoop);
}

void AudioUtil::playEffect(std::string_view name, bool isLoop) {
  if (!isSound_) init();
  if (isSound()) audio_.playEffect(name, isLoop);
}

void AudioUtil::switchMusic(bool on) {
  isBgm_ = on;
  audio_.setMusicVolume(volume(on));
  store_.setBool(kMusicKey, on);
  store_.flush();
}

void AudioUtil::switchEffects(bool on) {
  isSound_ = on;
  audio_.setEffectsVolume(volume(on));
  store_.setBool(kEffectsKey, on);
  store_.flush();
}

}  // namespace zenith
