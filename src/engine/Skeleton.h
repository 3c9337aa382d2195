// A node that plays a skeletal animation around its position. It uses its own per-step update.
#pragma once

#include "engine/Node.h"
#include "engine/SkeletonData.h"

namespace engine {

class Skeleton : public Node {
 public:
  class Bone {
   public:
    // Turns the bone and its children clockwise, on top of the movement.
    void setExtraRotation(float degrees) { extraRotation_ = degrees; }
    float extraRotation() const { return extraRotation_; }
    // Whether the movement shows one of the bone's displays just now.
    bool isShown() const { return display() != nullptr; }
    Vec2 worldPosition() const;

   private:
    friend class Skeleton;
    Bone(const Skeleton& skeleton, const SkeletonData::Bone& data) : skeleton_(&skeleton), data_(&data) {}
    const Frame* display() const;
    Transform toSkeleton() const;
    float opacity() const;  // From 0 to 1, with the ancestors'.

    const Skeleton* skeleton_;
    const SkeletonData::Bone* data_;
    SkeletonData::BonePose pose_{};
    float extraRotation_ = 0;
  };

  // A skeleton that cannot be loaded shows nothing and plays nothing.
  Skeleton(Stage& stage, std::string_view path);

  // The nominal size of what it shows.
  Size extent() const { return data_ ? data_->size : Size{}; }
  void play(std::size_t movementIndex);
  // Called with the name of a movement that has ended; looping ones never do.
  void onMovementComplete(std::function<void(std::string_view)> handler) { completed_ = std::move(handler); }
  // Null, and a resource fault, when there is none. A bone lasts as long as its skeleton.
  Bone* bone(std::string_view name);

 protected:
  void draw(DrawList& list, const Brush& brush) const override;

 private:
  void advance(const SkeletonData::Movement& movement);
  void pose(const SkeletonData::Movement& movement, double steps);

  std::string path_;
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  double elapsedSteps_ = 0;
  std::function<void(std::string_view)> completed_;
};

}  // namespace engine
