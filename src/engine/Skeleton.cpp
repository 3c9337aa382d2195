/*
 * Plays baked movements on a tree of bones. The constructor makes one `Bone` for each in the data,
 * at the same index, and takes the first movement's opening pose. `play` installs `advance` as the
 * update, which counts steps and has `pose` overwrite the bones' poses; `draw` derives place and
 * opacity from these by walking up the parents. Without data there are no bones and `play` does
 * nothing.
 */
#include "engine/Skeleton.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Stage.h"
#include "engine/Time.h"

namespace engine {

using Channel = SkeletonData::Channel;

const Frame* Skeleton::Bone::display() const {
  // The channel is a float whose fraction is cut off: 1.9 shows display 1. An index outside the
  // list shows nothing.
  const float index = pose_[Channel::Display];
  if (index < 0 || index >= static_cast<float>(data_->displays.size())) return nullptr;
  return data_->displays[static_cast<std::size_t>(index)].get();
}

Transform Skeleton::Bone::toSkeleton() const {
  const Transform outer = data_->parent ? skeleton_->bones_[*data_->parent].toSkeleton() : Transform{};
  // Under a mirrored parent an extra 30 is applied as -30, so it still turns the same way in the
  // skeleton.
  const float extra = outer.determinant() < 0 ? -extraRotation_ : extraRotation_;  // A mirror reverses turns.
  return outer * Transform::from({pose_[Channel::X], pose_[Channel::Y]}, pose_[Channel::Rotation] + extra,
                                 {pose_[Channel::ScaleX], pose_[Channel::ScaleY]});
}

float Skeleton::Bone::opacity() const {
  const float own = std::clamp(pose_[Channel::Opacity] / 255, 0.f, 1.f);
  return data_->parent ? own * skeleton_->bones_[*data_->parent].opacity() : own;
}

Vec2 Skeleton::Bone::worldPosition() const { return skeleton_->toWorld().apply(toSkeleton().origin); }

Skeleton::Skeleton(Stage& stage, std::string_view path)
    : Node(stage), path_(path), data_(stage.resources().skeleton(path)) {
  if (!data_) return;
  for (const SkeletonData::Bone& bone : data_->bones) bones_.push_back({*this, bone});
  // Counts on the data having at least one movement.
  pose(data_->movements.front(), 0);
}

void Skeleton::play(std::size_t movementIndex) {
  if (!data_) return;
  if (movementIndex >= data_->movements.size()) {
    return stage().resources().reportFault(fmt::format("{} has no movement {}", path_, movementIndex));
  }
  const SkeletonData::Movement& movement = data_->movements[movementIndex];
  pose(movement, 0);
  setUpdate([this, &movement] { advance(movement); });
}

void Skeleton::advance(const SkeletonData::Movement& movement) {
  const double length = toSteps(movement.seconds);
  const double steps = elapsedSteps_ + 1;
  // With a length of 30 steps, step 30 of a loop wraps to 0; otherwise it shows the end pose and
  // finishes.
  pose(movement, movement.loops ? std::fmod(steps, length) : steps);
  if (movement.loops || steps < length) return;
  // Cleared before the handler runs, since the handler may call `play`, whose new update must
  // stay. The handler is copied because it may replace `completed_` while running.
  setUpdate(nullptr);
  if (const auto completed = completed_) completed(movement.name);
}

void Skeleton::pose(const SkeletonData::Movement& movement, double steps) {
  elapsedSteps_ = steps;
  const auto seconds = static_cast<float>(steps / kStepsPerSecond);
  for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].pose_ = movement.poseOf(i, seconds);
}

Skeleton::Bone* Skeleton::bone(std::string_view name) {
  if (const auto index = data_ ? data_->findBone(name) : std::nullopt) return &bones_[*index];
  stage().resources().reportFault(fmt::format("{} has no bone {}", path_, name));
  return nullptr;
}

void Skeleton::draw(DrawList& list, const Brush& brush) const {
  for (const Bone& bone : bones_) {
    const Frame* frame = bone.display();
    if (!frame) continue;
    const Color fading{.a = static_cast<std::uint8_t>(255 * bone.opacity())};
    list.addFrame({brush.transform * bone.toSkeleton(), brush.color * fading, bone.data_->blend},
                  {-frame->pivot.x, -frame->pivot.y, frame->size.width, frame->size.height}, *frame);
  }
}

}  // namespace engine
