// The fighter's launchers. Each line of equipment has one way of firing, written as a function of the piece's
// grade and the firepower level. A level's damage is shared among its bullets, so every pattern stays narrow
// enough to land on what is ahead.
#include <stdexcept>

#include "app/tables/Split.h"
#include "app/tables/datas/Arsenal.h"

namespace zenith::datas {
namespace {

using enum FormationShape;
using Volley = std::vector<Launcher>;

// The piece and the firepower level that a volley is for.
struct Tier {
  int grade = 1;  // 1 to 3 along the line.
  int level = 1;  // 1 to 5.

  bool powerful() const { return level == kPowerfulLevel; }
  int byGrade(std::array<int, 3> values) const { return values.at(grade - 1); }
  int byLevel(std::array<int, kPowerfulLevel> values) const { return values.at(level - 1); }
  float grown(float first, float step) const { return first + step * static_cast<float>(level - 1); }
  std::string_view texture(std::array<std::string_view, 3> byGrade, std::string_view powerfulMode) const {
    return powerful() ? powerfulMode : byGrade.at(grade - 1);
  }
};

constexpr double kAttack = 50;  // Only the showcase keeps it.
constexpr float kNose = 40;
constexpr float kTail = -30;  // Further back, a bullet could start below the screen and be lost.

BulletType steady(std::string_view texture, float scaleX, float scaleY, float speed) {
  return {.texture = texture,
          .scaleX = scaleX,
          .scaleY = scaleY,
          .initRate = speed,
          .rate = speed,
          .attack = kAttack};
}

BulletType accelerating(BulletType bullet, float fromSpeed, float acc) {
  bullet.initRate = fromSpeed;
  bullet.acc = acc;
  return bullet;
}

BulletType homing(BulletType bullet, int frames) {
  bullet.quantity = frames;
  bullet.isSeek = true;
  return bullet;
}

BulletQueue abreast(int bullets, float gap) {
  return {.shape = LineAcross, .quantity = bullets, .interval = gap};
}

// One bullet a ray, with this many degrees between neighbours.
BulletQueue fan(int rays, float gap) {
  return {.shape = Fan,
          .quantity = rays,
          .interval = 10,
          .angle = gap * static_cast<float>(rays - 1),
          .radius = 10};
}

Launcher mirrored(Launcher launcher) {
  launcher.x = -launcher.x;
  launcher.angle = -launcher.angle;
  if (auto& trace = launcher.bulletType.bulletTrace) trace->rateX = -trace->rateX;
  return launcher;
}

Volley bothSides(const Launcher& right) { return {mirrored(right), right}; }

// A centre gun between two pairs that lean outward, the outer pair twice as far as the inner.
Volley flanked(const Launcher& centre, const Launcher& inner) {
  Launcher outer = inner;
  outer.x *= 2;
  outer.angle *= 2;
  return {centre, mirrored(inner), inner, mirrored(outer), outer};
}

// Bodies 1 to 3: a rank of parallel bolts, one more with each level.
Volley bolts(Tier tier) {
  const auto texture = tier.texture({"jt11", "jt12", "jt13"}, "jt15");
  return {
      {.y = kNose,
       .shootFrequence = tier.powerful() ? 4 : tier.byGrade({8, 7, 6}),
       .bulletQueue = abreast(tier.byLevel({2, 3, 4, 5, 6}), 16),
       .bulletType = tier.powerful() ? steady(texture, 0.7f, 0.9f, 28) : steady(texture, 0.55f, 0.65f, 20)}};
}

// Bodies 7 to 9: long, fast lances that spread from the nose.
Volley lances(Tier tier) {
  const auto texture = tier.texture({"jt31", "jt32", "jt33"}, "jt35");
  if (!tier.powerful()) {
    return {{.y = kNose,
             .shootFrequence = tier.byGrade({8, 7, 6}),
             .bulletQueue = fan(tier.level + 1, 2.5f),
             .isDisperse = true,
             .bulletType = steady(texture, 0.55f, 0.9f, 26)}};
  }
  return flanked(
      {.y = kNose, .shootFrequence = 4, .bulletType = steady(texture, 1, 1.2f, 30)},
      {.x = 18, .y = 20, .angle = 1, .shootFrequence = 4, .bulletType = steady(texture, 0.6f, 1, 30)});
}

// Bodies 37 to 39: a ragged torrent of flames that gathers speed.
Volley flames(Tier tier) {
  const auto texture = tier.texture({"jt41", "jt42", "jt43"}, "jt45");
  Launcher torrent{.y = 20,
                   .shootFrequence = tier.byGrade({6, 5, 4}),
                   .bulletQueue = {.shape = Scatter,
                                   .quantity = tier.byLevel({1, 2, 3, 4, 4}),
                                   .radius = tier.grown(16, 6)},
                   .bulletType = accelerating(steady(texture, 0.6f, 0.7f, 24), 10, 0.7f)};
  if (!tier.powerful()) return {torrent};

  torrent.bulletType = steady(texture, 0.8f, 1, 30);
  return flanked(torrent, {.x = 15,
                           .angle = 5,
                           .shootFrequence = 6,
                           .bulletQueue = abreast(1, 0),
                           .bulletType = steady(texture, 0.6f, 0.8f, 30)});
}

// Weapons 10 to 12: rockets swing out to both sides; while they accelerate, the fighter turns them straight
// up.
Volley rockets(Tier tier) {
  const int rays = tier.byLevel({1, 2, 2, 3, 4});
  const auto texture = tier.texture({"ff1", "ff2", "ff3"}, "ffb1");
  return bothSides({.x = 10,
                    .y = -20,
                    .angle = tier.grown(18, 2),
                    .shootFrequence = tier.byLevel({40, 40, 30, 30, 18}) - 2 * tier.grade,
                    .bulletQueue = fan(rays, 14),
                    .isDisperse = true,
                    .bulletType = accelerating(steady(texture, 0.8f, 0.8f, 20), 3, 0.5f)});
}

// Weapons 13 to 15: a ring of stars opens and then homes, slowly enough for the lower ones to stay on screen.
Volley stars(Tier tier) {
  const auto texture = tier.texture({"ff4", "ff5", "ff6"}, "ffb2");
  return {
      {.y = kTail,
       .shootFrequence = tier.byLevel({60, 56, 52, 48, 30}),
       .bulletQueue = {.shape = Circle, .quantity = tier.byGrade({4, 6, 7}) + tier.level - 1, .radius = 30},
       .isDisperse = true,
       .bulletType = homing(accelerating(steady(texture, 0.7f, 0.7f, 17), 1, 0.3f), 2)}};
}

// Weapons 16 to 18: two trains of crescents that change sides every 36 ticks.
Volley crescents(Tier tier) {
  const float scale = tier.grown(0.7f, 0.1f);
  BulletType wave = steady(tier.texture({"ff7", "ff8", "ff9"}, "ffb3"), scale, scale, 11);
  wave.bulletTrace = BulletTrace{.rateX = -2.4f};  // Swings by 23 times this.
  return bothSides(
      {.x = 28,
       .y = 10,
       .shootFrequence = tier.byLevel({34, 34, 26, 26, 18}) - 2 * tier.grade,
       .bulletQueue = {.shape = LineAlong, .quantity = tier.byLevel({1, 2, 2, 3, 3}), .interval = 26},
       .bulletType = wave});
}

// Wingmen 19 to 21: darts in bursts of three; in the powerful mode, without a rest.
Volley darts(Tier tier) {
  constexpr std::array<std::string_view, 3> kPowerful{"zb201", "zb202", "zb203"};
  const auto texture = tier.texture({"z201", "z202", "z203"}, kPowerful.at(tier.grade - 1));
  Launcher gun{.shootFrequence = 7,
               .burst = Burst{3, tier.byGrade({20, 16, 12})},
               .bulletQueue = fan(tier.byLevel({1, 2, 3, 4, 4}), 4),
               .isDisperse = true,
               .bulletType = steady(texture, 0.4f, 0.4f, 20)};
  if (tier.powerful()) {
    gun.shootFrequence = 6;
    gun.burst.reset();
    gun.bulletType = steady(texture, 0.3f, 0.4f, 25);
  }
  return {gun};
}

// Wingmen 25 to 27: salvos of homing missiles, longer and more frequent with each level.
Volley missiles(Tier tier) {
  const auto texture = tier.texture({"z401", "z402", "z403"}, "zb401");
  return {{.y = kTail,
           .shootFrequence = 6,
           .burst = Burst{tier.byLevel({2, 3, 4, 5, 8}), tier.byLevel({64, 58, 52, 46, 22}) - 4 * tier.grade},
           .bulletQueue = {.shape = LineAlong, .interval = 10},
           .bulletType = homing(steady(texture, 1, 1, 15), 3)}};
}

Volley volleyOf(int equipmentId, int level) {
  const Tier tier{.grade = (equipmentId - 1) % 3 + 1, .level = level};
  const int firstOfLine = equipmentId - tier.grade + 1;
  switch (firstOfLine) {
    case 1: return bolts(tier);
    case 7: return lances(tier);
    case 10: return rockets(tier);
    case 13: return stars(tier);
    case 16: return crescents(tier);
    case 19: return darts(tier);
    case 25: return missiles(tier);
    case 37: return flames(tier);
    default: throw std::logic_error("a line of equipment has no way of firing");
  }
}

// The first launcher is rated for the whole level, because the level's damage is divided by its figure.
void rate(Volley& volley) {
  double total = 0;
  for (Launcher& launcher : volley) {
    launcher.bulletQuantity = launcher.bulletsPerSecond();
    total += launcher.bulletQuantity;
  }
  volley.front().bulletQuantity = total;
}

// Where single rows depart from their line's pattern. These ratings leave out the tick that a shot takes.
void applyExceptions(std::vector<Launcher>& rows) {
  const auto row = [&rows](int id) -> Launcher& { return rows.at(id - 1); };
  row(78).y = -50;
  row(78).bulletType = accelerating(row(78).bulletType, 3, 0.466666666667f);
  row(78).bulletQuantity = 6;
  row(131).bulletQuantity = 27.27272727;
  row(132).bulletQuantity = 40;
  row(133).y = -50;
  row(133).bulletQuantity = 1.818181818;
  row(165).bulletQuantity = 10;
}

std::vector<Launcher> composeLaunchers() {
  std::vector<Launcher> rows;
  for (const EquipWeapon& weapon : PEquipWeapon()) {
    if (weapon.laserids) continue;
    for (int level = 1; level <= kPowerfulLevel; ++level) {
      Volley volley = volleyOf(weapon.id, level);
      rate(volley);
      const std::vector<int> ids = splitIds(weapon.bulletids.at(level - 1));
      for (std::size_t i = 0; i < volley.size(); ++i) {
        volley[i].id = ids.at(i);
        rows.push_back(volley[i]);
      }
    }
  }
  applyExceptions(rows);
  return rows;
}

}  // namespace

std::span<const Launcher> PBullets() {
  static const std::vector<Launcher> rows = composeLaunchers();
  return rows;
}

}  // namespace zenith::datas
