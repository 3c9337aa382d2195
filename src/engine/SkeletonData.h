// A skeletal animation as its file describes it (docs/resources.md): bones, and movements that pose them.
#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/DrawList.h"

namespace engine {

class Resources;

struct SkeletonData {
  // What a movement can change of a bone.
  enum Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity, Display, ChannelCount };
  using BonePose = std::array<float, ChannelCount>;

  enum class Ease { Smooth, Linear, In, Out, Jump };

  struct Key {
    float seconds = 0;
    float value = 0;
    Ease ease = Ease::Smooth;
  };
  using Curve = std::vector<Key>;  // Never empty; in order of time.

  struct Bone {
    std::string name;
    std::optional<std::size_t> parent;
    std::vector<FrameRef> displays;
    Blend blend = Blend::Alpha;
  };

  struct Movement {
    std::string name;
    float seconds = 0;
    bool loops = false;
    std::vector<std::array<Curve, ChannelCount>> curves;  // For each bone.

    BonePose poseOf(std::size_t bone, float atSeconds) const;
  };

  // Adds the skeleton's sheet. Throws when the description is malformed.
  static SkeletonData read(const nlohmann::json& source, Resources& resources);

  std::optional<std::size_t> findBone(std::string_view name) const;

  Size size;
  std::vector<Bone> bones;          // In drawing order.
  std::vector<Movement> movements;  // Never empty.
};

}  // namespace engine
