/*
 * Turns a skeleton's JSON description into bones and movements, and works out the pose of a bone
 * at a given time. `Reader` takes the bones first, then links their parents, then builds each
 * movement with one curve for each channel of each bone. Tracks fill some of these curves and the
 * rest glide between two poses, so `poseOf` can sample them without checking for gaps. A bone is
 * known by its index, which `bones`, `restPose_`, each pose and each movement's `curves` share.
 */
#include "engine/SkeletonData.h"

#include <algorithm>
#include <sstream>

#include "engine/Json.h"
#include "engine/Resources.h"

namespace engine {
namespace {

using Channel = SkeletonData::Channel;
using Ease = SkeletonData::Ease;
using Pose = std::vector<SkeletonData::BonePose>;

float eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::Jump: return 0;
  }
  return t;
}

// Needs at least one key, in order of time. The first value also holds before its key, and the
// last one after. `next` is strictly later than `seconds` and `last` is not, so the divisor below
// is above zero even when keys share a time.
float sample(const SkeletonData::Curve& curve, float seconds) {
  const auto next =
      std::find_if(curve.begin(), curve.end(), [&](const auto& key) { return key.seconds > seconds; });
  if (next == curve.begin()) return next->value;
  const auto last = next - 1;
  if (next == curve.end()) return last->value;
  const float progress = (seconds - last->seconds) / (next->seconds - last->seconds);
  return std::lerp(last->value, next->value, eased(next->ease, progress));
}

// Jump has no name here; `completeCurves` gives it to displays.
Ease readEase(const std::string& name) {
  if (name == "smooth") return Ease::Smooth;
  if (name == "linear") return Ease::Linear;
  if (name == "in") return Ease::In;
  if (name == "out") return Ease::Out;
  throw std::runtime_error("unknown ease \"" + name + "\"");
}

// Calls `set(channel, value)` for each channel that the object gives.
template <class Set>
void readChannels(const Json& values, Set set) {
  const auto readPair = [&](const char* name, Channel first, Channel second) {
    if (!values.contains(name)) return;
    const Vec2 pair = readVec2(values.at(name));
    set(first, pair.x);
    set(second, pair.y);
  };
  const auto readOne = [&](const char* name, Channel channel) {
    if (values.contains(name)) set(channel, values.at(name).get<float>());
  };
  readPair("pos", Channel::X, Channel::Y);
  readPair("scale", Channel::ScaleX, Channel::ScaleY);
  readOne("rotation", Channel::Rotation);
  readOne("opacity", Channel::Opacity);
  readOne("display", Channel::Display);
}

class Reader {
 public:
  Reader(const Json& source, Resources& resources) : source_(source), resources_(resources) {}

  SkeletonData read() {
    resources_.addSheet(source_.at("sheet").get<std::string>());
    data_.size = readSize(source_.at("size"));
    for (const Json& bone : source_.at("bones")) readBone(bone);
    // A parent may come later in the list than its child, so linking waits until all bones are
    // read.
    linkParents();
    for (const Json& movement : source_.at("movements")) readMovement(movement);
    if (data_.movements.empty()) throw std::runtime_error("it has no movement");
    return std::move(data_);
  }

 private:
  void readBone(const Json& entry) {
    requireKnownMembers(
        entry, {"name", "parent", "displays", "additive", "pos", "scale", "rotation", "opacity", "display"});
    SkeletonData::Bone bone{.name = entry.at("name"),
                            .blend = entry.value("additive", false) ? Blend::Additive : Blend::Alpha};
    for (const Json& name : memberOrEmpty(entry, "displays")) {
      bone.displays.push_back(resources_.picture(name.get<std::string>()));
    }
    data_.bones.push_back(std::move(bone));
    // In the order of `Channel`: no offset or rotation, scale 1, opacity 255, display 0.
    auto& pose = restPose_.emplace_back(SkeletonData::BonePose{0, 0, 0, 1, 1, 255, 0});
    readChannels(entry, [&](Channel channel, float value) { pose[channel] = value; });
  }

  void linkParents() {
    for (std::size_t bone = 0; bone < data_.bones.size(); ++bone) {
      const Json& entry = source_.at("bones").at(bone);
      if (!entry.contains("parent")) continue;
      data_.bones[bone].parent = boneNamed(entry.at("parent"));
      // A new loop must pass through the bone just linked, so the walk ends there or at a root.
      // With A under B and B under A, A passes while B has no parent yet, and B throws.
      for (auto ancestor = data_.bones[bone].parent; ancestor; ancestor = data_.bones[*ancestor].parent) {
        if (ancestor == bone) throw std::runtime_error(entry.at("name").dump() + " is its own ancestor");
      }
    }
  }

