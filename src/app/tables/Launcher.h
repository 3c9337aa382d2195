// A bullet emitter, as the fighter's and the enemies' tables describe it. Lengths are points, times are ticks
// and angles are degrees clockwise from straight up. The firing state belongs to whoever fires it.
#pragma once

#include <optional>
#include <string_view>

namespace zenith {

enum class FormationShape {
  LineAlong = 1,  // `quantity` bullets `interval` apart on the heading, the first at the origin.
  LineAcross,     // `quantity` bullets `interval` apart across the heading, centred on the origin.
  Fan,            // `quantity` rays over `angle`, each with a bullet every `interval` out to `radius`.
  Circle,         // `quantity` bullets on a circle of `radius` whose centre is `radius` ahead of the origin.
  Scatter,        // `quantity` bullets at random inside that circle.
};

// The formation that one shot lays down.
struct BulletQueue {
  FormationShape shape = FormationShape::LineAlong;
  int quantity = 1;
  float interval = 0;
  float distance = 0;  // From the muzzle to the formation's origin, along the heading.
  float angle = 0;
  float radius = 0;

  constexpr int bulletsOnRay() const { return interval > 0 ? static_cast<int>(radius / interval) : 0; }
  constexpr int bulletCount() const {
    return shape == FormationShape::Fan ? quantity * bulletsOnRay() : quantity;
  }
};

// A wobble: each tick the bullet also moves by (rateX sin t, rateY cos t), t growing by 5 degrees a tick.
struct BulletTrace {
  float rateX = 0;
  float rateY = 0;
};

// What a hit does to a bullet.
enum class BulletHp { Bursts = -1, Pierces = -2 };

struct BulletType {
  std::string_view texture;     // The frame TEXTURE.png, or with `quantity` TEXTURE_1.png and on.
  std::optional<int> quantity;  // Frames of its animation; none for a still picture.
  float scaleX = 1;
  float scaleY = 1;
  float initRate = 0;  // Points a tick when it starts to move.
  float rate = 0;      // The speed at which `acc` stops acting.
  float acc = 0;
  double attack = 0;  // The fighter replaces it with its own damage; an enemy multiplies it.
  BulletHp hp = BulletHp::Bursts;
  int delay = 0;  // Ticks that it waits where it was placed.
  bool isSeek = false;
  std::optional<BulletTrace> bulletTrace;
};

struct Burst {
  int shootQuantity = 1;    // Shots in a burst.
  int shootResumeTime = 0;  // From a burst's last shot to the next one's first there are two ticks more.
};

struct Launcher {
  int id = 0;
  float x = 0;  // The muzzle's offset from the owner.
  float y = 0;
  float angle = 0;
  bool isLock = false;      // Aims at the owner's target, when there is one, in place of `angle`.
  std::optional<int> time;  // The tick counter's start value where it is not `shootFrequence`.
  int shootFirstTime = 0;   // Extra wait before the first shot.
  int shootFrequence = 0;   // Idle ticks between two shots, so the period is one more.
  std::optional<Burst> burst;
  bool shootWait = false;  // The owner stands still during a burst.
  BulletQueue bulletQueue;
  bool isDisperse = false;    // Bullets of a fan, circle or scatter turn to the angle they were placed at...
  int disperseDelay = 0;      // ...this long after they start to move. It also delays homing.
  bool isEfficacy = false;    // Reserved: it has no effect on firing.
  double bulletQuantity = 0;  // Fighter only: the bullets a second that a level's attack is shared among.
  BulletType bulletType;

  constexpr int startTime() const { return time.value_or(shootFrequence); }

  // What it really fires in the long run.
  constexpr double bulletsPerSecond() const {
    const int shots = burst ? burst->shootQuantity : 1;
    const int lastGap = burst ? burst->shootResumeTime + 2 : shootFrequence + 1;
    return 60.0 * shots * bulletQueue.bulletCount() / ((shots - 1) * (shootFrequence + 1) + lastGap);
  }
};

}  // namespace zenith
