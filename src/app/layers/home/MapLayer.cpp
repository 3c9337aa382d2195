/*
 * Draws the level map as three scrolling layers with a node for each level, and opens a popup for
 * the chosen one. The constructor takes a snapshot of the player's progress, which the nodes,
 * roads, star total and popups read. scroll_ holds the scroll position: touches change it, each
 * update steps it, and placeLayers copies its offsets to the layers. A newly opened level plays
 * its unlock animation first and can be chosen only afterwards. The handles highlight_ and popup_
 * help decide whether a drag or a choice is accepted.
 */
#include "app/layers/home/MapLayer.h"

#include <fmt/core.h>

#include "app/layers/guide/Tutorial.h"
#include "app/layers/home/LevelInfoUI.h"
#include "app/layers/home/MapNode.h"
#include "app/layers/home/MapRoad.h"
#include "app/layers/home/MapScenery.h"
#include "app/layers/shell/PubDialog.h"
#include "app/tables/dataLevel.h"
#include "engine/ui/Label.h"

namespace zenith {
namespace {

using engine::Touch;
using rules::ParallaxScroll;
using tutorial::Step;

// Each value serves as the depth given to scroll_, as the index into layers_ and as the layer's z.
constexpr std::array kDepths{ParallaxScroll::Far, ParallaxScroll::Middle, ParallaxScroll::Near};
constexpr int kMenuZ = 3;  // The scrolling layers have their depths for z.

// Within the near layer.
constexpr int kRoadZ = -1;
constexpr int kUnlockRoadZ = 0;
constexpr int kNodeZ = 1;

constexpr int kRoadOpacity = 100;
constexpr std::size_t kStepsPerUnlockDot = 4;

Step tutorialStep(const MyApp& app) { return tutorial::currentStep(app, Step::FirstBattle); }

std::optional<int> levelToTeach(const MyApp& app) {
  const std::deque<LevelRecord>& records = app.dataUser.getLevels();
  switch (tutorialStep(app)) {
    case Step::FirstBattle: return 1;
    // With exactly one record, and stars on it, level 2 is taught. No record, one record with 0
    // stars, or two records give level 1.
    case Step::Advance: return records.size() == 1 && records.front().star > 0 ? 2 : 1;
    default: return std::nullopt;
  }
}

ParallaxScroll scrollShowing(int level, const Display& display) {
  return {rules::nodePosition(dataLevel::getLevelCnt()).y, rules::nodePosition(level).y, display.height};
}

}  // namespace

// The map opens at the taught level, else at the current one, else at level 1. The initialiser of
// scroll_ reads taughtLevel_ and progress_, so both must be declared before it in the class.
MapLayer::MapLayer(MyApp& app)
    : Layer(app),
      progress_(rules::mapProgress(app.dataUser)),
      taughtLevel_(levelToTeach(app)),
      scroll_(scrollShowing(taughtLevel_.value_or(progress_.currentLevel.value_or(1)), display)) {
  loadSheets();
  layers_ = {
      &add(MapScenery::newBg(display, scroll_.heightInSight(ParallaxScroll::Far)), ParallaxScroll::Far),
      &add(MapScenery::newStar(display), ParallaxScroll::Middle), &add(newBtn(), ParallaxScroll::Near)};
  placeLayers();
  newMenu();
  listenForDrag();
  onBackKey([&app] { app.enterIndexScene(); });
}

void MapLayer::onEnter() { showGuide(); }

void MapLayer::loadSheets() const {
  for (const std::string_view sheet : std::initializer_list<std::string_view>{
           "res/cui/newui/tongyong", GAME_IMAGE.WORLD_FILE, GAME_IMAGE.WORLD_STAR_FILE,
           "res/animation/fireBall", "res/animation/item_animat"}) {
    display.addSpriteFramesWithFile(sheet);
  }
}

std::unique_ptr<Node> MapLayer::newBtn() {
  auto layer = display.newNode();
  addRoads(*layer);
  for (int level = 1; level <= dataLevel::getLevelCnt(); ++level) {
    const bool isBoss = dataLevel::getLevelInfo(level).value().bossTexture.has_value();
    MapNode& node = layer->add(std::make_unique<MapNode>(app, level, isBoss), kNodeZ);
    // Each level up to clearedCount must have a record, since the result of findLevel is
    // dereferenced. Nodes past the current level get no handler, so choosing them opens nothing.
    if (level <= progress_.clearedCount) {
      node.showCleared(app.dataUser.findLevel(level)->star);
      node.onChosen([this, level] { choose(level); });
    } else if (level == progress_.currentLevel) {
      showCurrentLevel(*layer, node);
    }
  }
  return layer;
}

void MapLayer::addRoads(Node& layer) const {
  const auto newLoad = [&](int fromLevel, MapRoad::Look look) {
    layer.add(std::make_unique<MapRoad>(stage(), fromLevel, look), kRoadZ).setOpacity(kRoadOpacity);
  };
  const int cleared = progress_.clearedCount;
  // A road joins a level to the next, so there is one road fewer than levels. With 3 of 5 levels
  // cleared, roads 1 and 2 are lit and 3 and 4 unlit; road 3 gets a lit one as well once its
  // unlock has been seen.
  for (int from = 1; from < dataLevel::getLevelCnt(); ++from) {
    newLoad(from, from < cleared ? MapRoad::Look::Lit : MapRoad::Look::Unlit);
    // The road into the current level is left to the unlock animation until that has been seen.
    if (from == cleared && !app.dataUser.getIsFirstPass()) newLoad(from, MapRoad::Look::Lit);
  }
}

void MapLayer::showCurrentLevel(Node& layer, MapNode& node) {
  // Returns before a handler is set, so the level cannot be chosen during the animation;
  // finishUnlock sets it.
  if (progress_.isUnlockDue) return playUnlock(layer, node);
  if (progress_.isLocked) {
    node.showLocked();
  } else {
    node.showCurrent();
  }
  // A locked level can be chosen too: newPopup then answers with its condition.
  node.onChosen([this] { choose(progress_.clearedCount + 1); });
}

void MapLayer::playUnlock(Node& layer, MapNode& node) {
  MapRoad& road =
      layer.add(std::make_unique<MapRoad>(stage(), progress_.clearedCount, MapRoad::Look::Lit), kUnlockRoadZ);
  road.setShownDots(0);
  road.setUpdate([this, &road, &node, step = std::size_t{0}]() mutable {
    road.setShownDots(step / kStepsPerUnlockDot);
    // With 10 dots the limit is 36: another dot shows every fourth update, and at step 36, with 9
    // shown, the burst starts. The increment then moves past the limit, so the burst is played
    // once.
    if (step++ != (road.dotCount() - 1) * kStepsPerUnlockDot) return;
    // Cleared as the burst begins, so the next map draws this road lit even if the player leaves
    // during the burst.
    app.dataUser.setIsFirstPass(false);
    node.playBurst([this, &node] { finishUnlock(node); });
  });
}

void MapLayer::finishUnlock(MapNode& node) {
  app.audioUtil.playEffect(GAME_SOUND.LEVEL_UNLOCK_EFFECT);
  node.showCurrent();
  node.onChosen([this] { choose(progress_.clearedCount + 1); });
  node.chooseOnPress();
}

void MapLayer::newMenu() {
  ui::Panel& menu = addLayout("res/cui/newui/guanqia", kMenuZ);
  menu.get<ui::Label>("Image_6/BitmapLabel_7").setText(std::to_string(progress_.starTotal));
  ui::Widget& back = menu.get("Button_1");
  onClick(back, [this] { app.enterIndexLayer(); });
  backButton_ = back;
}

void MapLayer::listenForDrag() {
  const auto grab = [this](const Touch& touch) {
    // A highlighted level must stay under its highlight.
    if (scroll_.isHeld() || highlight_) return engine::Claim::Ignore;
    scroll_.grab(touch.position.y);
    return engine::Claim::Share;
  };
  const auto drag = [this](const Touch& touch) {
    scroll_.drag(touch.position.y);
    placeLayers();
  };
  const auto release = [this](const Touch& touch) { scroll_.release(touch.position.y); };
  // A cancelled touch is released like an ended one; otherwise scroll_ would stay held and grab
  // would ignore later touches.
  setTouchListener({.began = grab, .moved = drag, .ended = release, .cancelled = release});
  setUpdate([this] {
    scroll_.step();
    placeLayers();
  });
}

void MapLayer::placeLayers() {
  for (const auto depth : kDepths) {
    layers_[depth]->setPosition({0, static_cast<float>(scroll_.offset(depth))});
  }
}

void MapLayer::choose(int level) {
  // One touch can lie on two neighbouring nodes, and two fingers on any two.
  if (popup_ && popup_->isVisible()) return;
  // Removing the highlight also lets the map be dragged again, since grab ignores touches while it
  // is there.
  highlight_.remove();
  popup_ = parent()->add(newPopup(level));
  // A boss briefing stays when its warning leads to the hangar. There it would cover the tutorial's target.
  if (tutorialStep(app) != Step::Done) popup_->leaveWith(*this);
}

std::unique_ptr<Node> MapLayer::newPopup(int level) const {
  const LevelInfo info = dataLevel::getLevelInfo(level).value();
  if (level == progress_.currentLevel && progress_.isLocked) {
    return PubDialog::newConditionDialog(
        app,
        {.str = fmt::format("{}{}", GAME_MSG_TEXT.TEXT_7, info.condition), .sum_s = progress_.starTotal});
  }
  return info.bossTexture ? LevelInfoUI::newBossLevelInfoLayer(app, level)
                          : LevelInfoUI::newLevelInfoLayer(app, level);
}

void MapLayer::showGuide() {
  if (taughtLevel_) {
    // The levels that the tutorial teaches are in sight with the map at its foot.
    const Rect target = Rect::around(rules::nodePosition(*taughtLevel_) + Vec2{0, 8}, {90, 90});
    highlight_ = tutorial::pointAt(app, *this, target, tutorial::kScreenArrowTag);
  } else if (tutorialStep(app) == Step::Consolidate) {
    highlight_ = tutorial::pointAt(app, *this, *backButton_.get(), tutorial::kScreenArrowTag);
  }
}

}  // namespace zenith
