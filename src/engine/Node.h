// An element of the scene graph. A node owns its children, and their positions count from its lower-left
// corner. Colour and opacity carry over to them.
//
// Any handler may remove any node at any time. The node leaves at once: its actions, update and listeners
// never run again. Its memory lasts until the step or touch is over, so references on the stack stay good.
// To refer to a node that may be removed before you are, hold a `Handle`.
#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Action.h"
#include "engine/DrawList.h"
#include "engine/Touch.h"

namespace engine {

class Stage;
template <class T>
class ChildRange;

inline constexpr int kNoTag = -1;

// The content of a named event. The text lasts as long as the delivery.
struct Event {
  std::string_view type;
  double data = 0;
};

class Node {
 public:
  explicit Node(Stage& stage);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  Stage& stage() const { return stage_; }

  // The tree. Children are drawn by z, then in the order of adding; a negative z lies behind the parent.

  template <class T>
  T& add(std::unique_ptr<T> child, int z = 0, int tag = kNoTag) {
    T& added = *child;
    adopt(std::move(child), z, tag);
    return added;
  }
  // Adds a new `T(stage, arguments...)` at z 0.
  template <class T, class... Arguments>
  T& emplace(Arguments&&... arguments) {
    return add(std::make_unique<T>(stage_, std::forward<Arguments>(arguments)...));
  }
  void removeFromParent();
  void removeChildByTag(int tag);
  void removeAllChildren();
  // Removes this node when `owner` is removed: for an overlay that lies outside the screen it belongs to.
  void leaveWith(Node& owner);

  Node* parent() const { return parent_; }
  Node* childByTag(int tag) const;
  // All children, which must be `T`s. Adding and removing meanwhile is safe; those added come last.
  template <class T = Node>
  ChildRange<T> children() const {
    return ChildRange<T>(children_);
  }
  int childCount() const { return childCount_; }
  bool isDescendantOf(const Node& ancestor) const;
  // Calls `visit` for this node and its descendants that are not hidden, back to front.
  void forEachShown(const std::function<void(Node&)>& visit);

  int z() const { return z_; }
  void setZ(int z);
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  // In the running scene.
  bool isRunning() const { return running_; }
  bool isRemoved() const { return removed_; }

  // Place and look. The anchor, in fractions of the size, is the point that stands at the position.

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees);
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // Visible, as are all its ancestors.
  bool isShown() const;
  Color color() const { return {tint_.r, tint_.g, tint_.b}; }
  void setColor(Color color) { tint_ = {color.r, color.g, color.b, tint_.a}; }
  int opacity() const { return tint_.a; }
  void setOpacity(int opacity) { tint_.a = static_cast<std::uint8_t>(opacity); }
  // Children are neither drawn nor touched outside this node's box.
  void setClipsChildren(bool clips) { clipsChildren_ = clips; }
  // The part of the screen that the ancestors' clipping leaves to this node.
  Rect clipRect() const;

  Transform toParent() const;
  Transform toWorld() const;
  Vec2 worldPosition() const { return parent_ ? parent_->toWorld().apply(position_) : position_; }
  // The box as drawn, in the parent's coordinates and on the screen.
  Rect bounds() const { return toParent().bounds(Rect::of(size_)); }
  Rect worldBounds() const { return toWorld().bounds(Rect::of(size_)); }

  // Time. Each step runs all updates and then all actions, of running nodes only. What is started during a
  // step has its first turn in the next one.

  void runAction(const Action& action);
  void after(float seconds, std::function<void()> function);
  void stopAllActions();
  // The node's one per-step function; a new one replaces the old, and null removes it.
  void setUpdate(std::function<void()> update);
  // Holds this node's own actions and update, not its children's.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }

  // Input and events, heard while the node is running.

  void setTouchListener(TouchListener listener);
  // Only the front-most shown node that has a handler hears the back key.
  void onBackKey(std::function<void()> handler);
  void listen(std::string_view eventName, std::function<void(const Event&)> handler);

 protected:
  // Called after the children's, when the node joins the running scene and when it leaves it.
  virtual void onEnter() {}
  virtual void onExit() {}
  // Draws the node's own picture, in its own coordinates.
  virtual void draw(DrawList& /*list*/, const Brush& /*brush*/) const {}

 private:
  friend class Stage;
  friend class TouchRouter;
  template <class T>
  friend class Handle;
  struct Behaviour;

  Behaviour& behaviour();
  std::shared_ptr<const bool> presence();
  std::shared_ptr<const TouchListener> touchListener() const;
  std::function<void()> backKeyHandler() const;

  void adopt(std::unique_ptr<Node> child, int z, int tag);
  void enter();
  void leave();
  void markRemoved();
  void runExitHandlers();
  void markUntidy();
  void tidy();
  void collectBusy(std::vector<Node*>& busy);
  void runUpdate();
  void runActions();
  void drawTree(DrawList& list, const Brush& parentBrush) const;

  Stage& stage_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;  // Removed ones stay here until `tidy`.
  std::unique_ptr<Behaviour> behaviour_;         // Most nodes only stand and are drawn; they have none.
  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Vec2 up_{0, 1};  // The rotation's sine and cosine.
  Size size_;
  float rotation_ = 0;
  Color tint_;
  int z_ = 0;
  int tag_ = kNoTag;
  int childCount_ = 0;
  bool visible_ = true;
  bool clipsChildren_ = false;
  bool running_ = false;
  bool removed_ = false;
  bool paused_ = false;
  bool untidy_ = false;  // Here or further down, children are removed or out of order.
};

// A weak reference to a node. It is empty from the moment the node, or an ancestor of it, is removed.
template <class T = Node>
class Handle {
 public:
  Handle() = default;
  Handle(T& node) : node_(&node), present_(node.presence()) {}

  T* get() const { return present_ && *present_ ? node_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Removes the node if it is still there.
  void remove() const {
    if (T* node = get()) node->removeFromParent();
  }

 private:
  T* node_ = nullptr;
  std::shared_ptr<const bool> present_;
};

// Asks the processor for a node that a walk over `nodes`, now at `index`, will reach shortly. Thousands of
// bullets do not fit its cache, and waiting for each would cost more than the work on it.
[[gnu::always_inline]] inline void fetchAhead(const std::vector<std::unique_ptr<Node>>& nodes,
                                              std::size_t index) {
  constexpr std::size_t kLead = 12;
  constexpr std::size_t kCacheLine = 64;
  constexpr std::size_t kLines = 4;
  if (index + kLead >= nodes.size()) return;
  const auto* bytes = reinterpret_cast<const char*>(nodes[index + kLead].get());
#pragma GCC unroll 4
  for (std::size_t line = 0; line < kLines; ++line) __builtin_prefetch(bytes + line * kCacheLine);
}

template <class T>
class ChildRange {
  using Children = std::vector<std::unique_ptr<Node>>;

 public:
  class Iterator {
   public:
    explicit Iterator(const Children& children) : children_(&children) { skipRemoved(); }
    T& operator*() const { return static_cast<T&>(*(*children_)[index_]); }
    Iterator& operator++() {
      fetchAhead(*children_, index_++);
      skipRemoved();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return index_ >= children_->size(); }

   private:
    void skipRemoved() {
      while (index_ < children_->size() && (*children_)[index_]->isRemoved()) ++index_;
    }

    const Children* children_;
    std::size_t index_ = 0;
  };

  explicit ChildRange(const Children& children) : children_(children) {}
  Iterator begin() const { return Iterator(children_); }
  std::default_sentinel_t end() const { return {}; }

 private:
  const Children& children_;
};

}  // namespace engine
