// The gate of the treasure hunt and its reveal: the locks are drawn, the halves part, and a wormhole opens
// and gives up the prize. The sound `OPEN_TRANSFORM_EFFECT` is composed to these times.
#pragma once

#include "app/rules/TreasureHunt.h"
#include "display.h"
#include "engine/ui/Widget.h"

namespace zenith {

class TreasureGate {
 public:
  static constexpr float kRevealSeconds = 7.5f;

  // Binds the gate in the page's panel and puts the tap marker at `centre`, where the prize will appear.
  TreasureGate(const Display& display, ui::Widget& panel, Vec2 centre);

  // Plays once; the gate stays open afterwards.
  void reveal(const rules::Prize& prize);

 private:
  enum class Side { Left, Right };

  void openHalf(Side side);
  void openWormhole();
  void showPrize(const rules::Prize& prize);
  void celebrate(int quality);
  // Adds a light in the middle of the gate's opening, behind its halves.
  Sprite& addLight(std::string_view picture, Color color);

  const Display& display_;
  ui::Widget& panel_;
  ui::Widget& beyond_;
  ui::Widget& leftHalf_;
  ui::Widget& rightHalf_;
  Sprite& marker_;
};

}  // namespace zenith
