/*
 * Builds the saved games that a soak run can start from. Each entry of the table pairs a label
 * with a function that reworks a fresh game in place, and whatever varies is drawn from the
 * generator that the caller passes in. The tutorial starts share one template, while the later
 * ones first set the tutorial's state and then combine the helpers for levels, equipment and
 * depot.
 */
#include "soak/Starts.h"

#include "app/layers/guide/Tutorial.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataProp.h"

namespace zenith::soak {
namespace {

using engine::Random;
using tutorial::Step;

void clearLevels(Game& game, int count, int stars) {
  game.profile().user_data.levels.assign(count, {.star = stars, .total = 1});
}

// Adds one random item at a time until the count is reached. An id of none of the three kinds adds
// nothing, and the loop draws again.
void stockDepot(DataUser& profile, int count, Random& random) {
  while (profile.getPropCount() < count) {
    const ItemId item = random.between(1, itemIdOfEquipment(kEquipmentCount));
    if (isMaterial(item)) profile.gift_addMaterial(item);
    if (isResource(item)) profile.gift_addResource(item);
    if (isEquipment(item)) profile.gift_addEquipment(equipmentIdOf(item));
  }
}

void equipAtRandom(DataUser& profile, Random& random) {
  for (const Slot slot : kSlots) {
    EquipSetting piece;
    // Draws from the whole equipment table until the kind fits, so every slot needs at least one
    // piece of its kind there, or this would not end.
    do {
      piece = dataProp::getPlayerEquip(random.between(1, kEquipmentCount)).value();
    } while (piece.kind != kindOf(slot));
    profile.getEquipped(slot).id = piece.id;
    profile.getEquipped(slot).level = random.between(piece.minLevel, piece.maxLevel);
  }
}

void firstRun(Game& /*game*/, Random& /*random*/) {}

// The step is a template argument so that each start is a plain function with the signature of
// Start::prepare.
template <Step step>
void tutorialAt(Game& game, Random& /*random*/) {
  clearLevels(game, 1, 3);
  game.profile().setIsFirstPass(step == Step::Consolidate);
  tutorial::setStep(game.app(), step);
}

void richAndLate(Game& game, Random& random) {
  DataUser& profile = game.profile();
  game.skipTutorial();
  // A first draw of 0 clears every level. A first draw of 1 with a second of 12 leaves the last 12
  // out.
  clearLevels(game, dataLevel::getLevelCnt() - random.between(0, 1) * random.between(1, 40), 3);
  equipAtRandom(profile, random);
  stockDepot(profile, 150, random);
  profile.increaseDiamond(2e6);
  profile.increaseCoins(5e7);
}

void fullDepot(Game& game, Random& random) {
  constexpr int kCapacity = 30;
  game.skipTutorial();
  clearLevels(game, random.between(2, 20), 3);
  stockDepot(game.profile(), kCapacity + random.between(0, 3), random);
  // With a second draw of 2, the depot holds at least 32 props against a capacity of 30.
  game.profile().user_data.depotCapacity = kCapacity;
}

// Short of everything, stars included, and with the battle's tips still to come.
void penniless(Game& game, Random& random) {
  DataUser& profile = game.profile();
  tutorial::setStep(game.app(), Step::Done);
  clearLevels(game, random.between(2, 30), 1);
  equipAtRandom(profile, random);
  game.store().setBool(GAME_KEY.FIRST_LOTTERY, false);
  UserData& data = profile.user_data;
  data.energy = data.diamond = data.coins = data.boomNum = data.protectNum = 0;
  data.energyUpdate = game.device.clock.localTime();
}

}  // namespace

const std::array<Start, 8> kStarts{{{"first-run", firstRun},
                                    {"consolidate-step", tutorialAt<Step::Consolidate>},
                                    {"advance-step", tutorialAt<Step::Advance>},
                                    {"treasure-step", tutorialAt<Step::TreasureHunt>},
                                    {"equip-step", tutorialAt<Step::Equip>},
                                    {"rich", richAndLate},
                                    {"full-depot", fullDepot},
                                    {"penniless", penniless}}};

}  // namespace zenith::soak
