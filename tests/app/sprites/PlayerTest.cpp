/*
 * Tests the player's fighter as a battle drives it: run() advances its timers, fire() returns its
 * bullets, and hits and pick-ups change its life, level, shield and powerful mode. Damage comes
 * from the loadout given when it is built, scaled by how its power compares with the enemy's.
 * Tests therefore change the loadout before they call build(). Life and powerful time are checked
 * through the reports sent to the scene, the rest directly on the player.
 */
#include "app/sprites/ActorTest.h"
#include "app/sprites/Player.h"
#include "app/sprites/ShowcasePlayer.h"
#include "app/tables/dataProp.h"

namespace zenith {
namespace {

using testing::ElementsAre;

// (600 + 240 + 120) * 5 = 4800, and a quarter of the armour's 1000 adds 250, which gives 5050.
constexpr double kPower = (600 + 240 + 120) * 5 + 1000 * 0.25;

class PlayerTest : public ActorTest {
 protected:
  // The scene owns the player. A test that builds several leaves the earlier ones in the scene.
  Player& build(std::optional<double> enemyPower = {}) {
    return scene().add(std::make_unique<Player>(display, loadout, enemyPower));
  }
  // The count includes the run that fulfils the condition, so a timer of 240 runs shows as 241.
  int runsUntil(Fighter& fighter, const std::function<bool()>& condition) {
    return ticksUntil([&] {
      fighter.run();
      return condition();
    });
  }
  static std::vector<double> beamDamage(const Player& player) {
    std::vector<double> damage;
    for (const Laser* beam : player.laser()) damage.push_back(beam->attack());
    return damage;
  }

