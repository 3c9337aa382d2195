/*
 * Fights a single battle in a new game, with any given pieces written straight into its profile.
 */
#include "campaign/Replay.h"

namespace zenith::campaign {

Battle replay(const platform::HeadlessOptions& device, int level, const pilot::Skill& skill,
              const std::optional<EquippedPieces>& equipment) {
  Game game(device);
  game.skipTutorial();
  EquippedPieces& equipped = game.profile().user_data.prop;
  if (equipment) equipped = *equipment;

  // Read after the pieces are in place, so the power matches what is flown.
  Battle battle{.level = level, .equipment = equipped, .power = game.profile().getCombatPower()};
  game.app().enterLoadingScene(level, dataLevel::getLevelInfo(level).value().enemyPower);
  battle.report = pilot::fight(game, skill);
  return battle;
}

}  // namespace zenith::campaign
