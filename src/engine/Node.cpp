/*
 * Keeps the scene tree and runs what is attached to its nodes. Removal has two stages:
 * removeFromParent marks the subtree and runs the exit handlers, and a separate tidy destroys
 * marked children and sorts the rest by z, so a node is not destroyed in the middle of its own
 * callback. collectBusy lists the nodes on which runUpdate and runActions may be called. Handlers
 * and actions sit in a Behaviour made on first need, which plain nodes go without. drawTree relies
 * on the order that tidy leaves.
 */
#include "engine/Node.h"

#include <algorithm>
#include <limits>

#include "engine/Stage.h"

namespace engine {

// Handlers are shared so that a caller can keep one alive while it replaces or removes itself.
struct Node::Behaviour {
  struct RunningAction {
    std::unique_ptr<ActionRun> run;
    std::uint64_t startStep = 0;
    bool stopped = false;
  };

  // Held by pointer, since a callback may add actions and make the vector move while a Turn still
  // refers to the stopped flag of the current one.
  std::vector<std::unique_ptr<RunningAction>> actions;
  std::shared_ptr<const std::function<void()>> update;
  std::uint64_t updateStartStep = 0;
  std::shared_ptr<const TouchListener> touchListener;
  std::function<void()> backKeyHandler;
  std::vector<Handle<>> followers;
  // Shared with those who asked for presence(), so it can be read after the node is gone.
  std::shared_ptr<bool> present;
};

Node::Node(Stage& stage) : stage_(stage) {}

Node::~Node() {
  // Covers a node that is destroyed without having been removed first.
  if (behaviour_ && behaviour_->present) *behaviour_->present = false;
}

Node::Behaviour& Node::behaviour() {
  if (!behaviour_) behaviour_ = std::make_unique<Behaviour>();
  return *behaviour_;
}

std::shared_ptr<const bool> Node::presence() {
  auto& present = behaviour().present;
  if (!present) present = std::make_shared<bool>(!removed_);
  return present;
}

void Node::adopt(std::unique_ptr<Node> child, int z, int tag) {
  Node& added = *child;
  added.parent_ = this;
  added.z_ = z;
  if (tag != kNoTag) added.tag_ = tag;
  // An untidy child had no parent to pass its mark to, so it is passed on here. Otherwise the
  // order is only broken when the new z lies below that of the last child.
  if (added.untidy_ || (!children_.empty() && children_.back()->z_ > z)) markUntidy();
  children_.push_back(std::move(child));
  ++childCount_;
  // A child added to a removed node counts as removed too and does not enter.
  if (removed_) {
    added.markRemoved();
  } else if (running_) {
    added.enter();
  }
}

void Node::removeFromParent() {
  if (removed_ || !parent_) return;
  --parent_->childCount_;
  parent_->markUntidy();
  leave();
}

void Node::removeChildByTag(int tag) {
  if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
  for (Node& child : children()) child.removeFromParent();
}

void Node::leaveWith(Node& owner) {
  // An owner that has already left would not call its followers again, so the node leaves now.
  if (owner.removed_) return removeFromParent();
  auto& followers = owner.behaviour().followers;
  // Clears out followers that are gone, which keeps the list of a long-lived owner short.
  std::erase_if(followers, [](const Handle<>& follower) { return !follower; });
  followers.emplace_back(*this);
}

Node* Node::childByTag(int tag) const {
  for (Node& child : children()) {
    if (child.tag_ == tag) return &child;
  }
  return nullptr;
}

bool Node::isDescendantOf(const Node& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->isDescendantOf(ancestor));
}

void Node::forEachShown(const std::function<void(Node&)>& visit) {
  if (!visible_) return;
  for (Node& child : children()) {
    if (child.z_ < 0) child.forEachShown(visit);
  }
  visit(*this);
  for (Node& child : children()) {
    if (child.z_ >= 0) child.forEachShown(visit);
  }
}

void Node::setZ(int z) {
  z_ = z;
  if (parent_) parent_->markUntidy();
}

void Node::enter() {
  if (running_ || removed_) return;
  // Set before the children enter: a child added by one of their handlers then enters in adopt,
  // and a second call returns above.
  running_ = true;
  for (Node& child : children()) child.enter();
  // A child's handler may have removed this node in the meantime.
  if (!removed_) onEnter();
}

void Node::leave() {
  // The whole subtree is marked before the first exit handler runs, so no handler finds a part of
  // it still present.
  markRemoved();
  runExitHandlers();
}

void Node::markRemoved() {
  removed_ = true;
  if (behaviour_ && behaviour_->present) *behaviour_->present = false;
  for (const auto& child : children_) child->markRemoved();
}

void Node::runExitHandlers() {
  // Clearing the flag here makes onExit run once, and only for a node that had entered. Children
  // go before their parent, and followers come last.
  const bool wasRunning = std::exchange(running_, false);
  // By index, since a handler may add children.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->runExitHandlers();
  if (wasRunning) onExit();
  if (!behaviour_) return;
  // The list is taken out first, so handlers that change it do not disturb the loop.
  for (const Handle<>& follower : std::exchange(behaviour_->followers, {})) follower.remove();
}

void Node::markUntidy() {
  // Stops at the first node already marked, because its ancestors are marked as well.
  for (Node* node = this; node && !node->untidy_; node = node->parent_) node->untidy_ = true;
}

