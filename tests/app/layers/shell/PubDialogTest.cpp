/*
 * Opens the shared dialogs one at a time over the home page and checks what their buttons sell,
 * run or report to a battle. Commands and handler runs are gathered in a single string, so one
 * comparison proves both that they came and in which order. open() waits for the popup and checks
 * the layout of its texts before a button is tapped, which makes each test a layout test too. The
 * string has to be emptied between dialogs, by clear() or std::exchange(), or the next comparison
 * would include old entries.
 */
#include "app/layers/shell/PubDialog.h"

#include "app/sprites/BattleEvents.h"
#include "app/tables/dataProp.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace zenith {
namespace {

using namespace PubDialog;

class PubDialogTest : public GameTest {
 protected:
  // The listener is put on the current scene, so enterHome() has to come first.
  PubDialogTest() {
    skipTutorial();
    enterHome();
    scene().listen(command::kEvent, [this](const engine::Event& event) { heard += event.type; });
  }

  void open(Dialog dialog) {
    Node& opened = scene().add(std::move(dialog));
    wait(kPopupSeconds);
    expectTextsToHaveRoom(opened);
  }

  // Each text lies within the widget that holds it, and clear of the others.
  static void expectTextsToHaveRoom(Node& dialog) {
    std::vector<Rect> taken;
    dialog.forEachShown([&](const Node& node) {
      const auto* label = dynamic_cast<const ui::Label*>(&node);
      // An empty label takes up no room and could not overlap anything that is seen.
      if (!label || label->size().width == 0) return;
      const Rect box = label->worldBounds();
      const Rect room = label->parent()->worldBounds();
      // The box is upright, so its lower left and upper right corners are enough to prove that all
      // of it lies inside.
      EXPECT_TRUE(room.contains({box.x, box.y}) && room.contains({box.right(), box.top()})) << label->text();
      // Each label is compared with those before it, which covers every pair once.
      for (const Rect& other : taken) EXPECT_FALSE(box.intersects(other)) << label->text();
      taken.push_back(box);
    });
  }

