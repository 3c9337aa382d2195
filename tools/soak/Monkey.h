// Random play with two fingers and the back key, mostly on live controls. One seed gives one sequence.
#pragma once

#include <array>
#include <map>

#include "soak/Controls.h"

namespace zenith::soak {

class Monkey {
 public:
  Monkey(Game& game, std::uint32_t seed) : game_(game), random_(seed) {}

  // Acts, and steps the game. A game that has quit is started again.
  void step();
  void liftFingers();

 private:
  // A finger on its way. Without motion it is a press, which may be held while the other finger acts.
  struct Stroke {
    Vec2 position;
    Vec2 motion;  // Points a step.
    int stepsLeft = 0;
  };

  void restartIfQuit();
  void changeMood();
  void act();
  void press(Vec2 point);
  void drag(Vec2 from);
  void putDown(const Stroke& stroke);
  void moveFingers();
  void lift(int finger);
  Vec2 chooseControl(const std::vector<Control>& controls);
  Vec2 anywhere();
  bool chance(double share) { return random_.fraction() < share; }

  Game& game_;
  engine::Random random_;
  std::array<std::optional<Stroke>, 2> fingers_;
  std::map<std::string, int> timesChosen_;
  int longestRest_ = 30;      // Steps between two actions, in its present mood.
  bool seeksBattle_ = false;  // Chance alone seldom leads through the map and a briefing.
  int rest_ = 0;
};

}  // namespace zenith::soak