// A layer may hold thousands of children, scattered in memory, so each is looked at as seldom as can be.
void Node::tidy() {
  if (!std::exchange(untidy_, false)) return;
  int lowestZ = std::numeric_limits<int>::max();
  int lastZ = std::numeric_limits<int>::min();
  bool isSorted = true;
  for (std::size_t index = 0; auto& child : children_) {
    fetchAhead(children_, index++);
    if (child->removed_) {
      child.reset();
      continue;
    }
    // Branches without a mark are not entered, which keeps the cost to the parts that changed.
    if (child->untidy_) child->tidy();
    lowestZ = std::min(lowestZ, child->z_);
    isSorted &= std::exchange(lastZ, child->z_) <= child->z_;
  }
  std::erase(children_, nullptr);
  if (isSorted) return;

  // Most of a crowd shares one z, which leaves only a few to sort.
  const auto raised = std::stable_partition(children_.begin(), children_.end(),
                                            [lowestZ](const auto& child) { return child->z_ == lowestZ; });
  // With z values 0, 0, 5, 0, 3 the partition gives 0, 0, 0, 5, 3, and only the last two are
  // sorted. Both steps are stable, so children of equal z stay in the order in which they were
  // added.
  std::stable_sort(raised, children_.end(), [](const auto& a, const auto& b) { return a->z_ < b->z_; });
}

void Node::setRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  // Kept in step with the angle, so toParent can build both axes without trigonometry.
  up_ = along(degrees);
}

bool Node::isShown() const { return visible_ && !removed_ && (!parent_ || parent_->isShown()); }

Rect Node::clipRect() const {
  if (!parent_) return Rect::of(stage_.visibleSize());
  const Rect outer = parent_->clipRect();
  return parent_->clipsChildren_ ? outer.intersection(parent_->worldBounds()) : outer;
}

Transform Node::toParent() const {
  Transform transform{Vec2{up_.y, -up_.x} * scale_.x, up_ * scale_.y, {}};
  // Shifts the origin so that the anchor lands on the position: a size of 100 by 50, anchored at
  // its middle and placed at (200, 100) unscaled and unturned, starts at (150, 75).
  transform.origin = position_ - transform.applyToVector({anchor_.x * size_.width, anchor_.y * size_.height});
  return transform;
}

Transform Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

void Node::runAction(const Action& action) {
  auto running = std::make_unique<Behaviour::RunningAction>();
  running->run = action.start();
  // runActions skips an action during the step in which it was added, so its first turn comes in a
  // later one.
  running->startStep = stage_.stepCount();
  behaviour().actions.push_back(std::move(running));
}

void Node::after(float seconds, std::function<void()> function) {
  runAction(act::sequence({act::delay(seconds), act::call(std::move(function))}));
}

void Node::stopAllActions() {
  if (!behaviour_) return;
  // Only marks them, since this may be called from inside one of these actions. runActions erases
  // them after its loop.
  for (const auto& action : behaviour_->actions) action->stopped = true;
}

void Node::setUpdate(std::function<void()> update) {
  behaviour().update = update ? std::make_shared<const std::function<void()>>(std::move(update)) : nullptr;
  behaviour().updateStartStep = stage_.stepCount();
}

void Node::collectBusy(std::vector<Node*>& busy) {
  if (behaviour_ && (behaviour_->update || !behaviour_->actions.empty())) busy.push_back(this);
  for (Node& child : children()) child.collectBusy(busy);
}

void Node::runUpdate() {
  if (removed_ || paused_ || behaviour_->updateStartStep == stage_.stepCount()) return;
  // The copy keeps the function alive if it replaces itself through setUpdate while it runs.
  if (const auto update = behaviour_->update) (*update)();
}

void Node::runActions() {
  auto& actions = behaviour_->actions;
  // Goes by index and tests the node anew each time, since a callback may add actions, pause the
  // node or remove it.
  for (std::size_t i = 0; i < actions.size() && !removed_ && !paused_; ++i) {
    Behaviour::RunningAction& action = *actions[i];
    if (action.stopped || action.startStep == stage_.stepCount()) continue;
    ActionRun::Turn turn{*this, 1, action.stopped};
    if (action.run->advance(turn)) action.stopped = true;
  }
  std::erase_if(actions, [](const auto& action) { return action->stopped; });
}

void Node::setTouchListener(TouchListener listener) {
  behaviour().touchListener = std::make_shared<const TouchListener>(std::move(listener));
}

std::shared_ptr<const TouchListener> Node::touchListener() const {
  return behaviour_ ? behaviour_->touchListener : nullptr;
}

void Node::onBackKey(std::function<void()> handler) { behaviour().backKeyHandler = std::move(handler); }

std::function<void()> Node::backKeyHandler() const {
  // Returns a copy, so a handler can replace itself while the caller is running it.
  return behaviour_ ? behaviour_->backKeyHandler : nullptr;
}

void Node::listen(std::string_view eventName, std::function<void(const Event&)> handler) {
  stage_.subscribe(*this, eventName, std::move(handler));
}

void Node::drawTree(DrawList& list, const Brush& parentBrush) const {
  if (!visible_) return;
  // Position and tint are handed down the tree, but the blend mode is not: it starts from its
  // default in each node.
  const Brush brush{parentBrush.transform * toParent(), parentBrush.color * tint_};
  if (children_.empty()) return draw(list, brush);

  const Rect outerClip = list.clip();
  // Set before the node's own picture is drawn, so that is clipped too. A turned node clips to its
  // upright bounds.
  if (clipsChildren_) list.setClip(outerClip.intersection(brush.transform.bounds(Rect::of(size_))));
  const auto all = children();
  auto child = all.begin();
  // Stops at the first child with z of 0 or more, which is correct only while the children are
  // sorted.
  for (; child != all.end() && (*child).z_ < 0; ++child) (*child).drawTree(list, brush);
  draw(list, brush);
  for (; child != all.end(); ++child) (*child).drawTree(list, brush);
  // Restores the clip for the siblings that are drawn next.
  list.setClip(outerClip);
}

}  // namespace engine
