// The scrolling of the world map's three layers, which follow a finger at different speeds and glide on after
// a quick release. An offset is a layer's y: 0 shows the map's foot, and less shows its higher parts.
#pragma once

#include <array>
#include <optional>

namespace zenith::rules {

class ParallaxScroll {
 public:
  enum Depth { Far, Middle, Near };

  // The height on the screen to which the map first brings the node in view.
  static constexpr double kViewHeight = 480;

  // `btnTotalHeight` is the y of the last node, `viewPositionY` that of the node to bring into view.
  ParallaxScroll(double btnTotalHeight, double viewPositionY, double screenHeight);

  // A finger goes down, moves and lifts at these heights of the screen. Going down stops a fling.
  void grab(double y);
  void drag(double y);
  void release(double y);
  // One step of time.
  void step();

  bool isHeld() const { return grabY_.has_value(); }
  double offset(Depth depth) const { return layers_.at(depth).offset; }
  // How much of a layer, from its foot, can ever come into sight.
  double heightInSight(Depth depth) const;

 private:
  struct Layer {
    double factor = 1;  // Of the finger's travel.
    double lowest = 0;
    double offset = 0;
    double grabbedAt = 0;

    void moveTo(double target);
  };

  std::array<Layer, 3> layers_;
  double screenHeight_;
  std::optional<double> grabY_;
  int heldSteps_ = 0;
  double speed_ = 0;  // Of the near layer, in points a step.
};

}  // namespace zenith::rules
