#include "pilot/Course.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zenith::pilot {
namespace {

constexpr float kCoreRadius = 19;  // Between the side and the corner of the fighter's square core.
constexpr float kBerth = 26;       // The room that the pilot likes to leave beyond that.
constexpr float kEdge = 40;        // The fighter goes no nearer to the screen's edge.
constexpr float kHomeHeight = 190;
constexpr float kOwnBulletSpeed = 20;
constexpr float kBeamSafeTicks = 80;  // Of its two seconds' glow, in which its column may be crossed.

// A bullet that weaves or turns is given more room.
constexpr float kDoubtPerSwerve = 200;
constexpr float kMostDoubt = 36;

// Costs are in hits.
constexpr float kNearMissCost = 0.3f;
constexpr float kBeamCost = 4;
constexpr float kCostPerPointAstray = 0.0007f;
constexpr float kCorneredCost = 0.8f;

constexpr int kHeadings = 12;
constexpr std::array kDashLengths{16.f, 40.f, 85.f, 160.f};

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// In the upper half it could be cut off behind a rank of ships, where it hits nothing.
Vec2 withinReach(Vec2 point, Size screen) {
  return {std::clamp(point.x, kEdge, screen.width - kEdge), std::clamp(point.y, kEdge, screen.height / 2)};
}

// Off by up to that share of its length, in any direction.
Vec2 blurred(Vec2 vector, float share, engine::Random& random) {
  const Vec2 direction = engine::along(static_cast<float>(360 * random.fraction()));
  return vector + direction * (vector.length() * share * static_cast<float>(random.fraction()));
}

// A flight in a straight line, and a wait at its end.
struct Dash {
  Dash(Vec2 from, Vec2 to, float speed)
      : from(from), to(to), ticks(std::max(1.f, distance(from, to) / speed)), motion((to - from) / ticks) {}

  Vec2 at(float tick) const { return tick < ticks ? from + motion * tick : to; }

  Vec2 from;
  Vec2 to;
  float ticks;
  Vec2 motion;
};

struct Approach {
  float distance;
  float tick;
};

// Of a point that is at `offset` at tick 0, to the origin, between two ticks.
Approach nearestApproach(Vec2 offset, Vec2 motion, float first, float last) {
  const float tick = std::clamp(-dot(offset, motion) / (dot(motion, motion) + 1e-6f), first, last);
  return {(offset + motion * tick).length(), tick};
}

// `gap` is the room left between the core and the threat.
float costOfGap(float gap) {
  if (gap >= kBerth) return 0;
  if (gap <= 0) return 1 - gap / 100;
  const float closeness = 1 - gap / kBerth;
  return kNearMissCost * closeness * closeness;
}

float gapTo(Vec2 point, Vec2 centre, Size size) {
  return std::max(std::abs(point.x - centre.x) - size.width / 2,
                  std::abs(point.y - centre.y) - size.height / 2) -
         kCoreRadius;
}

class Navigator {
 public:
  Navigator(const View& view, Vec2 fighter, Size screen, const Skill& skill, engine::Random& random)
      : view_(view),
        fighter_(fighter),
        screen_(screen),
        skill_(skill),
        lag_(static_cast<float>(skill.reactionTicks)) {
    const float reach = kDashLengths.back() + kCoreRadius + kBerth;
    for (Sighting bullet : view.bullets) {
      bullet.motion = blurred(bullet.motion, skill.error, random);
      bullet.position = whereIs(bullet);
      if (nearestApproach(bullet.position - fighter, bullet.motion, 0, skill.foresight).distance < reach) {
        nearBullets_.push_back(bullet);
      }
    }
    const auto remoteness = [&](const Sighting& bullet) {
      const Approach approach = nearestApproach(bullet.position - fighter, bullet.motion, 0, skill.foresight);
      return approach.distance + approach.tick;
    };
    std::ranges::stable_sort(nearBullets_, {}, remoteness);
    nearBullets_.resize(std::min(nearBullets_.size(), skill.attention));
  }

  Course choose() const {
    const Vec2 goal = withinReach(chooseGoal(), screen_);
    Course best;
    float leastCost = std::numeric_limits<float>::max();
    const auto consider = [&](Vec2 offset) {
      const Dash dash(fighter_, withinReach(fighter_ + offset, screen_), skill_.speed);
      const float astray = kCostPerPointAstray * distance(dash.to, goal);
      if (astray >= leastCost) return;
      const float danger = dangerOf(dash);
      if (danger + astray >= leastCost) return;
      leastCost = danger + astray;
      best = {dash.to, danger > kCorneredCost};
    };

    const Vec2 toGoal = goal - fighter_;
    consider(toGoal * std::min(1.f, kDashLengths.back() / (toGoal.length() + 1)));
    consider({});
    for (int heading = 0; heading < kHeadings; ++heading) {
      const Vec2 direction = engine::along(360.f * static_cast<float>(heading) / kHeadings);
      for (const float length : kDashLengths) consider(direction * length);
    }
    return best;
  }

