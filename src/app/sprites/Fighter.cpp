/*
 * Keeps a list of mounted guns, each with its launchers, beam data and skill for every weapon
 * level, and fires them together. `mount` fills the list, and its call order is the order of the
 * bullets. `firepowerOf` picks the entry for the current level or the powerful mode, for bullets
 * and beams alike. Beams are nodes in the scene, so whatever changes the level, the mode or the
 * right to fire must be followed by `newLaser`.
 */
#include "app/sprites/Fighter.h"

#include <algorithm>

#include "configofgame.h"

namespace zenith {

Fighter::Fighter(const Display& display, int powerfulTicks)
    : BattleActor(display), powerfulTicks_(powerfulTicks) {
  setPosition({display.cx, display.height / 4});
}

void Fighter::mount(const WeaponLevels& levels, Node& holder, float offsetX, const TraitsAtLevel& traitsAt) {
  Mount& mount = mounts_.emplace_back(Mount{.holder = &holder, .offsetX = offsetX});
  for (int number = 1; const WeaponLevel& level : levels) {
    const BulletTraits traits = traitsAt(number++, level);
    std::optional<PlayerLaserSpec> laser = level.laser;
    // The piece's own attack, if given, replaces the table's damage, so beams follow the equipment
    // too.
    if (laser) laser->attack = traits.attack.value_or(laser->attack);
    mount.levels.push_back(
        {{display, level.launchers, GAME_IMAGE.PLAYER_BULLET_FILE, traits}, laser, traits.skill});
  }
}

Fighter::Firepower& Fighter::firepowerOf(Mount& mount) const {
  // Levels count from 1 and the vector from 0. The powerful mode only overrides the choice, so the
  // old level is back when it ends; `at` throws if a piece has too few levels.
  return mount.levels.at((isPowerful_ ? kPowerfulLevel : level_) - 1);
}

Bullets Fighter::fire(std::optional<Vec2> target) {
  Bullets all;
  if (!canFire()) return all;
  for (Mount& mount : mounts_) {
    Bullets fired = firepowerOf(mount).launchers.fire(position() + Vec2{mount.offsetX, 0}, target);
    std::ranges::move(fired, std::back_inserter(all));
  }
  return all;
}

void Fighter::newLaser() {
  for (Mount& mount : mounts_) {
    // The old beam goes before the check below, so calling this while `canFire` is false simply
    // takes the beams away.
    if (Laser* old = std::exchange(mount.beam, nullptr)) old->removeFromParent();
    const Firepower& firepower = firepowerOf(mount);
    if (!firepower.laser || !canFire()) continue;
    mount.beam = &mount.holder->add(zenith::newLaser(display, *firepower.laser, firepower.skill), -1);
  }
}

std::vector<Laser*> Fighter::laser() const {
  std::vector<Laser*> beams;
  for (const Mount& mount : mounts_) {
    if (mount.beam) beams.push_back(mount.beam);
  }
  return beams;
}

void Fighter::setLevel(int level) {
  level_ = level;
  newLaser();
}

void Fighter::powerful() {
  powerfulTime_ = 0;
  // Only the change into the mode needs new beams; a repeated call just restarts the time.
  if (!std::exchange(isPowerful_, true)) newLaser();
}

void Fighter::run() {
  if (!isPowerful_) return;
  // With 240 ticks, 240 calls count up and the next one ends the mode.
  if (powerfulTime_ < powerfulTicks_) {
    ++powerfulTime_;
  } else {
    isPowerful_ = false;
    newLaser();
  }
}

double Fighter::powerfulPercentLeft() const {
  // The cast avoids an integer division: 60 of 240 ticks leave 75 percent.
  return (1 - static_cast<double>(powerfulTime_) / powerfulTicks_) * 100;
}

}  // namespace zenith
