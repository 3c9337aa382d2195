/*
 * Plays battles from start to end and checks where they lead: win, loss, pause, revival, retreat
 * and the dialogs that sell supplies. Some tests fight a real level with a simple pilot that
 * steers at the first enemy, others use an empty or nearly empty wave to reach the ending quickly.
 * Results are read from the profile, after a restart where saving matters. An ending runs in two
 * stages: the outcome is set first, and the scene changes some seconds later.
 */
#include "BattleTest.h"
#include "app/layers/guide/Tutorial.h"
#include "app/rules/Victory.h"

namespace zenith {
namespace {

using testing::ElementsAre;

class FlowTest : public BattleTest {
 protected:
  // Flies under the first enemy, or into it, for one step.
  void chase(bool ram = false) {
    // firstEnemy() needs an enemy, so without one the step just passes.
    if (field().enemyLayer.childCount() == 0) return step();
    const Vec2 enemy = firstEnemy().getPos();
    steerToward({enemy.x, ram ? enemy.y : 100});
  }

  void fightUntil(const std::function<bool()>& done, bool ram = false) {
    for (int steps = 0; !done(); ++steps) {
      // Ten minutes of play at 60 steps a second. A failed assertion leaves only this helper, and
      // the calling test goes on.
      ASSERT_LT(steps, 60 * 600);
      chase(ram);
    }
  }

  // The win wait has just begun.
  void startWonBattle() {
    start({waveOf({})});
    ASSERT_TRUE(field().isenemyover);
  }

