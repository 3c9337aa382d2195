// One level on the world map, named "level_" and its number. It starts dim and deaf to touches.
#pragma once

#include "app/MyApp.h"
#include "engine/ui/Image.h"

namespace zenith {

class MapNode : public ui::Image {
 public:
  MapNode(MyApp& app, int level, bool isBoss);

  void showCleared(int stars);
  void showLocked();
  // Lit and marked as the level to play.
  void showCurrent();
  // The flash with which a level opens.
  void playBurst(std::function<void()> done);

  // A tap chooses the node. The touch is shared with the map, and is no tap once it has become a drag.
  void onChosen(std::function<void()> handler);
  // From now on a finger that goes down on the node's core chooses it at once, and does not move the map.
  void chooseOnPress() { choosesOnPress_ = true; }

 private:
  void showPicture(std::string_view picture);
  void showLit();
  Sprite& addDecoration(std::string_view picture, Vec2 fromCentre, int z);
  Sprite& addGlow(std::string_view picture, Vec2 fromCentre);
  engine::Claim fingerDown(Vec2 point);
  void fingerMoved(Vec2 point);
  void fingerLifted();

  MyApp& app_;
  const int level_;
  const bool isBoss_;
  std::function<void()> chosenHandler_;
  bool choosesOnPress_ = false;
  bool isTouched_ = false;
  std::optional<Vec2> tapStart_;  // While the touch is still a tap.
};

}  // namespace zenith
