/*
 * Shows the equipped pieces and a firing demo of the current fighter, and opens a dialog for a
 * tapped slot. Entering the layer and each equip event both run onGUI(), which discards the
 * interface and builds a new one from the player's data. The tutorial's highlight goes on top
 * after the first build, since it needs the body tile's place on the screen.
 */
#include "app/layers/hangar/PlaneLayer.h"

#include <fmt/core.h>

#include "app/layers/common/ItemTile.h"
#include "app/layers/guide/Tutorial.h"
#include "app/layers/hangar/EquipmentLayer.h"
#include "app/layers/home/SlotInfoDialog.h"
#include "app/sprites/Player.h"
#include "engine/ui/Label.h"

namespace zenith {
namespace {

struct SlotTile {
  Slot slot;
  std::string_view name;
};

// Named apart from the table because the tutorial points at this tile too.
constexpr std::string_view kBodyTile = "Image_8_1";
constexpr std::array<SlotTile, 4> kTiles{{{Slot::Body, kBodyTile},
                                          {Slot::Armor, "Image_8_0_1"},
                                          {Slot::Wingman, "Image_8"},
                                          {Slot::Weapon, "Image_8_0"}}};

constexpr float kDemoScale = 1.5f;

}  // namespace

PlaneLayer::PlaneLayer(MyApp& app) : Layer(app) {
  display.addSpriteFramesWithFile(GAME_IMAGE.PLAYER_BULLET_FILE);
  app.audioUtil.playBGMusic(GAME_SOUND.MENU_BG, true);
  onBackKey([&app] { app.enterIndexLayer(); });
  listen(kEquipmentEvent, [this](const engine::Event&) { onGUI(); });
}

void PlaneLayer::onEnter() {
  app.NativeLog("enter PlaneLayer");
  onGUI();
  showGuide();
}

void PlaneLayer::onGUI() {
  // The old interface goes first, so that two never lie over each other with live buttons.
  root_.remove();
  root_ = addLayout(GAME_UI.N_PLANE_UI);
  onClick(root_->get("Button_1"), [this] { app.enterIndexLayer(); });
  for (const SlotTile& tile : kTiles) {
    onClick(root_->get(tile.name), [this, slot = tile.slot] { showDialog(slot); });
  }
  addDemo(root_->get("test_range"));
  initData();
}

void PlaneLayer::addDemo(ui::Widget& panel) {
  // The demo is scaled as a whole, so its inner position is divided by that scale. In a panel 300
  // wide the middle is 150; 150 / 1.5 = 100 inside the demo is drawn at 150 again.
  const Vec2 middle = panel.size().centre() / kDemoScale;
  auto& demo = panel.add(std::make_unique<FiringDemo>(display, createPlayer(display, app.dataUser), middle));
  demo.setScale(kDemoScale);
  // The cycle belongs to the layer, so it outlives the demo that a rebuild discards.
  demo.start(cycle_);
}

void PlaneLayer::initData() {
  // Each lookup goes through the slot's own tile, as the label names repeat in all four.
  for (const auto& [slot, name] : kTiles) {
    const ItemInfo piece = itemInfoOf(app.dataUser.getEquipped(slot));
    ui::Widget& tile = root_->get(name);
    showItemTile(tile.get<ui::Image>("Image_17"), piece);
    tile.get<ui::Label>("Label_31_0").setText(fmt::format("{} \n{}", piece.type, piece.level));
    tile.get<ui::Label>("Label_31").setText(std::string(piece.valueCaption()) + piece.attack);
  }
  root_->get<ui::Label>("BitmapLabel_21_0").setText(wholeText(app.dataUser.getCombatPower()));
}

void PlaneLayer::showDialog(Slot slot) {
  // The highlight has done its work once a slot is opened, and would otherwise lie over the
  // dialog.
  arrow_.remove();
  SlotInfoDialog::showDialog(app, *this, slot, {.skillLineBytes = 30});
}

void PlaneLayer::showGuide() {
  using tutorial::Step;
  // A missing step counts as Done, so a player without stored progress gets no highlight here.
  const Step step = tutorial::currentStep(app, Step::Done);
  if (step != Step::Consolidate && step != Step::Advance && step != Step::Equip) return;
  // One below the usual depth, so a tutorial overlay at the default depth lies above this
  // highlight.
  arrow_ = tutorial::pointAt(app, *this, root_->get(kBodyTile), tutorial::kScreenArrowTag, tutorial::kZ - 1);
}

}  // namespace zenith
