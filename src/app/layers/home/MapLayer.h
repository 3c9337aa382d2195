// The world map, the page on which the player chooses a level. It shows the profile as it stood when the page
// was built; only the animation that opens a new level changes it afterwards.
#pragma once

#include "app/layers/common/Layer.h"
#include "app/rules/MapProgress.h"
#include "app/rules/ParallaxScroll.h"

namespace zenith {

class MapNode;

class MapLayer : public Layer {
 public:
  explicit MapLayer(MyApp& app);

 private:
  void onEnter() override;

  void loadSheets() const;
  std::unique_ptr<Node> newBtn();
  void addRoads(Node& layer) const;
  void showCurrentLevel(Node& layer, MapNode& node);
  void playUnlock(Node& layer, MapNode& node);
  void finishUnlock(MapNode& node);
  void newMenu();

  void listenForDrag();
  void placeLayers();

  void choose(int level);
  std::unique_ptr<Node> newPopup(int level) const;
  void showGuide();

  const rules::MapProgress progress_;
  const std::optional<int> taughtLevel_;  // The one that the tutorial points at.
  rules::ParallaxScroll scroll_;
  std::array<Node*, 3> layers_{};  // By depth.
  Handle<> backButton_;
  Handle<> highlight_;
  Handle<> popup_;  // A briefing, or the condition of a locked level.
};

inline std::unique_ptr<Node> newMapLayer(MyApp& app) { return std::make_unique<MapLayer>(app); }

}  // namespace zenith