  // The body and the wingmen have beams, which hit 60 times a second.
  Loadout loadout{.body = {.id = 4, .attack = 600, .quality = 1, .type = 2},
                  .armor = {.attack = 1000},
                  .wingman = {.id = 22, .attack = 240, .type = 2},
                  .weapons = {.id = 10, .attack = 120}};
};

TEST_F(PlayerTest, DamageFollowsTheLevelAndTheGapToTheEnemysPower) {
  const auto near = [](double value) { return testing::DoubleNear(value, 1e-9); };
  for (const auto& [enemyPower, factor] :
       {std::pair{std::optional<double>{}, 1.}, {kPower - 1000, 1.2}, {kPower + 2000, 0.3}}) {
    Player& player = build(enemyPower);
    EXPECT_EQ(player.getPower(), kPower);
    EXPECT_THAT(player.bbAttack(), near(240 * factor));
    player.setLevel(3);
    // The body's 600 at 60 hits a second is 10, raised to 13 at this level. The wingmen's 240 is
    // split between two beams: 120 / 60 = 2. At this level the factor is applied to the body's
    // beam and not to theirs.
    EXPECT_THAT(beamDamage(player), ElementsAre(near(13 * factor), 2, 2));
    player.powerful();
    // The powerful mode triples the base of 10 and 2, and here the factor reaches the wingmen's
    // beams as well.
    EXPECT_THAT(beamDamage(player), ElementsAre(near(30 * factor), near(6 * factor), near(6 * factor)));

    Bullets rockets;
    while (rockets.empty()) rockets = player.fire();
    EXPECT_THAT(rockets[0]->attack(), near(120 / dataPlayer::getWeapons(10)->back().bulletQuantity * factor));
  }
}

TEST_F(PlayerTest, PickUpsRaiseTheLevelIntoThePowerfulModeAndHealUpToFullLife) {
  Player& player = build();
  player.byHit(100);
  player.getReward(R_HP_UP);
  // Life is reported in percent: 100 of 1000 lost leaves 90, and the pick-up does not heal beyond
  // 100.
  EXPECT_THAT(heard[report::kPlayerLife], ElementsAre(90, 100));

  player.getReward(R_WEAPON_UP2);
  player.getReward(R_WEAPON_UP1);
  EXPECT_FALSE(player.isPowerful());
  player.getReward(R_WEAPON_UP1);
  play(120, [&] { player.run(); });
  // 120 of the 240 runs have passed, so half the time is left.
  EXPECT_EQ(heard[report::kPowerfulTime].back(), 50);
  // A weapon pick-up during the mode starts its time afresh, as the 241 runs below show, instead
  // of adding to what is left.
  player.getReward(R_WEAPON_UP2);
  EXPECT_EQ(runsUntil(player, [&] { return !player.isPowerful(); }), 241);
  EXPECT_EQ(heard[report::kPowerfulTime].back(), 0);
  // The mode ends at the highest ordinary level, not at the one held before the pick-ups.
  EXPECT_EQ(player.getLevel(), 4);
  EXPECT_EQ(beamDamage(player)[0], 15);
}

// Without a helpful skill a hit costs a level. Avoid takes its share off the damage, 200 * 0.75 =
// 150, and the level stays. Courage raises the level instead when its chance comes up. A skill
// that does not belong to armour, like Crit, changes nothing.
TEST_F(PlayerTest, AHitCostsLifeAndALevelAsTheArmourAllows) {
  const struct {
    std::optional<SkillSetting> skill;
    double hp;
    int level;
  } cases[] = {
      {{}, 800, 2},
      {SkillSetting{.family = SkillFamily::Avoid, .parameter1 = 0.25}, 850, 3},
      {SkillSetting{.family = SkillFamily::Courage, .parameter1 = 1}, 800, 4},
      {SkillSetting{.family = SkillFamily::Courage, .parameter1 = 0}, 800, 2},
      {SkillSetting{.family = SkillFamily::Crit, .parameter1 = 1}, 800, 2},
  };
  for (const auto& [skill, hp, level] : cases) {
    loadout.armor.skill = skill;
    Player& player = build();
    player.setLevel(3);
    EXPECT_TRUE(player.byHit(200));
    // The second hit falls in the invulnerable time that the first one started, so it is refused
    // and costs nothing.
    EXPECT_FALSE(player.byHit(200));
    EXPECT_EQ(player.hp(), hp);
    EXPECT_EQ(player.getLevel(), level);
  }
}

TEST_F(PlayerTest, InvulnerabilityShakesTheSceneAndLeavesItInPlace) {
  Player& player = build();
  player.byHit(1);
  std::vector<float> shifts;
  play(5, [&] {
    player.run();
    shifts.push_back(scene().position().x);
  });
  // The scene itself is moved, two runs to each side. It must be back at 0 afterwards, or whatever
  // comes next would be drawn off its place.
  EXPECT_THAT(shifts, ElementsAre(-3, -3, 3, 3, -3));
  EXPECT_EQ(runsUntil(player, [&] { return player.state() == P_STATE_ACTIVE; }), 61 - 5);
  EXPECT_EQ(scene().position().x, 0);

  player.byHit(1);
  player.run();
  // Leaving the invulnerable state early, in the middle of a shake, has to restore the scene too.
  player.setState(P_STATE_BURN);  // The level is won.
  EXPECT_EQ(scene().position().x, 0);
}

TEST_F(PlayerTest, AShieldBlocksHitsBurstsAndEnds) {
  Player& player = build();
  const auto runsUntilBurst = [&] {
    // Reports of an earlier burst would end the count at once.
    heard.clear();
    return runsUntil(player, [&] { return heard.contains(command::kClearEnemyAttack); });
  };
  player.getReward(R_PROTECT);
  EXPECT_FALSE(player.byHit(1));
  EXPECT_EQ(player.getBox().width, 150);
  // The burst clears the enemy's attack. The shield itself lasts another 60 runs after it, with
  // the wide box until then.
  EXPECT_EQ(runsUntilBurst(), 241);

  // One that is picked up during the burst starts afresh, at its own size.
  player.getReward(R_PROTECT);
  EXPECT_EQ(runsUntilBurst(), 241);
  EXPECT_EQ(player.protect().scale().x, 2);
  EXPECT_EQ(runsUntil(player, [&] { return !player.isShielded(); }), 60);
  EXPECT_EQ(player.getBox().width, 30);

  player.getReward(R_PROTECT);
  player.setProtectTime(-300);
  player.getReward(R_PROTECT);
  // The time was set back by 300, which makes 241 + 300 runs. A new pick-up must not shorten a
  // shield that has longer to go.
  EXPECT_EQ(runsUntilBurst(), 541);
}

TEST_F(PlayerTest, TheLastHitBurnsItAndAReviveBringsItBackWithItsBeams) {
  // One revive comes while the fighter is still burning, the other after it has become inactive.
  for (const double secondsDead : {0.2, 0.6}) {
    Player& player = build();
    player.setLevel(4);
    player.byHit(5000);
    player.getReward(R_HP_UP);
    // The life stops at 0 however large the hit, and a pick-up no longer heals a dead fighter.
    EXPECT_EQ(player.hp(), 0);
    EXPECT_TRUE(player.laser().empty());
    play(10, [&] { EXPECT_TRUE(player.fire().empty()); });
    // The ten steps played above are part of the time spent dead.
    wait(secondsDead - 10. / 60);
    EXPECT_EQ(player.state(), secondsDead < 0.6 ? P_STATE_BURN : P_STATE_INACTIVE);

    player.cbtLife();
    wait(1);
    EXPECT_EQ(player.state(), P_STATE_INVISIBLE);
    EXPECT_EQ(heard[report::kPlayerLife].back(), 100);
    // The beams are back at the strength of the lowest level, not of level 4, which would give 15.
    EXPECT_THAT(beamDamage(player), ElementsAre(10, 2, 2));
    EXPECT_THAT(player.position(), IsAt(320, 200));
  }
}

TEST_F(PlayerTest, ASharpBeamGrowsWhileItStaysOnOneEnemy) {
  loadout.body.skill = dataPlayer::getSkill(1);
  const std::vector<Laser*> beams = build().laser();
  // The tag and length are set anew before each update, as the target found in that tick would be.
  const auto hold = [&](Laser& beam, int tag, int ticks, float length = 300) {
    play(ticks, [&] {
      beam.setTargetTag(tag);
      beam.setLength(length);
      beam.update();
    });
    return beam.attack();
  };
  Laser& sharp = *beams[0];
  // The damage grows by 3 percent of the base after 62 updates on one target: 10.3 at the 63rd,
  // 10.6 at the 125th, and no further than 11.5.
  EXPECT_DOUBLE_EQ(hold(sharp, 2, 62), 10);
  EXPECT_DOUBLE_EQ(hold(sharp, 2, 1), 10.3);
  EXPECT_DOUBLE_EQ(hold(sharp, 2, 62), 10.6);
  EXPECT_DOUBLE_EQ(hold(sharp, 2, 600), 11.5);
  // Another target drops the gain at once and starts the count again.
  EXPECT_DOUBLE_EQ(hold(sharp, 3, 1), 10);
  EXPECT_DOUBLE_EQ(hold(sharp, 3, 62), 10.3);
  // Full length means that the beam meets nothing, which also ends the gain, even with the same
  // tag.
  EXPECT_DOUBLE_EQ(hold(sharp, 3, 1, Laser::kFullLength), 10);

  Laser& plain = *beams[1];
  EXPECT_EQ(hold(plain, 2, 200), 2);
  EXPECT_EQ((*plain.children().begin()).size().height, 300);
  EXPECT_NEAR(plain.getBox().centre().x, 320 - 100, 0.01);
  // The picture is cut to the 300 set above, but the box keeps the full length.
  EXPECT_GE(plain.getBox().height, Laser::kFullLength);
}

TEST_F(PlayerTest, AShowcaseFighterIsPowerfulForSixSeconds) {
  ShowcasePlayer& fighter = scene().add(showPlayer(display, 2));
  const float narrow = fighter.laser().at(0)->getBox().width;
  fighter.powerful();
  // Six seconds are 360 runs, and the width is back to the ordinary one on the run after them.
  EXPECT_EQ(runsUntil(fighter, [&] { return fighter.laser().at(0)->getBox().width == narrow; }), 361);
  // Unlike the player, this fighter reports nothing to the scene.
  EXPECT_TRUE(heard.empty());
}

TEST_F(PlayerTest, EveryPieceOfEquipmentHasItsPicturesAtEveryLevel) {
  for (int id = 1; id <= 39; ++id) {
    const EquipSetting piece = dataProp::getPlayerEquip(id).value();
    if (piece.kind == EquipKind::Armor) continue;
    // A reference into the loadout, so that the assignment below changes what build() reads. The
    // other slots keep the piece they last held.
    EquipSlotData& slot = piece.kind == EquipKind::Body     ? loadout.body
                          : piece.kind == EquipKind::Weapon ? loadout.weapons
                                                            : loadout.wingman;
    slot = {.id = id, .attack = 100, .quality = piece.quality, .type = piece.type};
    Player& player = build();
    for (int level = 1; level <= kPowerfulLevel; ++level) {
      player.setLevel(level);
      std::size_t bullets = 0;
      for (int tick = 0; tick < 120; ++tick) bullets += player.fire().size();
      EXPECT_GT(bullets, 0U) << id;
    }
  }
}

}  // namespace
}  // namespace zenith
