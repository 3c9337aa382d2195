// One player's way through the campaign, from a first-run profile. The pilot fights the real battles, the
// real win screen pays for them, and the only thing done to the game from outside is to let time pass.
#pragma once

#include "campaign/Quartermaster.h"
#include "pilot/Pilot.h"

namespace zenith::campaign {

struct Battle {
  int level = 0;
  EquippedPieces equipment;
  double power = 0;
  pilot::FightReport report;
  bool isFirstWin = false;

  bool isWon() const { return report.outcome == Outcome::Won; }
  int stars() const;
};

// A device whose clock differs with the seed too, because every battle reseeds the game from the clock.
platform::HeadlessOptions deviceFor(std::uint32_t seed);

class Career {
 public:
  explicit Career(const platform::HeadlessOptions& device, const pilot::Skill& skill = pilot::kPractised);

  // Refits, chooses a level and fights it. Only until the campaign is complete.
  Battle playBattle();

  int cleared() const { return cleared_; }
  bool isComplete() const { return cleared_ == dataLevel::getLevelCnt(); }
  int battles() const { return battles_; }
  // The most battles that have lain between two first wins.
  int worstGrind() const { return worstGrind_; }
  Game& game() { return game_; }

 private:
  double wantedPower() const;
  int chooseLevel();
  int levelWithFewestStars();
  std::optional<int> mostRewardingLevel();
  void waitUntilAdmitted(const LevelInfo& level);

  Game game_;
  const pilot::Skill skill_;
  Quartermaster quartermaster_;
  int cleared_ = 0;
  int battles_ = 0;
  int grind_ = 0;  // Battles since the last first win.
  int worstGrind_ = 0;
  int lossesInARow_ = 0;
};

}  // namespace zenith::campaign