 private:
  Vec2 whereIs(const Sighting& thing, float ticksAhead = 0) const {
    return thing.position + thing.motion * (lag_ + ticksAhead);
  }

  // A power-up that has drifted low enough comes first, then a target, then gems.
  Vec2 chooseGoal() const {
    const float ceiling = screen_.height * (view_.enemies.empty() ? 0.7f : 0.5f);
    if (const auto powerUp = nearestBelow(view_.powerUps, ceiling)) return *powerUp;
    if (const auto target = nearestTarget()) return {*target, kHomeHeight};
    if (const auto gem = nearestBelow(view_.gems, screen_.height)) {
      return {gem->x, std::min(gem->y, ceiling / 2)};
    }
    return {screen_.width / 2, kHomeHeight};
  }

  std::optional<Vec2> nearestBelow(const std::vector<Sighting>& things, float ceiling) const {
    std::optional<Vec2> nearest;
    for (const Sighting& thing : things) {
      const Vec2 place = whereIs(thing);
      if (place.y < 0 || place.y > ceiling) continue;
      if (!nearest || distance(place, fighter_) < distance(*nearest, fighter_)) nearest = place;
    }
    return nearest;
  }

  // The column in which the fighter's bullets would meet an enemy, leading it.
  std::optional<float> nearestTarget() const {
    std::optional<float> nearest;
    for (const Sighting& enemy : view_.enemies) {
      const float range = whereIs(enemy).y - fighter_.y;
      const float x = whereIs(enemy, range / kOwnBulletSpeed).x;
      if (range < enemy.size.height || x < 0 || x > screen_.width) continue;
      if (!nearest || std::abs(x - fighter_.x) < std::abs(*nearest - fighter_.x)) nearest = x;
    }
    return nearest;
  }

  float dangerOf(const Dash& dash) const {
    float danger = 0;
    for (const Sighting& bullet : nearBullets_) danger += dangerFromBullet(dash, bullet);
    for (const Sighting& enemy : view_.enemies) danger += dangerFromEnemy(dash, enemy);
    for (const Sighting& beam : view_.beams) danger += dangerFromBeam(dash, beam);
    return danger;
  }

  // What is further off may yet be dodged by the next thought.
  float urgencyAt(float tick) const { return 1 - 0.7f * tick / skill_.foresight; }

  float dangerFromBullet(const Dash& dash, const Sighting& bullet) const {
    const float arrival = std::min(dash.ticks, skill_.foresight);
    const float doubt = std::min(kMostDoubt, bullet.swerve * kDoubtPerSwerve);
    const auto costOf = [this, doubt](Approach approach) {
      return costOfGap(approach.distance - kCoreRadius - doubt) * urgencyAt(approach.tick);
    };
    const float onTheWay = costOf(
        nearestApproach(bullet.position - dash.from, bullet.motion - dash.motion, 1, std::max(1.f, arrival)));
    if (arrival < dash.ticks) return onTheWay;
    return std::max(onTheWay, costOf(nearestApproach(bullet.position - dash.to, bullet.motion, arrival,
                                                     skill_.foresight)));
  }

  float dangerFromEnemy(const Dash& dash, const Sighting& enemy) const {
    constexpr int kSamples = 8;
    float worst = 0;
    for (int sample = 1; sample <= kSamples; ++sample) {
      const float tick = skill_.foresight * static_cast<float>(sample) / kSamples;
      const float gap = gapTo(dash.at(tick), whereIs(enemy, tick), enemy.size);
      worst = std::max(worst, costOfGap(gap - kBerth / 2) * urgencyAt(tick));
    }
    return 2 * worst;
  }

  float dangerFromBeam(const Dash& dash, const Sighting& beam) const {
    const auto sideOf = [&](Vec2 point) { return point.x < beam.position.x; };
    const bool isAboutToFire = static_cast<float>(beam.age) + lag_ > kBeamSafeTicks;
    const bool crosses =
        sideOf(dash.from) != sideOf(dash.to) && gapTo(dash.from, beam.position, beam.size) > 0;
    return kBeamCost * (isAboutToFire && crosses ? 1 : costOfGap(gapTo(dash.to, beam.position, beam.size)));
  }

  const View& view_;
  Vec2 fighter_;
  Size screen_;
  const Skill& skill_;
  float lag_;
  std::vector<Sighting> nearBullets_;  // Where they should be by now.
};

}  // namespace

Course chooseCourse(const View& view, Vec2 fighter, Size screen, const Skill& skill, engine::Random& random) {
  Course course = Navigator(view, fighter, screen, skill, random).choose();
  course.destination =
      withinReach(fighter + blurred(course.destination - fighter, skill.error, random), screen);
  return course;
}

}  // namespace zenith::pilot
