// Where to fly next. The pilot supposes that everything keeps its motion, and weighs a few straight dashes:
// how near each comes to harm, and how near it ends to something to shoot or to collect.
#pragma once

#include "pilot/Eyes.h"
#include "pilot/Skill.h"

namespace zenith::pilot {

struct Course {
  Vec2 destination;
  bool isCornered = false;  // Even this way seems to end in a hit.
};

// `fighter` is where the pilot's own moves since that view have taken the fighter.
Course chooseCourse(const View& view, Vec2 fighter, Size screen, const Skill& skill, engine::Random& random);

}  // namespace zenith::pilot
