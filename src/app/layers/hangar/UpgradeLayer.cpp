/*
 * Compares a piece with what it becomes after one advance, and carries the advance out by either
 * payment. rules::planAdvance supplies the next piece, the inputs and the prices, while
 * rules::upgrade decides whether the advance goes through. showTarget redraws the whole page from
 * the current target: at construction, after a new pick and after a success. The handle arrow_
 * switches the normal button between two meanings: while it is set, a press ends the tutorial step
 * instead of advancing the piece.
 */
#include "app/layers/hangar/UpgradeLayer.h"

#include <fmt/core.h>

#include "app/layers/common/ItemTile.h"
#include "app/layers/guide/Tutorial.h"
#include "app/layers/shell/Toast.h"
#include "app/rules/Text.h"

namespace zenith {
namespace {

using rules::AdvanceVerdict;
using rules::Payment;

// The widgets of one side of the comparison.
struct Side {
  std::string_view name, tile, stars, valueCaption, value, level, skillLevel, effectCaption, effect;
};

constexpr Side kBefore{.name = "Label_14_0",
                       .tile = "Image_17",
                       .stars = "stars_before",
                       .valueCaption = "Label_20",
                       .value = "Label_21",
                       .level = "Label_23",
                       .skillLevel = "Label_25_1",
                       .effectCaption = "Label_24_2",
                       .effect = "Label_25_2"};
constexpr Side kAfter{.name = "Label_14",
                      .tile = "Image_18",
                      .stars = "stars_after",
                      .valueCaption = "Label_20_0",
                      .value = "Label_21_0",
                      .level = "Label_23_0",
                      .skillLevel = "Label_25_0",
                      .effectCaption = "Label_24",
                      .effect = "Label_25"};

constexpr std::string_view kSpareCell = "Image_27_0";
// In the order of plan.materials, since showInputs pairs the two lists by index.
constexpr std::array<std::string_view, 3> kMaterialCells{"Image_27_1", "Image_27_2", "Image_27"};
constexpr Color kMissingTint{50, 50, 50};
constexpr float kStarSpacing = 28;  // That of the sockets behind them.

void showSide(ui::Widget& root, const Side& side, int equipmentId, int level) {
  const ItemInfo piece = itemInfoOf(equipmentId, level);
  showItemTile(root.get<ui::Image>(side.tile), piece);
  ui::Widget& stars = root.get(side.stars);
  stars.removeAllChildren();
  addStars(stars, piece.quality, {kStarSpacing / 2, stars.size().height / 2}, kStarSpacing);

  ui::setText(root, side.name, piece.name);
  ui::setText(root, side.valueCaption, piece.valueCaption());
  ui::setText(root, side.value, piece.attack);
  ui::setText(root, side.level,
              fmt::format("{}/{}", level, dataProp::getPlayerEquip(equipmentId).value().maxLevel));

  ui::setText(root, side.skillLevel, piece.hasSkill() ? piece.skillLevel : GAME_TEXT.WU);
  root.get(side.effectCaption).setVisible(piece.hasSkill());
  ui::setText(root, side.effect, rules::addLineFeedToStrBySize(piece.describe, 25));
}

// What rules out both ways of advancing, or nothing.
std::string_view obstacleOf(AdvanceVerdict verdict) {
  if (verdict == AdvanceVerdict::TopGrade) return GAME_MSG_TEXT.TEXT_27;
  if (verdict == AdvanceVerdict::LevelTooLow) return GAME_MSG_TEXT.TEXT_28;
  return {};
}

}  // namespace

UpgradeLayer::UpgradeLayer(MyApp& app, Slot slot) : WorkshopLayer(app, GAME_UI.N_UPGRADE_UI, slot) {
  onClick(oneKeyButton, [this] { upgrade(Payment::OneKey); });
  onClick(normalButton, [this] { arrow_ ? finishGuide() : upgrade(Payment::Normal); });
  showTarget();
}

void UpgradeLayer::showTarget() {
  const rules::AdvancePlan plan = rules::planAdvance(app.dataUser, target());
  showSide(root, kBefore, target().id, target().level);
  // The advanced piece is shown at its own minLevel, not at the level the target has now.
  showSide(root, kAfter, plan.after.id, plan.after.minLevel);
  showInputs(plan);
  showTerms(plan);
}

void UpgradeLayer::showTerms(const rules::AdvancePlan& plan) {
  // The verdict is asked for one payment, but only the top grade and too low a level rule out
  // both. Missing inputs or coins give an empty obstacle, so the buttons stay enabled and
  // upgrade() explains the refusal on a press.
  const std::string_view obstacle = obstacleOf(rules::upgradeble(app.dataUser, target(), Payment::Normal));
  setButtonsEnabled(obstacle.empty());
  root.get("prices").setVisible(obstacle.empty());
  ui::setText(root, "Label_39", obstacle);
  ui::setText(root, "Label_35_0", std::to_string(plan.recipe.coins));
  ui::setText(root, "Label_35", std::to_string(plan.oneKeyDiamonds));
}

void UpgradeLayer::showInputs(const rules::AdvancePlan& plan) {
  showInput(kSpareCell, itemInfoOf(target()), plan.spareCopy != nullptr);
  for (std::size_t i = 0; i < kMaterialCells.size(); ++i) {
    const auto& [id, held] = plan.materials.at(i);
    ui::Image& icon = showInput(kMaterialCells.at(i), itemInfoOf(id), held != nullptr);
    // A missing material is darkened as well as marked; a missing spare copy gets only the marker.
    if (!held) icon.setColor(kMissingTint);
  }
}

ui::Image& UpgradeLayer::showInput(std::string_view cellName, const ItemInfo& item, bool isHeld) {
  auto& cell = root.get<ui::Image>(cellName);
  // The cell is reused by each redraw, so a warning left from the previous one has to go, or it
  // would stay on an input that is now held.
  cell.removeAllChildren();
  cell.onTap([this, item] { add(PubDialog::newItemInfoDialog(app, item), kOverlayZ); });
  ui::Image& icon = showItemTile(cell, item);
  if (!isHeld) {
    auto& marker = cell.emplace<ui::Image>("clbz.png");
    marker.setName("missing");
    marker.setAnchor({0.5f, 0});
    marker.setPosition({cell.size().width / 2, 0});
    marker.runAction(warningPulse());
  }
  return icon;
}

void UpgradeLayer::upgrade(Payment payment) {
  using enum AdvanceVerdict;
  // Taken before the attempt, so a shortfall quotes the price of the step that was refused.
  const rules::AdvancePlan plan = rules::planAdvance(app.dataUser, target());
  switch (rules::upgrade(app.dataUser, target(), payment)) {
    case InputMissing: return Toast::show(app, GAME_MSG_TEXT.TEXT_29);
    case TopGrade: return Toast::show(app, GAME_MSG_TEXT.TEXT_30);
    case LevelTooLow: return Toast::show(app, GAME_MSG_TEXT.TEXT_31);
    case DiamondsShort: return showShortfall(Currency::Diamonds, plan.oneKeyDiamonds);
    case CoinsShort: return showShortfall(Currency::Coins, plan.recipe.coins);
    case Allowed: break;
  }
  // Only Allowed gets here; the other verdicts have returned with a message.
  celebrate(GAME_SOUND.UPGRADE_EFFECT,
            payment == Payment::OneKey ? UMENG_EVENT_ID.EVENT_ONCE_ADVANCED : UMENG_EVENT_ID.EVENT_ADVANCED);
  showTarget();
}

void UpgradeLayer::showGuide() {
  if (tutorial::currentStep(app, tutorial::Step::Done) != tutorial::Step::Advance) return;
  tutorial::say(app, *this, {.text = GAME_GUIDE_TEXT.TEXT_6}, [this] {
    // showTerms may have disabled the button, for instance for a piece of too low a level, and the
    // guided press needs it enabled.
    normalButton.setEnabled(true);
    arrow_ = tutorial::pointAt(app, *this, normalButton);
  });
}

// The guided press only shows where the button is; it advances nothing.
void UpgradeLayer::finishGuide() {
  // Disabled before arrow_ is cleared: with the arrow gone, a second press would count as a real
  // advance.
  normalButton.setEnabled(false);
  tutorial::advanceTo(app, tutorial::Step::TreasureHunt);
  arrow_.remove();
  tutorial::say(app, *this, {.text = GAME_GUIDE_TEXT.TEXT_7}, [&app = app] { app.enterIndexLayer(); });
}

}  // namespace zenith
