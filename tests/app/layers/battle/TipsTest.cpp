/*
 * Checks the four tips shown in battle: when each comes, what it blocks, and when it is dropped or
 * kept for later. A test first makes the wanted tips due in the store, then starts a battle and
 * plays through them. Each tip pauses the field and shows a text; the shield and bomb tips may
 * then point an arrow at their button and hold the pause until it is tapped. The helpers follow
 * that order, so readAndClose comes before followArrowTo.
 */
#include "BattleTest.h"
#include "app/layers/battle/TipKeys.h"
#include "app/layers/guide/GuidLayer.h"
#include "app/layers/guide/TextGuideLayer.h"

namespace zenith {
namespace {

constexpr std::string_view kSteeringText = GAME_GUIDE_TEXT.TEXT_3;
constexpr std::string_view kPowerfulText = GAME_GUIDE_TEXT.TEXT_11;
constexpr std::string_view kShieldText = GAME_GUIDE_TEXT.TEXT_12;
constexpr std::string_view kBombText = GAME_GUIDE_TEXT.TEXT_13;

class TipsTest : public BattleTest {
 protected:
  // A stored 1 makes a tip due again. It has to be written before the battle whose tips are
  // tested.
  void forget(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) store().setInteger(key, 1);
  }
  // A tip is up in either of its stages, the text box or the arrow.
  bool isTipUp() { return findNode<TextGuideLayer>() || findNode<GuideLayer>(); }

