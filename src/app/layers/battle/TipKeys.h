// Which of the battle's four tips the player has yet to see. The key-value store keeps that for good.
#pragma once

#include "app/layers/battle/Supply.h"
#include "engine/base/Platform.h"

namespace zenith::tip {

inline constexpr std::string_view kSteering = "FightingGuide";
inline constexpr std::string_view kShield = "ProtectTip";
inline constexpr std::string_view kBomb = "BombTip";
inline constexpr std::string_view kPowerful = "BaoZouTip";

constexpr std::string_view keyOf(Supply supply) { return supply == Supply::Bomb ? kBomb : kShield; }

inline bool isUnseen(const engine::KeyValueStore& store, std::string_view key) {
  return store.getInteger(key, 1) == 1;
}

inline void markSeen(engine::KeyValueStore& store, std::string_view key) {
  if (!isUnseen(store, key)) return;
  store.setInteger(key, 0);
  store.flush();
}

}  // namespace zenith::tip
