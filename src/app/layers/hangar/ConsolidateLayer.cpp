/*
 * Lets the player feed spare items to one piece and shows what that would give before anything is
 * spent. showTarget() redraws the whole page from the stored data and rebuilds the grid; a tick
 * goes through selectedEvene() into food_, and the text and gauge then show the previewed result.
 * consolidate() hands the ticked items to the rules, and on success redraws first and animates the
 * gauge afterwards. During the tutorial the highlight moves from the first tile to the normal
 * button, and isGuiding_ marks that stretch.
 */
#include "app/layers/hangar/ConsolidateLayer.h"

#include "app/layers/common/ItemTile.h"
#include "app/layers/guide/Tutorial.h"
#include "app/layers/shell/Toast.h"
#include "app/rules/Text.h"
#include "app/tables/dataProp.h"
#include "engine/ui/CheckBox.h"

namespace zenith {
namespace {

using rules::Payment;

constexpr Color kPreviewColor{255, 255, 0};
constexpr std::array<std::string_view, 5> kStars{"Image_34_0", "Image_34_1", "Image_34_2", "Image_34_3",
                                                 "Image_34"};

// The column count sets the number of rows, the range of items in each row and the horizontal
// spacing of the cells, so all three change with it.
constexpr std::size_t kColumns = 4;
constexpr float kRowHeight = 115.2f;
constexpr float kTileY = 76;
constexpr float kTileScale = 0.8f;
constexpr float kIconScale = 0.8f;
constexpr Size kNameRoom{120, 45};

constexpr float kPraiseDelaySeconds = 2;

}  // namespace

// The item's own texts are looked up inside the card, the page's totals and the grid from the
// root. The level label and the experience bar are absent here because the gauge takes them.
ConsolidateLayer::Widgets::Widgets(ui::Widget& root)
    : card(root.get("Panel_6")),
      name(card.get<ui::Label>("Label_21")),
      kind(card.get<ui::Label>("Label_17")),
      valueCaption(card.get<ui::Label>("Label_22_0")),
      value(card.get<ui::Label>("Label_23")),
      skill(card.get<ui::Label>("Label_25")),
      effectCaption(card.get<ui::Label>("Label_18")),
      effect(card.get<ui::Label>("Label_22")),
      remaining(root.get<ui::Label>("Label_55_1")),
      coins(root.get<ui::Label>("Label_55")),
      diamonds(root.get<ui::Label>("one_key_price")),
      grid(root.get<ui::ListView>("ScrollView_52")),
      emptyNote(root.get<ui::Label>("empty_note")),
      topLevelTip(root.get<ui::Label>("top_level_tip")) {}

// The gauge is built after widgets_ and before the first showTarget(), which already writes
// through it. It is a child of this layer, so the reference kept here needs no cleanup of its own.
ConsolidateLayer::ConsolidateLayer(MyApp& app, Slot slot)
    : WorkshopLayer(app, GAME_UI.N_CONSOLIDATE_UI, slot),
      widgets_(root),
      gauge_(add(std::make_unique<ExperienceGauge>(stage(), root.get<ui::Label>("Label_55_0"),
                                                   root.get<ui::ProgressBar>("ProgressBar_63")),
                 1)) {
  onClick(oneKeyButton, [this] { consolidate(Payment::OneKey); });
  // finishGuide() returns at once unless the guide is running, so ordinary presses pass through it
  // unchanged.
  onClick(normalButton, [this] {
    consolidate(Payment::Normal);
    finishGuide();
  });
  widgets_.topLevelTip.setText(rules::addLineFeedToStrBySize(GAME_MSG_TEXT.TEXT_10, 15));
  widgets_.topLevelTip.runAction(warningPulse());
  showTarget();
}

// Serves both the first display and the redraw after a success. The preview record carries just
// the current progress, in white, as nothing is ticked into it yet.
void ConsolidateLayer::showTarget() {
  const rules::Progress progress = rules::progressOf(target());
  setUIData({.progress = progress}, Display::COLOR_WHITE);
  // Must come before the empty note is decided below, since that reads the size of the new food_.
  loadListData();

  // At the top level the buttons, the price and the grid are switched off together and the tip
  // takes their place. The empty note needs both room to grow and an empty list, so it never shows
  // along with the tip.
  const bool canGrow = !rules::LevelBand(target()).isMaxLevel(progress);
  setButtonsEnabled(canGrow);
  widgets_.diamonds.setText(std::to_string(oneKeyPrice()));
  widgets_.diamonds.parent()->setOpacity(canGrow ? 255 : 110);
  widgets_.grid.setVisible(canGrow);
  widgets_.emptyNote.setVisible(canGrow && food_.size() == 0);
  widgets_.topLevelTip.setVisible(!canGrow);
}

// Draws the target as it would be with the progress in `record`, for the real state and for a
// preview alike. The item is looked up at the record's level, not the stored one, so a preview
// that gains levels also shows the value of the new level.
void ConsolidateLayer::setUIData(const rules::ConsolidatePreview& record, Color gaugeColor) {
  const ItemInfo piece = itemInfoOf(target().id, record.progress.level);
  showItemTile(targetTile, piece);
  showStars(widgets_.card, kStars, piece.quality);
  widgets_.name.setText(piece.name);
  widgets_.kind.setText(piece.type);
  widgets_.valueCaption.setText(piece.valueCaption());
  widgets_.value.setText(piece.attack);
  showSkill(piece);

  const rules::LevelBand band(target());
  gauge_.show(band, record.progress, gaugeColor);
  widgets_.remaining.setText(std::to_string(band.remainingToTop(record.progress)));
  widgets_.coins.setText(wholeText(record.coins));
}

// A piece without a skill gets its title in red and loses the caption of the effect; the
// description is written in either case.
void ConsolidateLayer::showSkill(const ItemInfo& piece) {
  widgets_.skill.setText(piece.skillTitle());
  widgets_.skill.setColor(piece.hasSkill() ? Display::COLOR_WHITE : Display::COLOR_RED);
  widgets_.effectCaption.setVisible(piece.hasSkill());
  widgets_.effect.setText(rules::addLineFeedToStrBySize(piece.describe, 30));
}

void ConsolidateLayer::loadListData() {
  food_ = TickList(rules::foodFor(app.dataUser, target()));
  // Rounds up to whole rows: 9 items give (9 + 3) / 4 = 3 rows, and no items give (0 + 3) / 4 = 0.
  widgets_.grid.setRows((food_.size() + kColumns - 1) / kColumns, kRowHeight,
                        [this](std::size_t row) { return newGridRow(row); });
}

std::unique_ptr<ui::Widget> ConsolidateLayer::newGridRow(std::size_t row) {
  auto cells = std::make_unique<ui::Widget>(stage());
  cells->setSize({widgets_.grid.size().width, kRowHeight});
  const std::size_t first = row * kColumns;
  // The last row can be partly filled. With 9 items, row 2 starts at index 8 and stops there,
  // because the next index equals the size.
  for (std::size_t index = first; index < std::min(first + kColumns, food_.size()); ++index) {
    addCell(*cells, index);
  }
  return cells;
}

void ConsolidateLayer::addCell(ui::Widget& row, std::size_t index) {
  const ItemInfo item = food_.infoOf(index);
  auto& cell = row.emplace<ui::Widget>();
  cell.setName(food_[index].uuid);
  // Centres are spaced by a quarter of the row's width. Index 5 falls in column 1, so its cell
  // sits at 1.45 quarters from the left edge.
  cell.setPosition({row.size().width / kColumns * (static_cast<float>(index % kColumns) + 0.45f), kTileY});

  auto& box = cell.emplace<ui::CheckBox>();
  box.setName("CheckBox");
  showItemTile(box, item).setScale(kIconScale);
  box.setMark("res/single/xuanzekuang1.png");
  box.setScale(kTileScale);
  // The tick is read from food_, not kept in the widget, so a row that is built again shows the
  // right state.
  box.setTicked(food_.isTicked(index));
  box.onToggle([this, index](bool ticked) { selectedEvene(index, ticked); });

  auto& name = cell.emplace<ui::Label>(rules::addLineFeedToStrBySize(item.name, item.isEquipment() ? 9 : 15),
                                       ui::kSystemFont, 20);
  name.setName("Label");
  name.setWrapWidth(kNameRoom.width);
  name.setFitSize(kNameRoom);
  name.setAlign(ui::Align::Left);
  name.setAnchor({0, 1});
  // The label's top left corner is put on the box's lower left corner, so the name hangs below the
  // tile. The box must have its final scale by now, as its bounds are read here.
  name.setPosition({box.bounds().x, box.bounds().y});
}

// Recomputes the preview from the complete set of ticks, so unticking needs no separate undo step.
void ConsolidateLayer::selectedEvene(std::size_t index, bool ticked) {
  food_.setTicked(index, ticked);
  setUIData(rules::previewConsolidation(target(), food_.ticked()), kPreviewColor);
  if (isGuiding_) {
    arrow_.remove();
    arrow_ = tutorial::pointAt(app, *this, normalButton, tutorial::kSecondArrowTag);
  }
}

void ConsolidateLayer::consolidate(Payment payment) {
  using enum rules::ConsolidateOutcome;
  // Taken before the rules change the target, because the gauge counts up from this state after
  // the redraw.
  const rules::Progress before = rules::progressOf(target());
  const std::vector<rules::SpareItem> food = food_.ticked();
  // Each outcome other than Done returns before the redraw, so the grid and its ticks stay as they
  // were. The coin shortfall is priced from the same `food` that was offered.
  switch (rules::consolidate(app.dataUser, target(), payment, food)) {
    case AtTopLevel: return;
    case NothingFed: return Toast::show(app, GAME_MSG_TEXT.TEXT_8);
    case CoinsShort: return showShortfall(Currency::Coins, previewConsolidation(target(), food).coinsDue());
    case DiamondsShort: return showShortfall(Currency::Diamonds, oneKeyPrice());
    case Done: break;
  }
  celebrate(GAME_SOUND.CONSOLIDATE_EFFECT,
            payment == Payment::OneKey ? UMENG_EVENT_ID.EVENT_ONCE_UPGRADE : UMENG_EVENT_ID.EVENT_UPGRADE);
  // The redraw must precede the animation: it ends any count still pending and gives the gauge the
  // state to count towards. In the other order it would cancel the new count.
  showTarget();
  gauge_.playAnimation(before);
}

// The price depends on the target's id alone, not on its level or the ticked items.
int ConsolidateLayer::oneKeyPrice() const {
  return dataProp::getPlayerEquip(target().id).value().onekeyConsolidateDiamond;
}

void ConsolidateLayer::showGuide() {
  using tutorial::Step;
  if (tutorial::currentStep(app, Step::FirstBattle) != Step::Consolidate) return;
  // With nothing to tick there is no tile to point at, so the tutorial moves on instead of waiting
  // here.
  if (food_.size() == 0 || !widgets_.grid.isVisible()) return tutorial::advanceTo(app, Step::Advance);

  isGuiding_ = true;
  const ui::Widget& firstTile = widgets_.grid.row(0)->get("CheckBox");
  arrow_ = tutorial::pointAt(app, *this, Rect::around(firstTile.worldPosition(), firstTile.size()),
                             tutorial::kScreenArrowTag);
}

void ConsolidateLayer::finishGuide() {
  // Reads and clears the flag in one step, so a second press cannot advance the tutorial or praise
  // again.
  if (!std::exchange(isGuiding_, false)) return;
  tutorial::advanceTo(app, tutorial::Step::Advance);
  const Handle<> praise =
      tutorial::say(app, *this, {.text = GAME_GUIDE_TEXT.TEXT_4}, [&app = app] { app.enterMapScene(); });
  // The box is created at once but stays hidden for two seconds, which leaves the gauge time to
  // start counting. Its tap opens the map.
  praise->setVisible(false);
  praise->runAction(act::sequence({act::delay(kPraiseDelaySeconds), act::show()}));
}

}  // namespace zenith