  std::size_t boneNamed(const std::string& name) const {
    if (const auto bone = data_.findBone(name)) return *bone;
    throw std::runtime_error("unknown bone \"" + name + "\"");
  }

  // Calls `visit(bone, value)` for an object whose keys are lists of bone names.
  template <class Visit>
  void forEachBoneEntry(const Json& object, Visit visit) const {
    for (const auto& [names, value] : object.items()) {
      std::istringstream words(names);
      for (std::string name; words >> name;) visit(boneNamed(name), value);
    }
  }

  Pose poseNamed(const std::string& name) const {
    // Channels that the pose leaves out keep their rest values.
    Pose pose = restPose_;
    if (name.empty()) return pose;
    forEachBoneEntry(source_.at("poses").at(name), [&](std::size_t bone, const Json& values) {
      requireKnownMembers(values, {"pos", "scale", "rotation", "opacity", "display"});
      readChannels(values, [&](Channel channel, float value) { pose[bone][channel] = value; });
    });
    return pose;
  }

  void readMovement(const Json& entry) {
    requireKnownMembers(entry, {"name", "seconds", "loop", "pose", "from", "tracks"});
    SkeletonData::Movement movement{
        .name = entry.at("name"), .seconds = entry.at("seconds"), .loops = entry.value("loop", false)};
    if (movement.seconds <= 0) throw std::runtime_error("\"" + movement.name + "\" takes no time");
    movement.curves.resize(data_.bones.size());

    forEachBoneEntry(memberOrEmpty(entry, "tracks"), [&](std::size_t bone, const Json& keys) {
      for (const Json& key : keys) {
        requireKnownMembers(key, {"at", "ease", "pos", "scale", "rotation", "opacity", "display"});
        readChannels(key, [&](Channel channel, float value) {
          // One key with `pos` and `opacity` becomes three, in X, Y and Opacity, with the same
          // time and ease.
          movement.curves[bone][channel].push_back(
              {key.at("at"), value, readEase(key.value("ease", "smooth"))});
        });
      }
    });
    const std::string pose = entry.value("pose", "");
    // Without `from` both poses are the same, so channels without a track hold still.
    completeCurves(movement, poseNamed(entry.value("from", pose)), poseNamed(pose));
    data_.movements.push_back(std::move(movement));
  }

  // Channels without a track glide from one pose to the other.
  static void completeCurves(SkeletonData::Movement& movement, const Pose& from, const Pose& to) {
    for (std::size_t bone = 0; bone < movement.curves.size(); ++bone) {
      for (std::size_t channel = 0; channel < Channel::ChannelCount; ++channel) {
        auto& curve = movement.curves[bone][channel];
        if (curve.empty()) curve = {{0, from[bone][channel]}, {movement.seconds, to[bone][channel]}};
        // Stable, so that keys of the same time keep the file's order. `sample` uses the last of
        // them from that moment on, which makes a sudden change.
        std::stable_sort(curve.begin(), curve.end(), [](auto& a, auto& b) { return a.seconds < b.seconds; });
      }
      // A display is an index and must not be blended: from 0 to 3 it would pass through 1 and 2.
      // This replaces the ease that the file gives.
      for (auto& key : movement.curves[bone][Channel::Display]) key.ease = Ease::Jump;
    }
  }

  const Json& source_;
  Resources& resources_;
  SkeletonData data_;
  Pose restPose_;
};

}  // namespace

SkeletonData SkeletonData::read(const Json& source, Resources& resources) {
  return Reader(source, resources).read();
}

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const {
  const auto bone =
      std::find_if(bones.begin(), bones.end(), [&](const Bone& each) { return each.name == name; });
  if (bone == bones.end()) return std::nullopt;
  return bone - bones.begin();
}

// A time outside the keys gets the nearest key's value; the time of a looping movement is not
// wrapped here.
SkeletonData::BonePose SkeletonData::Movement::poseOf(std::size_t bone, float atSeconds) const {
  BonePose pose{};
  for (std::size_t channel = 0; channel < ChannelCount; ++channel) {
    pose[channel] = sample(curves[bone][channel], atSeconds);
  }
  return pose;
}

}  // namespace engine
