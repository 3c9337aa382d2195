// The two named events of a battle, and what they can say.
#pragma once

#include <string_view>

namespace engine {
class Stage;
}

namespace zenith {

// Commands to the battle's director.
namespace command {

inline constexpr std::string_view kEvent = "MainLayer";

inline constexpr std::string_view kPause = "pause";
inline constexpr std::string_view kContinue = "continue";
inline constexpr std::string_view kRevive = "cbtLife";
inline constexpr std::string_view kBomb = "bomb";
inline constexpr std::string_view kShield = "shield";
inline constexpr std::string_view kClearEnemyAttack = "clearEnemyAttack";
inline constexpr std::string_view kGiveUp = "dead";

void send(engine::Stage& stage, std::string_view type);

}  // namespace command

// Values for the heads-up display.
namespace report {

inline constexpr std::string_view kEvent = "MainLayerUI";

inline constexpr std::string_view kPlayerLife = "playerHP";      // In percent.
inline constexpr std::string_view kPowerfulTime = "powerBar";    // In percent.
inline constexpr std::string_view kFirstFormLife = "bossHP_1";   // In whole percent.
inline constexpr std::string_view kSecondFormLife = "bossHP_2";  // In whole percent.
inline constexpr std::string_view kCrystals = "diamond";
inline constexpr std::string_view kPlayerDead = "dead";
inline constexpr std::string_view kGameEnd = "gameEnd";

void send(engine::Stage& stage, std::string_view type, double data = 0);

}  // namespace report
}  // namespace zenith