  void startAtBoss() {
    start({bossWave(kOneFormBoss, kTough)});
    waitUntil([&] { return field().enemyLayer.childCount() > 0; });
  }
  // Ends with the text gone but says nothing of the pause, since an arrow may follow. The ASSERT
  // leaves this helper alone and not the calling test, which runs on after a failure here.
  void readAndClose(std::string_view text) {
    waitUntil([&] { return isTipUp(); });
    ASSERT_TRUE(shows(text));
    EXPECT_TRUE(field().isgamepause());
    tap(Vec2{320, 300});
    EXPECT_FALSE(shows(text));
  }
  // While the arrow is up, the pause button must not react, hence no resume button. A tap on the
  // target then ends both the tip and the pause.
  void followArrowTo(std::string_view button) {
    wait(1);
    tap(kPause);
    EXPECT_FALSE(has(kResume));
    EXPECT_TRUE(field().isgamepause());
    tap(button);
    expectFreeFight();
  }
  void expectFreeFight() {
    EXPECT_FALSE(isTipUp());
    EXPECT_FALSE(field().isgamepause());
  }
  void goPowerful() {
    pickUp(R_WEAPON_UP2);
    pickUp(R_WEAPON_UP2);
  }
};

TEST_F(TipsTest, EachOfTheFourShowsOnce) {
  forget({tip::kSteering, tip::kShield, tip::kBomb, tip::kPowerful});
  start({bossWave(kOneFormBoss, kTough)});
  // Both buttons stay hidden while their tips are still due; the second battle below has them from
  // the start.
  EXPECT_FALSE(has(kBomb) || has(kShield));
  readAndClose(kSteeringText);
  expectFreeFight();
  readAndClose(kShieldText);
  followArrowTo(kShield);
  readAndClose(kBombText);
  followArrowTo(kBomb);
  goPowerful();
  readAndClose(kPowerfulText);
  expectFreeFight();
  EXPECT_TRUE(field().isenemyshootable);

  // After a restart only what was stored can tell that the tips have been seen.
  restart();
  enterHome();
  startAtBoss();
  EXPECT_TRUE(has(kBomb) && has(kShield));
  goPowerful();
  // Outlasts the timers: the shield tip would come after 360 steps and the bomb tip 300 steps
  // later, together 11 seconds.
  wait(15);
  expectFreeFight();
}

TEST_F(TipsTest, EachComesAtItsTime) {
  // Pins a tip to one exact step: nothing may be up one step earlier. The closing tap removes the
  // text, so the caller carries on with the arrow if there is one.
  const auto expectAfter = [&](int steps, int tag) {
    step(steps - 1);
    EXPECT_FALSE(isTipUp());
    step();
    EXPECT_TRUE(scene().childByTag(tag)) << tag;
    tap(Vec2{320, 300});
  };
  forget({tip::kShield, tip::kBomb, tip::kPowerful});
  startAtBoss();
  // The shield tip is due after 360 steps of fighting. 100 pass before the pause and 260 after it,
  // so neither the pause nor the countdown may count.
  step(100);
  tap(kPause);  // It stops the timer.
  tap(kResume);
  waitUntil([&] { return !field().isgamepause(); });
  expectAfter(260, 123963);
  followArrowTo(kShield);
  // The second that followArrowTo waits falls within the pause, so these 300 steps run from the
  // tap on the shield button.
  expectAfter(300, 123969);
  followArrowTo(kBomb);
  goPowerful();
  expectAfter(60, 654321);
}

TEST_F(TipsTest, ATipThatIsPassedOverIsKeptForALaterBoss) {
  forget({tip::kShield, tip::kBomb, tip::kPowerful});
  profile().increaseBoomNum(-3);
  startAtBoss();
  goPowerful();
  readAndClose(kPowerfulText);
  // Eight seconds go well past the 360 steps of the shield tip. It does not come late in this
  // battle but stays due for the next boss.
  wait(8);
  expectFreeFight();

  startAtBoss();
  readAndClose(kShieldText);
  followArrowTo(kShield);
  // The bomb tip would come 5 seconds after the shield's. Without a bomb it is left out here and
  // remains unseen.
  wait(8);
  expectFreeFight();
  EXPECT_TRUE(tip::isUnseen(store(), tip::kBomb)) << "there was no bomb to try";
}

TEST_F(TipsTest, WithNothingToUseTheTipOnlyShowsItsButton) {
  forget({tip::kShield, tip::kBomb});
  profile().increaseProtectNum(-3);
  profile().increaseBoomNum(-3);
  // The first pass uses up the shield tip, so the next battle starts with the bomb tip. With
  // nothing in stock there is no arrow, and the fight goes on as soon as the text is closed.
  for (const auto& [text, button] : {std::pair{kShieldText, kShield}, {kBombText, kBomb}}) {
    startAtBoss();
    readAndClose(text);
    expectFreeFight();
    EXPECT_TRUE(has(button));
    back();
    waitFor("bar_top");
  }
}

TEST_F(TipsTest, TheBombTipWaitsForAPauseAndForAnotherTip) {
  forget({tip::kShield, tip::kBomb, tip::kPowerful});
  startAtBoss();
  readAndClose(kShieldText);
  followArrowTo(kShield);
  // The bomb tip is due 5 seconds after the shield's. Three pass here and about one more before
  // the powerful tip stops the field, so it falls due just after that tip, and the pause below has
  // to hold it back again.
  wait(3);
  goPowerful();
  wait(4);
  EXPECT_FALSE(shows(kBombText));
  readAndClose(kPowerfulText);

  tap(kPause);
  wait(4);
  EXPECT_FALSE(isTipUp());
  tap(kResume);
  readAndClose(kBombText);
  followArrowTo(kBomb);
}

TEST_F(TipsTest, NoTipCoversTheReviveOffer) {
  forget({tip::kSteering, tip::kShield});
  start({bossWave(kOneFormBoss, kTough)});
  shootDown();  // The boss comes all the same, and arms its tip.
  // Long enough for the boss's tip to fall due while the offer to revive is open.
  wait(20);
  EXPECT_FALSE(isTipUp());
  tap(kAccept);
  readAndClose(kShieldText);
  followArrowTo(kShield);
  EXPECT_TRUE(tip::isUnseen(store(), tip::kSteering)) << "the death dropped it for this battle";
}

TEST_F(TipsTest, AButtonHeldWhileATipComesOpensNothingUnderIt) {
  forget({tip::kShield});
  profile().increaseBoomNum(-3);
  setDiamonds(100);
  startAtBoss();
  // The finger goes down before the tip appears and is lifted after its text has closed. With no
  // bombs left and diamonds in hand, a completed press could open an offer, which kDecline would
  // reveal.
  const engine::Touch held{1, get(kBomb).worldBounds().centre()};
  stage().touchDown(held);
  readAndClose(kShieldText);
  stage().touchUp(held);
  wait(kPopupSeconds);
  EXPECT_FALSE(has(kDecline));
  followArrowTo(kShield);
}

TEST_F(TipsTest, TheWinTakesATipDown) {
  forget({tip::kPowerful});
  // A wave without enemies is won by itself, so the battle ends while the tip is still up and
  // nobody has tapped it away.
  start({waveOf({})});
  goPowerful();
  waitUntil([&] { return isTipUp(); });
  waitUntil([&] { return field().hasEnded(); });
  expectFreeFight();
  waitFor(kWinScreen);
}

}  // namespace
}  // namespace zenith
