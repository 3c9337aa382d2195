/*
 * Builds enemy fire in two steps. The chained Gun methods fill in a launcher template at plain
 * strength and note the gun's place in its attack; Armament::launchers() then sets the attacks one
 * after another and has each gun write its final Launcher, scaled by Firepower. The templates are
 * left unchanged, so one armament can be written out at several strengths.
 */
#include "app/tables/datas/BulletPattern.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Geometry.h"

namespace zenith::datas {
namespace {

// Rings and fans start this far out from the muzzle.
constexpr float kMuzzleRadius = 16;
// A launcher spends this long changing state: before its first shot, and between two bursts.
constexpr int kLauncherLag = 2;
constexpr float kWobbleDegreesPerTick = 5;

int divided(int ticks, double divisor) { return static_cast<int>(std::lround(ticks / divisor)); }

// The pattern must hold at least one gun, as std::ranges::max needs an element.
int lastShotTick(const Pattern& pattern) {
  return std::ranges::max(pattern, {}, &Gun::lastShotTick).lastShotTick();
}

}  // namespace

Gun::Gun(Shot shot, float speed)
    : launcher_{.angle = kDown,
                .bulletType = {.texture = shot.texture,
                               .quantity = shot.frames,
                               .initRate = speed,
                               .rate = speed,
                               .attack = shot.weight}} {}

Gun& Gun::aimed() {
  launcher_.isLock = true;
  return *this;
}

Gun& Gun::heading(float degrees) {
  launcher_.angle = degrees;
  return *this;
}

Gun& Gun::from(float x, float y) {
  launcher_.x += x;
  launcher_.y += y;
  return *this;
}

Gun& Gun::column(int bullets, float gap) {
  launcher_.bulletQueue = {.shape = FormationShape::LineAlong, .quantity = bullets, .interval = gap};
  return *this;
}

Gun& Gun::row(int bullets, float gap) {
  launcher_.bulletQueue = {.shape = FormationShape::LineAcross, .quantity = bullets, .interval = gap};
  return *this;
}

// Replaces the whole formation, as column, row, ring and cloud do, so the last of them called
// wins.
Gun& Gun::fan(int rays, float degrees) {
  launcher_.bulletQueue = {.shape = FormationShape::Fan,
                           .quantity = rays,
                           .interval = kMuzzleRadius,
                           .angle = degrees,
                           .radius = kMuzzleRadius};
  launcher_.isDisperse = true;
  return *this;
}

Gun& Gun::ring(int bullets) {
  launcher_.bulletQueue = {.shape = FormationShape::Circle,
                           .quantity = bullets,
                           .distance = -kMuzzleRadius,
                           .radius = kMuzzleRadius};
  launcher_.isDisperse = true;
  return *this;
}

Gun& Gun::cloud(int bullets, float radius) {
  launcher_.bulletQueue = {.shape = FormationShape::Scatter, .quantity = bullets, .radius = radius};
  return *this;
}

Gun& Gun::splitAfter(int ticks) {
  launcher_.isDisperse = true;
  launcher_.disperseDelay = ticks;
  return *this;
}

// Works from the speed given to the constructor: a gun of speed 2 with reach(6, 20) gains 0.2 a
// tick. The ticks must not be 0.
Gun& Gun::reach(float speed, int ticks) {
  BulletType& bullet = launcher_.bulletType;
  bullet.rate = speed;
  bullet.acc = (speed - bullet.initRate) / static_cast<float>(ticks);
  return *this;
}

Gun& Gun::linger(int ticks) {
  launcher_.bulletType.delay = ticks;
  return *this;
}

Gun& Gun::weave(float offset) {
  launcher_.bulletType.bulletTrace = BulletTrace{.rateX = offset * engine::toRadians(kWobbleDegreesPerTick)};
  return *this;
}

Gun& Gun::homing() {
  launcher_.bulletType.isSeek = true;
  return *this;
}

Gun& Gun::startAt(int tick) {
  start_ = tick;
  return *this;
}

Gun& Gun::repeat(int shots, int gap) {
  shots_ = shots;
  gap_ = gap;
  return *this;
}

Gun& Gun::planted() {
  launcher_.shootWait = true;
  return *this;
}

// Angles reflect about the vertical, so 150 becomes 210 while straight down stays 180. The weave
// flips too, or both sides would swing the same way.
Gun Gun::mirrored() const {
  Gun twin = *this;
  twin.launcher_.x = -launcher_.x;
  twin.launcher_.angle = 360 - launcher_.angle;
  if (auto& trace = twin.launcher_.bulletType.bulletTrace) trace->rateX = -trace->rateX;
  return twin;
}

Launcher Gun::launcher(int opening, int cycle, const Firepower& firepower) const {
  Launcher result = launcher_;
  result.shootFirstTime = opening + start_ - kLauncherLag;
  result.shootFrequence = gap_ - 1;
  // The lag is taken off the wait so that rounds stay in step. With three shots 10 ticks apart and
  // a cycle of 100, the wait is 78: 20 for the burst, 78 and the lag of 2 make 100.
  result.burst =
      Burst{.shootQuantity = shots_, .shootResumeTime = cycle - (shots_ - 1) * gap_ - kLauncherLag};
  result.disperseDelay = divided(result.disperseDelay, firepower.bulletSpeed);

  const auto speed = static_cast<float>(firepower.bulletSpeed);
  BulletType& bullet = result.bulletType;
  bullet.initRate *= speed;
  bullet.rate *= speed;
  // Acceleration takes the square to keep the path's shape. At double speed, 2 to 6 over 20 ticks
  // becomes 4 to 12 over 10, and both cover 80 points.
  bullet.acc *= speed * speed;
  bullet.attack = std::round(bullet.attack * firepower.hit);
  return result;
}

Pattern operator+(Pattern first, const Pattern& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Pattern firedFrom(float x, float y, Pattern pattern) {
  for (Gun& gun : pattern) gun.from(x, y);
  return pattern;
}

Pattern paired(float x, float y, const Pattern& pattern) {
  Pattern both;
  for (const Gun& gun : firedFrom(x, y, pattern)) {
    both.push_back(gun);
    both.push_back(gun.mirrored());
  }
  return both;
}

// Every launcher needs the full cycle, so it is summed first. Last shots at 20 and 40 with a rest
// of 60 give a cycle of 180; with an opening of 30 the attacks start at 30 and 110, and the first
// returns at 210.
std::vector<Launcher> Armament::launchers(const Firepower& firepower) const {
  const int rest = divided(pause, firepower.tempo);
  int cycle = 0;
  for (const Pattern& attack : attacks) cycle += lastShotTick(attack) + rest;

  std::vector<Launcher> result;
  int start = opening;
  for (const Pattern& attack : attacks) {
    for (const Gun& gun : attack) result.push_back(gun.launcher(start, cycle, firepower));
    start += lastShotTick(attack) + rest;
  }
  return result;
}

}  // namespace zenith::datas