  void expectHomeWithoutResult() {
    waitFor("bar_top");
    EXPECT_FALSE(has(kWinScreen) || has(kLoseScreen));
    // Holds for an empty list as well as for one whose records are all untouched.
    EXPECT_THAT(profile().getLevels(), testing::Each(LevelRecord{}));
    EXPECT_EQ(profile().getEnergy(), kMaxEnergy);
  }
};

TEST_F(FlowTest, LevelOneIsWonAndPaidFor) {
  equipTheBest();
  // The fixture has put the tutorial behind it, so it is set back to the step that this battle
  // completes.
  tutorial::advanceTo(app(), tutorial::Step::FirstBattle);
  const UserData before = profile().user_data;
  startLevel(1, 0);
  fightUntil([&] { return field().hasEnded(); });
  // Crystals and life are read while the field still exists; the win screen replaces it.
  const int crystals = field().playergoal;
  const int stars = rules::starsForLife(fighter().hp() / fighter().fullHp() * 100);
  EXPECT_GT(crystals, 0);
  EXPECT_EQ(text("BitmapLabel_16"), std::to_string(crystals));

  waitFor(kWinScreen);
  EXPECT_EQ(text("chenggo/Label_10"), std::to_string(crystals));
  EXPECT_THAT(device.audio.tracks, ElementsAre(GAME_SOUND.MENU_BG, GAME_SOUND.GAME_BG_0,
                                               GAME_SOUND.GAME_BOSS_BG, GAME_SOUND.MENU_BG));
  const UserData after = savedProfile();
  // The state is set only by a win with three stars.
  EXPECT_EQ(after.levels.at(0), (LevelRecord{.star = stars, .time = 1, .total = 1, .state = stars == 3}));
  EXPECT_EQ(after.coins, before.coins + crystals);
  EXPECT_EQ(after.energy, before.energy - dataLevel::getLevelInfo(1)->engine);
  EXPECT_EQ(after.task.task51.num, 1);
  EXPECT_EQ(tutorial::currentStep(app(), tutorial::Step::Done), tutorial::Step::Consolidate);
}

TEST_F(FlowTest, LevelOneIsLostAfterARevivalAndCostsOnlyWhatWasSpent) {
  setDiamonds(45);
  // A copy from before the battle, from which only the known costs are taken off: 20 diamonds for
  // the revival and one bomb. Energy stays as it was, since a loss costs none.
  UserData expected = profile().user_data;
  startLevel(1, 1'000'000);
  tap(kBomb);
  const auto isDown = [&] { return fighter().state() == P_STATE_INACTIVE; };
  fightUntil(isDown, true);

  tap(kAccept);
  wait(0.5);
  EXPECT_EQ(fighter().hp(), fighter().fullHp());
  EXPECT_EQ(fighter().position(), (Vec2{320, 200}));

  fightUntil(isDown, true);
  tap(kDecline);
  waitFor(kLoseScreen);
  const UserData after = savedProfile();
  expected.diamond -= 20;
  expected.boomNum -= 1;
  // This field may move on without anything being spent, so it is taken over and kept out of the
  // comparison.
  expected.energyUpdate = after.energyUpdate;
  EXPECT_EQ(after, expected);
}

TEST_F(FlowTest, LevelOneIsPausedResumedAndAbandoned) {
  startLevel(1, 1'000'000);
  waitForLiveEnemy();
  tap(kShield);
  tap(kPause);
  const Vec2 stoppedAt = firstEnemy().getPos();
  wait(2);
  tap(kResume);
  tap(kPause);
  EXPECT_FALSE(has(kResume)) << "the button is deaf during the countdown";
  // The countdown holds the battle for at least 143 steps, and after two more the enemy has moved.
  step(143);
  EXPECT_TRUE(field().isgamepause());
  EXPECT_EQ(firstEnemy().getPos(), stoppedAt);
  step(2);
  EXPECT_NE(firstEnemy().getPos(), stoppedAt);

  tap(kPause);
  tap(kAbandon);
  expectHomeWithoutResult();
  // The shield was used up before the retreat and stays spent, so two of three are left.
  EXPECT_EQ(savedProfile().protectNum, 2);
}

TEST_F(FlowTest, WithoutDiamondsADeathLeadsToTheLoss) {
  // One short of the 20 that a revival costs.
  setDiamonds(19);
  start({endlessCalm()});
  shootDown();
  tap(kCloseShortfall);
  // A dead fighter cannot drop a bomb, so the three must still be there at the end.
  tap(kBomb);
  step(71);
  EXPECT_FALSE(stage().isChangingScene());
  step();
  EXPECT_TRUE(stage().isChangingScene());
  waitFor(kLoseScreen);
  EXPECT_FALSE(has("shibai/Label_10"));
  EXPECT_EQ(profile().getDiamond(), 19);
  EXPECT_EQ(profile().getBoomNum(), 3);
}

TEST_F(FlowTest, TheWinComesThreeSecondsAfterTheLastWaveEvenInAPause) {
  start({waveOf({{.positionID = 12, .time = 30, .enemyID = gunner()}})});
  // Half the life lost makes it a win with two stars.
  hurtFighter(0.5);
  waitForLiveEnemy();
  tap(kBomb);
  waitUntil([&] { return field().isenemyover; });
  tap(kPause);
  // The wait for the win is 180 steps, and the pause does not stop it. The scene changes 300 steps
  // after that.
  step(179);
  EXPECT_FALSE(field().hasEnded());
  step();
  EXPECT_EQ(field().outcome, Outcome::Won);
  EXPECT_FALSE(get(kBomb).isEnabled());
  step(299);
  EXPECT_FALSE(stage().isChangingScene());
  step();
  EXPECT_TRUE(stage().isChangingScene());
  waitFor(kWinScreen);
  EXPECT_EQ(profile().findLevel(1)->star, 2);
}

TEST_F(FlowTest, APauseLetsABossArriveButNeitherMoveNorLeave) {
  start({bossWave(kOneFormBoss, kTough)});
  tap(kPause);
  // The warning runs on in the pause, so the boss comes in and then has to stand still.
  wait(4);
  ASSERT_EQ(field().enemyLayer.childCount(), 1);
  Enemy& boss = firstEnemy();
  const Vec2 entry = boss.getPos();
  wait(1);
  EXPECT_EQ(boss.getPos(), entry);

  tap(kResume);
  waitUntil([&] { return !field().isgamepause() && boss.isLive(); });
  boss.byHit(boss.hp());
  // One second is too short for the boss to finish dying. The ten seconds of pause must not finish
  // it either.
  wait(1);
  tap(kPause);
  wait(10);
  EXPECT_EQ(field().enemyLayer.childCount(), 1);
  tap(kResume);
  waitFor(kWinScreen);
}

TEST_F(FlowTest, ADeathInTheWinWaitIsDecidedByTheReviveOffer) {
  for (const auto& [answer, screen] : {std::pair{kDecline, kLoseScreen}, {kAccept, kWinScreen}}) {
    // Twenty seconds are far more than the win wait of three, so an open offer has to hold the
    // outcome back however long the player thinks.
    for (const double hesitation : {0, 20}) {
      startWonBattle();
      shootDown();
      wait(hesitation);
      ASSERT_FALSE(field().hasEnded());
      tap(answer);
      waitFor(screen);
    }
  }
  // Four battles were fought, and the two that were accepted count as wins.
  EXPECT_EQ(profile().findLevel(1)->total, 2);
}

TEST_F(FlowTest, TheBackKeyLeavesWithoutAResultUpToTheLastStep) {
  startWonBattle();
  waitUntil([&] { return field().hasEnded(); });
  // One step before the scene would change to the win screen.
  step(299);
  back();
  expectHomeWithoutResult();

  start({endlessCalm()});
  shootDown();
  back();
  expectHomeWithoutResult();
}

TEST_F(FlowTest, LowMemoryLeadsToTheSplashAndKeepsWhatWasSpent) {
  startLevel(1, 0);
  tap(kBomb);
  tap(kPause);
  app().OnMemoryWarning();
  waitFor("start_prompt");
  EXPECT_FALSE(isInBattle());
  enterHome();
  startLevel(1, 0);
  EXPECT_FALSE(field().isgamepause());
  EXPECT_EQ(savedProfile().boomNum, 2);
}

TEST_F(FlowTest, AnOfferThatOutlastsTheCountdownKeepsTheBattlePaused) {
  profile().increaseBoomNum(-3);
  setDiamonds(100);
  start({endlessCalm()});
  tap(kPause);
  tap(kResume);
  tap(kBomb);
  // Longer than the countdown, which would have ended the pause if the offer were not open.
  wait(4);
  EXPECT_TRUE(field().isgamepause());

  tap(kAccept);
  EXPECT_FALSE(field().isgamepause());
  EXPECT_FALSE(field().isenemykillable);
  // The hundred diamonds buy ten bombs, and none of them goes off with the purchase.
  EXPECT_EQ(text("Button_1/Label_2"), "10");
  EXPECT_EQ(profile().getDiamond(), 0);
}

TEST_F(FlowTest, AnEmptyButtonPausesUntilItsDialogCloses) {
  profile().increaseProtectNum(-3);
  start({endlessCalm()});
  // With 100 diamonds the purchase is offered, with 99 the shortfall is shown. Closing either one
  // must resume the battle without a shield.
  for (const auto& [diamonds, close] : {std::pair{100, kDecline}, {99, kCloseShortfall}}) {
    setDiamonds(diamonds);
    tapAndSettle(kShield);
    EXPECT_TRUE(field().isgamepause());
    tap(close);
    EXPECT_FALSE(field().isgamepause());
    EXPECT_FALSE(fighter().isShielded());
  }
}

TEST_F(FlowTest, TheSameSeedAndTouchesGiveTheSameBattle) {
  const auto course = [](std::uint32_t seed, int secondOfStart) {
    // The start time varies apart from the seed, because the course of a battle depends on both.
    Game game({.seed = seed, .now = {2026, 1, 15, 12, 0, secondOfStart}});
    game.skipTutorial();
    game.enterHome();
    game.app().enterLoadingScene(1, 0);
    game.waitFor("battle_hud");
    const Battlefield& field = game.findNode<MainLayer>()->field();
    std::vector<Vec2> places;
    for (int sweep = 0; sweep < 16 && !field.hasEnded(); ++sweep) {
      game.drag({320, 400}, {sweep % 2 == 0 ? 20.f : 620.f, 400}, 2);
      for (const Node* layer : {&field.enemyLayer, &field.enemyBulletLayer, &field.pickupLayer}) {
        // Places are listed in the order of the layers' children, so a different number or order
        // of actors shows up as well as a different path.
        for (const Node& actor : layer->children()) places.push_back(actor.position());
      }
    }
    return places;
  };
  EXPECT_TRUE(course(7, 0) == course(7, 0));
  EXPECT_FALSE(course(7, 0) == course(7, 1));
}

TEST_F(FlowTest, ABattleReadsNothingFromTheDisk) {
  for (const char* tip : {"FightingGuide", "ProtectTip", "BombTip", "BaoZouTip"}) store().setInteger(tip, 1);
  profile().increaseBoomNum(-3);
  for (const int level : {1, 4, dataLevel::getLevelCnt()}) {
    SCOPED_TRACE(level);
    setDiamonds(10'000);
    profile().getEquipped(Slot::Body).id = 4;  // It fires a beam.
    // This replaces body 4 by body 9, so the beam is flown in level 1 only.
    if (level > 1) equipTheBest();
    startLevel(level, 0);
    // The level is loaded by now. From here on the folder leads nowhere, so whatever the battle
    // still wanted from the disk could not be found.
    const std::string folder = std::exchange(app().platform.resourceFolder, "/nowhere");
    tap(kPause);
    tap(kResume);
    wait(3);
    pickUp(R_WEAPON_UP2);
    shootDown();
    for (int steps = 0; !field().hasEnded() && steps < 60 * 600; ++steps) {
      if (shows(GAME_GUIDE_TEXT.TEXT_10)) tap(Vec2{320, 300});
      for (const std::string_view button : {kAccept, kShield, kBomb}) {
        // Every two seconds each button on show is pressed, so that purchases, shields and bombs
        // all happen without the folder.
        if (steps % 120 == 0 && has(button)) tapAndSettle(button);
      }
      chase();
    }
    ASSERT_EQ(field().outcome, Outcome::Won);
    waitUntil([&] { return stage().isChangingScene(); });
    // The win screen may load again, so the folder must be back before it is awaited.
    app().platform.resourceFolder = folder;
    waitFor(kWinScreen);
  }
}

}  // namespace
}  // namespace zenith
