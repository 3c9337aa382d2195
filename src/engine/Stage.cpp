/*
 * Runs the scene and the overlay in fixed steps and passes input and events to their nodes. Each
 * step moves the fade first, then calls the step functions, then the nodes' updates and at last
 * their actions. Nodes and entries may go out of use on the way, so `tidy` sweeps up only after
 * these loops, and again before input and drawing.
 */
#include "engine/Stage.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

Stage::Stage(Platform& platform, float designWidth)
    : platform_(platform),
      visibleSize_{designWidth, std::round(designWidth / platform.graphics.aspectRatio())},
      resources_(platform),
      random_(platform.randomSeed),
      overlay_(std::make_unique<Node>(*this)) {
  overlay_->enter();
}

Stage::~Stage() = default;

void Stage::showScene(std::unique_ptr<Node> scene, float fadeSeconds) {
  if (!scene_) {
    scene_ = std::move(scene);
    return scene_->enter();
  }
  nextScene_ = std::move(scene);
  // Half the time darkens and half brightens: 0.5 s gives 15 steps each way. At least 1, since
  // `draw` divides by it.
  fullDarkness_ = std::max(1, static_cast<int>(toSteps(fadeSeconds / 2)));
}

void Stage::advanceFade() {
  if (isChangingScene()) touches_.cancelAll();
  if (!nextScene_) {
    darkness_ = std::max(0, darkness_ - 1);
  } else if (++darkness_ >= fullDarkness_) {
    darkness_ = fullDarkness_;
    // The old scene leaves and is freed before the new one enters, at full darkness.
    scene_->leave();
    scene_ = std::move(nextScene_);
    scene_->enter();
  }
}

void Stage::everyStep(Node& owner, std::function<void()> function) {
  stepFunctions_.push_back(std::make_unique<StepFunction>(StepFunction{owner, std::move(function)}));
}

void Stage::subscribe(Node& owner, std::string_view eventName, std::function<void(const Event&)> handler) {
  subscriptions_.push_back(
      std::make_unique<Subscription>(Subscription{owner, std::string(eventName), std::move(handler)}));
}

void Stage::send(std::string_view eventName, const Event& event) {
  // The count is fixed first, so a listener added by a handler does not hear this event.
  for (std::size_t i = 0, count = subscriptions_.size(); i < count; ++i) {
    const Subscription& subscription = *subscriptions_[i];
    if (subscription.eventName == eventName && subscription.owner && subscription.owner->isRunning()) {
      subscription.handler(event);
    }
  }
}

bool Stage::takesInput() {
  tidy();
  return scene_ && !isChangingScene();
}

void Stage::touchDown(const Touch& touch) {
  if (takesInput()) touches_.begin(*scene_, touch);
}

void Stage::touchMove(const Touch& touch) {
  if (takesInput()) touches_.move(touch);
}

void Stage::touchUp(const Touch& touch) {
  if (takesInput()) touches_.end(*scene_, touch);
}

void Stage::pressBackKey() {
  if (!takesInput() || platform_.host.device() != DeviceKind::Android) return;
  std::function<void()> frontMost;
  // The walk goes from back to front, so the last handler found wins. It is called only after the
  // walk, as it may change the tree.
  scene_->forEachShown([&](Node& node) {
    if (auto handler = node.backKeyHandler()) frontMost = std::move(handler);
  });
  if (frontMost) frontMost();
}

void Stage::step() {
  ++stepCount_;
  // Counted before the fade, so functions added by a scene that enters now wait for the next step.
  const std::size_t stepFunctionCount = stepFunctions_.size();
  resources_.finishBackgroundLoads();
  advanceFade();

  // Collected after the fade, which may free the old scene: the list holds plain pointers.
  busyNodes_.clear();
  if (scene_) scene_->collectBusy(busyNodes_);
  overlay_->collectBusy(busyNodes_);

  for (std::size_t i = 0; i < stepFunctionCount; ++i) {
    const StepFunction& entry = *stepFunctions_[i];
    if (entry.owner && entry.owner->isRunning()) entry.function();
  }
  for (Node* node : busyNodes_) node->runUpdate();
  for (Node* node : busyNodes_) node->runActions();
  tidy();
}

void Stage::tidy() {
  if (scene_) scene_->tidy();
  overlay_->tidy();
  const auto isOrphan = [](const auto& entry) { return !entry->owner; };
  std::erase_if(subscriptions_, isOrphan);
  std::erase_if(stepFunctions_, isOrphan);
}

void Stage::draw(DrawList& list) {
  tidy();
  list.begin(visibleSize_);
  if (scene_) scene_->drawTree(list, {});
  // 5 of 15 steps give an alpha of 85. A shorter fade may begin while `darkness_` is above its
  // maximum, hence the limit.
  const auto veil = static_cast<std::uint8_t>(255 * std::min(darkness_, fullDarkness_) / fullDarkness_);
  list.addQuad({.color = {0, 0, 0, veil}}, Rect::of(visibleSize_));
  overlay_->drawTree(list, {});
}

}  // namespace engine
