#include "soak/Monkey.h"

#include <algorithm>

#include "soak/WayToBattle.h"

namespace zenith::soak {
namespace {

// The shares of its actions. The rest are taps anywhere.
struct Habits {
  double backKey;
  double drag;
  double control;
};
constexpr Habits kInMenus{.backKey = 0.03, .drag = 0.1, .control = 0.8};
// The back key and the pause button lead out of a battle, and some battles should reach their end.
constexpr Habits kInFlight{.backKey = 0.0003, .drag = 0.98, .control = 0.015};

// From frantic, which falls within animations and fades, to patient, which sees their ends.
constexpr std::array kLongestRests{4, 30, 30, 90};
constexpr double kChangeOfMood = 0.03;
constexpr double kPurposefulMoods = 0.2;
constexpr double kBothFingers = 0.15;

// The widget's own name with that of its layout.
std::string keyOf(const Control& control) {
  if (!control.widget) return {};
  const ui::Widget* root = control.widget;
  while (const auto* parent = dynamic_cast<const ui::Widget*>(root->parent())) root = parent;
  return root->name() + "/" + control.widget->name();
}

}  // namespace

void Monkey::step() {
  if (rest_-- == 0) {
    act();
    if (chance(kBothFingers)) act();
    if (chance(kChangeOfMood)) changeMood();
    rest_ = random_.between(0, longestRest_);
  }
  moveFingers();
  game_.step();
  restartIfQuit();
}

void Monkey::liftFingers() {
  for (int finger = 0; finger < std::ssize(fingers_); ++finger) lift(finger);
  restartIfQuit();
}

void Monkey::restartIfQuit() {
  if (game_.device.host.hasQuit) game_.restart();
}

void Monkey::changeMood() {
  longestRest_ = kLongestRests.at(random_.between(0, kLongestRests.size() - 1));
  seeksBattle_ = chance(kPurposefulMoods);
}

void Monkey::act() {
  if (seeksBattle_ && chance(0.7)) {
    if (const auto point = tapTowardBattle(game_)) return press(*point);
  }
  const Habits& habits = isInFlight(game_) ? kInFlight : kInMenus;
  double draw = random_.fraction();
  if ((draw -= habits.backKey) < 0) return game_.back();
  if ((draw -= habits.drag) < 0) return drag(anywhere());
  const std::vector<Control> controls = controlsInReach(game_);
  press(draw < habits.control && !controls.empty() ? chooseControl(controls) : anywhere());
}

void Monkey::press(Vec2 point) {
  putDown({.position = point, .stepsLeft = random_.between(0, chance(0.1) ? 60 : 5)});
}

void Monkey::drag(Vec2 from) {
  const int steps = random_.between(2, 40);
  putDown({.position = from, .motion = (anywhere() - from) / static_cast<float>(steps), .stepsLeft = steps});
}

void Monkey::putDown(const Stroke& stroke) {
  const int finger = fingers_[0] ? 1 : 0;
  lift(finger);
  fingers_.at(finger) = stroke;
  game_.stage().touchDown({finger, stroke.position});
}

void Monkey::moveFingers() {
  for (int finger = 0; finger < std::ssize(fingers_); ++finger) {
    std::optional<Stroke>& stroke = fingers_.at(finger);
    if (!stroke) continue;
    if (stroke->stepsLeft-- == 0) {
      lift(finger);
    } else if (stroke->motion != Vec2{}) {
      stroke->position += stroke->motion;
      game_.stage().touchMove({finger, stroke->position});
    }
  }
}

void Monkey::lift(int finger) {
  if (const auto stroke = std::exchange(fingers_.at(finger), std::nullopt)) {
    game_.stage().touchUp({finger, stroke->position});
  }
}

// The less worn of two, or the top bar and the close buttons would keep it out of the deeper screens.
Vec2 Monkey::chooseControl(const std::vector<Control>& controls) {
  const auto any = [&] { return controls[random_.between(0, static_cast<int>(controls.size()) - 1)]; };
  const Control first = any();
  const Control second = any();
  const Control& chosen =
      std::ranges::min(first, second, {}, [this](const Control& each) { return timesChosen_[keyOf(each)]; });
  ++timesChosen_[keyOf(chosen)];
  return chosen.point;
}

Vec2 Monkey::anywhere() {
  const Size screen = game_.stage().visibleSize();
  return {static_cast<float>(random_.fraction()) * screen.width,
          static_cast<float>(random_.fraction()) * screen.height};
}

}  // namespace zenith::soak
