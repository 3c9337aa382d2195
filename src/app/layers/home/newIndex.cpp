/*
 * Fills the home page from the player's data, wires its buttons to the other pages and starts the
 * firing demo, all in the constructor; the tutorial hint waits for onEnter. guide_ keeps hold of
 * the hint last shown, so that a slot button or the back key can take it away. The back key clears
 * the hints, asks about quitting and brings the current hint back once the player has answered.
 */
#include "app/layers/home/newIndex.h"

#include "app/layers/common/ItemTile.h"
#include "app/layers/guide/Tutorial.h"
#include "app/layers/home/SlotInfoDialog.h"
#include "app/layers/shell/PubDialog.h"
#include "app/sprites/Player.h"
#include "engine/ui/Label.h"

namespace zenith {
namespace {

constexpr int kGuideTextTag = 666;
constexpr int kSlotDialogTag = 777;
constexpr int kQuitDialogTag = 888;
constexpr int kQuitDialogZ = 999999;
constexpr float kDemoScale = 1.5f;

constexpr std::string_view kStart = "btn_start";
constexpr std::string_view kTreasureHunt = "btn_mode";
constexpr std::string_view kHangar = "btn_mission";
constexpr std::string_view kBodySlot = "btn_weapon";

struct SlotWidgets {
  Slot slot;
  std::string_view tile;
  std::string_view button;
};

constexpr std::array<SlotWidgets, 4> kSlotWidgets{{{Slot::Body, "img_weapon", kBodySlot},
                                                   {Slot::Armor, "img_sheield", "btn_sheield"},
                                                   {Slot::Wingman, "img_wingman", "btn_wingman"},
                                                   {Slot::Weapon, "img_second_weapon", "btn_second_weapon"}}};

}  // namespace

newIndex::newIndex(MyApp& app) : Layer(app), root_(addLayout("res/cui/newui/zhuye1/zhuye")) {
  onBackKey([this] { offerToQuit(); });
  bindButtons();
  showSlots();
  startDemo();
}

void newIndex::onEnter() { showGuide(); }

void newIndex::bindButtons() {
  using enum MyApp::ShowcaseStart;
  onClick(root_.get(kStart), [this] { app.enterMapScene(); });
  onClick(root_.get(kTreasureHunt), [this] { app.enterLotteryScene(); });
  onClick(root_.get(kHangar), [this] { app.enterPlaneScene(); });
  onClick(root_.get("btn_left"), [this] { app.enterPlaneShowScene(LastFighter); });
  onClick(root_.get("btn_right"), [this] { app.enterPlaneShowScene(FirstFighter); });
  for (const SlotWidgets& widgets : kSlotWidgets) {
    onClick(root_.get(widgets.button), [this, slot = widgets.slot] {
      // The hint on this page must go first, since the dialog may show an arrow of its own for the
      // same tutorial step.
      guide_.remove();
      SlotInfoDialog::showDialog(app, *this, slot, {.tag = kSlotDialogTag});
    });
  }
}

void newIndex::showSlots() {
  for (const SlotWidgets& widgets : kSlotWidgets) {
    showItemTile(root_.get<ui::Image>(widgets.tile), itemInfoOf(app.dataUser.getEquipped(widgets.slot)),
                 IconSize::FillsFrame);
  }
  root_.get<ui::Label>("AtlasLabel_22").setText(wholeText(app.dataUser.getCombatPower()));
}

void newIndex::startDemo() {
  root_.get("outer_ring").runAction(act::forever(act::rotateBy(90, 360)));
  root_.get("inner_ring").runAction(act::forever(act::rotateBy(40, -360)));

  auto& demo =
      root_.add(std::make_unique<FiringDemo>(display, createPlayer(display, app.dataUser), display.centre));
  demo.setAnchor({0.5f, 0.5f});
  demo.setPosition(display.centre);
  demo.setScale(kDemoScale);
  demo.start(demoCycle_);
}

void newIndex::showGuide() {
  using tutorial::Step;
  switch (tutorial::currentStep(app, Step::FirstBattle)) {
    case Step::FirstBattle:
      guide_ = tutorial::say(app, *this, {.text = GAME_GUIDE_TEXT.TEXT_1, .width = 556, .tag = kGuideTextTag},
                             [this] { pointAt(kStart); });
      break;
    case Step::Consolidate:
    case Step::Advance:
    // These three steps are taught inside the slot dialog, so the page points at a slot button
    // that opens it, the body slot's.
    case Step::Equip: pointAt(kBodySlot); break;
    case Step::TreasureHunt: pointAt(kTreasureHunt); break;
    case Step::Done: break;
  }
}

void newIndex::pointAt(std::string_view button) {
  guide_ = tutorial::pointAt(app, *this, root_.get(button), tutorial::kScreenArrowTag);
}

// The slot dialog's arrow counts too.
bool newIndex::isGuiding() const { return guide_ || app.scene().childByTag(tutorial::kSecondArrowTag); }

void newIndex::offerToQuit() {
  // A hint may sit on this page or in the slot dialog; the second kind is cleared by removing the
  // whole dialog.
  if (isGuiding()) {
    guide_.remove();
    app.scene().removeChildByTag(kSlotDialogTag);
  }
  const auto quit = [this] {
    // Progress is written before the host is told to quit, as nothing after that call can be
    // relied on to run.
    app.dataUser.writePlayerData2File();
    app.platform.host.quit();
  };
  // Removing the previous dialog by its tag keeps repeated presses of the back key from stacking
  // dialogs.
  removeChildByTag(kQuitDialogTag);
  // QuitDialog runs its last handler after either answer, so the hint removed above returns when
  // the player stays.
  add(PubDialog::QuitDialog(app, quit, [this] { showGuide(); }), kQuitDialogZ, kQuitDialogTag);
}

}  // namespace zenith