  std::string heard;  // The commands to the battle, and "+" for each run of `handler`.
  const Handler handler = [this] { heard += "+"; };
};

TEST_F(PubDialogTest, EachOfferSellsAtItsPriceAndNotOneDiamondBelow) {
  // `stock` reads the amount that the offer raises by `gain`. An empty `shortfall` means that no
  // further dialog is checked when the diamonds do not suffice.
  struct Case {
    std::string_view offer;
    int price;
    std::function<std::int64_t()> stock;
    int gain;
    std::string_view shortfall;
    std::string heardWhenShort;
    std::string heardWhenBought;
  };
  // The stamina offer adds 60, so a stock of 40 has to read 100 after the purchase.
  setStamina(40);
  const auto& text = GAME_MSG_TEXT;
  // The order in the last column matters: the first offer sends its command before the handler
  // runs, while the two that end in "continue" run the handler first. Those two also let the
  // battle go on when the diamonds fall short.
  for (const Case& each : std::vector<Case>{
           {text.TEXT_17, 20, [] { return 0; }, 0, GAME_TEXT.LJFH, "dead", "cbtLife+"},
           {text.TEXT_1, 20, [this] { return profile().getEnergy(); }, 60, text.TEXT_20, "", "+"},
           {text.TEXT_14, 100, [this] { return profile().getBoomNum(); }, 10, "", "continue", "+continue"},
           {text.TEXT_16, 100, [this] { return profile().getProtectNum(); }, 10, "", "continue", "+continue"},
           {text.TEXT_34, 20000, [this] { return profile().getDepotMaxCapacity(); }, 10, text.TEXT_36, "",
            "+"},
       }) {
    SCOPED_TRACE(each.offer);
    const std::int64_t before = each.stock();
    const auto confirmWith = [&](int diamonds) {
      heard.clear();
      setDiamonds(diamonds);
      open(newNormalDialog(app(), {.str1 = each.offer, .money = each.price, .handler = handler}));
      tapAndSettle("Button_3");
      // The offer closes whether or not the sale succeeds.
      EXPECT_FALSE(has("buchongxingdongli"));
    };

    confirmWith(each.price - 1);
    if (!each.shortfall.empty()) {
      tap("Button_1");  // Confirming a shortfall does nothing.
      EXPECT_TRUE(shows(each.shortfall));
      // What was heard is compared only after this, so a command sent by declining is counted as
      // well.
      tap("Button_10");
    }
    EXPECT_EQ(heard, each.heardWhenShort);
    EXPECT_EQ(profile().getDiamond(), each.price - 1);
    EXPECT_EQ(each.stock(), before);

    confirmWith(each.price);
    EXPECT_EQ(heard, each.heardWhenBought);
    // `this->` is needed because the local `text` hides the method of the same name.
    EXPECT_EQ(this->text("label_diamonds"), "0");
    EXPECT_EQ(each.stock(), before + each.gain);
  }
}

TEST_F(PubDialogTest, DecliningTellsTheBattleHowToGoOn) {
  for (const char* button : {"Button_2", "Button_1"}) {
    for (const auto offer : {GAME_MSG_TEXT.TEXT_17, GAME_MSG_TEXT.TEXT_14, GAME_MSG_TEXT.TEXT_1}) {
      open(newNormalDialog(app(), {.str1 = offer, .handler = handler}));
      tap(button);
    }
    open(newMassageDialog(app(), {.str = GAME_TEXT.LJGM, .tag = "protect", .diamond = 100}));
    tap("Button_10");
    // The first offer gives "dead", the second "continue", the stamina offer nothing, and the
    // message for "protect" the last "continue".
    EXPECT_EQ(std::exchange(heard, ""), "deadcontinuecontinue");
  }
  EXPECT_EQ(profile().getDiamond(), 100);
}

TEST_F(PubDialogTest, TheWeakPowerWarningLeadsOnToTheBattleOrToTheHangar) {
  // Returns what was heard, followed by "hangar" if that page is now open, so one string tells
  // where the answer led.
  const auto answer = [this](const char* button) {
    open(newNormalDialog(app(), {.str1 = GAME_MSG_TEXT.TEXT_5,
                                 .str2 = GAME_MSG_TEXT.TEXT_6,
                                 .diamondImg = false,
                                 .handler = handler}));
    tap(std::string("buchongxingdongli/") + button);
    return std::exchange(heard, "") + (has("hangar") ? "hangar" : "");
  };
  EXPECT_EQ(answer("Button_1"), "");
  EXPECT_EQ(answer("Button_3"), "+");
  // Asked last, because the hangar stays open afterwards and would show in the later answers.
  EXPECT_EQ(answer("Button_2"), "hangar");
}

TEST_F(PubDialogTest, AFullDepotLeadsToAnExpansionThatIsSavedAtOnce) {
  const std::int64_t capacity = profile().getDepotMaxCapacity();
  setDiamonds(20000);
  open(newNormalDialog(app(), {.str1 = GAME_MSG_TEXT.TEXT_4, .diamondImg = false}));
  // Confirming the full depot opens the offer to expand it, whose price is read next. The second
  // tap on the same button name then buys it.
  tapAndSettle("Button_3");
  EXPECT_EQ(text("Label_21"), "20000");
  tap("Button_3");
  restart();
  EXPECT_EQ(profile().getDepotMaxCapacity(), capacity + 10);
  EXPECT_EQ(profile().getDiamond(), 0);
}

TEST_F(PubDialogTest, AClosingDialogIgnoresFurtherTaps) {
  const auto tapTwice = [this](Dialog dialog, const char* button) {
    open(std::move(dialog));
    tap(button);
    // A single step leaves the dialog still closing when the second tap comes. The handler must
    // not run again for it.
    step();
    tapAndSettle(button);
    EXPECT_FALSE(has(button));
    return std::exchange(heard, "");
  };
  EXPECT_EQ(tapTwice(newSellDialog(app(), 5, handler), "Button_3_0"), "+");
  EXPECT_EQ(tapTwice(newKuoChongZDialog(app(), handler), "Button_3"), "+");
  EXPECT_EQ(tapTwice(newKuoChongZDialog(app(), handler), "Button_14"), "");
  EXPECT_EQ(tapTwice(newXZBZDialog(app(), GAME_TEXT.LJGM, 5, Currency::Coins, handler), "Button_1"), "+");
  // Both parameters get the same handler, so the count tells how many ran: two on quitting and one
  // on cancelling.
  EXPECT_EQ(tapTwice(QuitDialog(app(), handler, handler), "Button_1"), "++");
  EXPECT_EQ(tapTwice(QuitDialog(app(), handler, handler), "Button_10"), "+");
}

TEST_F(PubDialogTest, TheStarTotalShowsWithAStarConditionOnlyAndClosingIsSilent) {
  // `sum_s` is given here and left out below, and that alone decides whether the label with the
  // total exists.
  open(newConditionDialog(app(), {.str = std::string(GAME_MSG_TEXT.TEXT_7) + "30", .sum_s = 27}));
  EXPECT_THAT(text("Label_27_2_3"), testing::HasSubstr("27"));
  tapAndSettle("Button_1");
  open(newConditionDialog(app(), {.str = std::string(GAME_MSG_TEXT.TEXT_3)}));
  EXPECT_FALSE(has("Label_27_2_3"));
  EXPECT_EQ(timesHeard(GAME_SOUND.TOUCH_EFFECT), 0);
}

TEST_F(PubDialogTest, EveryItemHasItsInformation) {
  for (ItemId id = 1; id <= kShieldItem; ++id) {
    // Ids that are neither equipment nor in the item table are gaps and have no dialog to open.
    if (!isEquipment(id) && !dataProp::getProp(id)) continue;
    open(newItemInfoDialog(app(), itemInfoOf(id)));
    EXPECT_EQ(has("equipment_info"), isEquipment(id));
    const auto expectShown = [&](std::initializer_list<std::string_view> texts) {
      for (const std::string_view each : texts) EXPECT_TRUE(shows(each)) << id << ": " << each;
    };
    // These ids pin exact texts for different kinds of item. The others are held only to the
    // layout check in open() and to the choice between the two dialogs.
    if (id == 15) expectShown({"Blueprint", GAME_TEXT.CAILIAO});
    if (id == 16) expectShown({"Green spar", GAME_TEXT.ZIYUAN, "get 250 experience"});
    if (id == 69) expectShown({"Fire God", "Lv80/100", "1580/s", "chance to increase 100%"});
    if (id == 58) {
      expectShown({GAME_TEXT.SM, GAME_TEXT.HUJIA});
      EXPECT_EQ(text("Label_27_2_3_5"), "1600");
    }
    if (id == 31) {
      EXPECT_FALSE(has("Label_18_2") || has("Image_5_1_0"));
    }
    // Closed before the next item opens, so that a text left over from this one cannot satisfy the
    // next check.
    tapAndSettle("Image_12/Button_1");
  }
}

}  // namespace
}  // namespace zenith
