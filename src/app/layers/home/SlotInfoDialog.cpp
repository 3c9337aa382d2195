/*
 * Shows the piece equipped in one slot and lets the player switch slots without leaving the
 * dialog. What is on display derives from slot_: dswitch changes it and refills the details, and
 * the consolidate, advance and equipment buttons read it when pressed, so they act on the tab then
 * shown. The buttons go through bind, which takes the tutorial arrow away before acting. The arrow
 * itself comes after a delay, if the current tutorial step has a button here.
 */
#include "app/layers/home/SlotInfoDialog.h"

#include "app/layers/common/ItemTile.h"
#include "app/layers/guide/Tutorial.h"
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/rules/Text.h"
#include "engine/ui/Button.h"

namespace zenith {
namespace {

constexpr std::string_view kClose = "Button_1";
constexpr std::string_view kConsolidate = "Button_2";
constexpr std::string_view kAdvance = "Button_3";
constexpr std::string_view kEquipmentList = "Button_4";

constexpr std::string_view kName = "Label_16_0";
constexpr std::string_view kLevel = "Label_16";
constexpr std::string_view kTile = "Image_15";
constexpr std::string_view kKind = "Label_27_0_1_2_0_1";
constexpr std::string_view kValueCaption = "Label_18_0_1_2_0_2";
constexpr std::string_view kValue = "Label_27_0_1_2_0";
constexpr std::string_view kSkill = "Label_27_2_3_0_0";
constexpr std::string_view kEffectCaption = "Label_18_0_1_2_0";
constexpr std::string_view kEffect = "Label_27_2_3_0";
constexpr std::array<std::string_view, 5> kStars{"Image_19_0", "Image_19_1", "Image_19_2", "Image_19_3",
                                                 "Image_19"};

struct Tab {
  Slot slot;
  std::string_view button;
};

constexpr std::array<Tab, 4> kTabs{{{Slot::Body, "Button_5_0"},
                                    {Slot::Armor, "Button_5_1"},
                                    {Slot::Wingman, "Button_5_2"},
                                    {Slot::Weapon, "Button_5"}}};

// Steps without a button in this dialog give nullopt, which keeps showGuide from placing an arrow.
std::optional<std::string_view> buttonTaughtAt(tutorial::Step step) {
  switch (step) {
    case tutorial::Step::Consolidate: return kConsolidate;
    case tutorial::Step::Advance: return kAdvance;
    case tutorial::Step::Equip: return kEquipmentList;
    default: return std::nullopt;
  }
}

}  // namespace

void SlotInfoDialog::showDialog(MyApp& app, Node& page, Slot slot, const SlotInfoOptions& options) {
  // The dialog hangs on the scene, not on the page, so leaveWith is what ties its removal to the
  // page's.
  app.scene()
      .add(std::make_unique<SlotInfoDialog>(app, slot, options.skillLineBytes), kOverlayZ, options.tag)
      .leaveWith(page);
}

SlotInfoDialog::SlotInfoDialog(MyApp& app, Slot slot, int skillLineBytes)
    : Popup(app, GAME_UI.N_ZHUANGBEIXX_DIALOG_UI, "Image_11", PopupStyle::PopupSlotZoom),
      details_(panel.get("Image_14")),
      skillLineBytes_(skillLineBytes),
      slot_(slot) {
  bind(kClose, [this] { close(); });
  // These two replace the page, and the dialog leaves with it.
  bind(kConsolidate, [this] { this->app.enterConsolidateScene(slot_); });
  bind(kAdvance, [this] { this->app.enterUpgradeScene(slot_); });
  bind(kEquipmentList, [this] {
    this->app.scene().add(std::make_unique<EquipmentLayer>(this->app, slot_), kOverlayZ);
    close();
  });
  for (const Tab& tab : kTabs) bind(tab.button, [this, chosen = tab.slot] { dswitch(chosen); });

  dswitch(slot);
  after(tutorial::kDialogDelaySeconds, [this] { showGuide(); });
}

void SlotInfoDialog::bind(std::string_view button, std::function<void()> action) {
  onClick(panel.get(button), [this, action = std::move(action)] {
    // The arrow goes first, because the action may close the dialog or replace the whole page.
    arrow_.remove();
    action();
  });
}

void SlotInfoDialog::dswitch(Slot slot) {
  slot_ = slot;
  // Setting the highlight on all four tabs also clears the one that was shown before.
  for (const Tab& tab : kTabs) panel.get<ui::Button>(tab.button).setHighlighted(tab.slot == slot);
  initEData();
}

void SlotInfoDialog::initEData() {
  // The piece is looked up anew on each switch, not kept, so a tab shows what is equipped at that
  // moment.
  const ItemInfo piece = itemInfoOf(app.dataUser.getEquipped(slot_));
  ui::setText(details_, kName, piece.name);
  ui::setText(details_, kLevel, piece.level);
  ui::setText(details_, kKind, piece.type);
  ui::setText(details_, kValueCaption, piece.valueCaption());
  ui::setText(details_, kValue, piece.attack);
  showStars(details_, kStars, piece.quality);
  showItemTile(details_.get<ui::Image>(kTile), piece, IconSize::FillsFrame);
  showSkill(piece);
}

void SlotInfoDialog::showSkill(const ItemInfo& piece) {
  details_.get(kEffectCaption).setVisible(piece.hasSkill());
  details_.get(kEffect).setVisible(piece.hasSkill());
  // These texts are set even for a piece without a skill, so nothing of the previous tab's text
  // remains.
  ui::setText(details_, kSkill, piece.skillTitle());
  ui::setText(details_, kEffect,
              skillLineBytes_ > 0 ? rules::addLineFeedToStrBySize(piece.describe, skillLineBytes_)
                                  : std::string(piece.describe));
}

void SlotInfoDialog::showGuide() {
  const auto button = buttonTaughtAt(tutorial::currentStep(app, tutorial::Step::Done));
  // The delay may run out while the dialog is closing, and an arrow added then would point at a
  // vanishing button.
  if (!button || isClosing()) return;
  arrow_ = tutorial::pointAt(app, *this, panel.get(*button), tutorial::kSecondArrowTag);
}

}  // namespace zenith
