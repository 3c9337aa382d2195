/*
 * Runs the launchers of one shooter and makes their bullets. `fire` ticks each gun's timer, and
 * `shoot` lays out a formation for those that are due. A gun's first shot builds the model that
 * its later bullets share, so a gun loads nothing before it fires. `sheet_` and `display_` only
 * refer to the caller's objects, which must outlive the list.
 */
#include "app/sprites/WeaponList.h"

#include <algorithm>

#include "app/sprites/Formation.h"

namespace zenith {
namespace {

engine::AnimationRef lookOf(const BulletType& type, engine::Resources& resources) {
  constexpr float kSecondsPerFrame = 0.1f;
  const std::string name(type.texture);
  if (type.quantity) {
    return resources.sharedAnimation(name, name + "_{}.png", *type.quantity, kSecondsPerFrame);
  }
  // "yy_" anywhere in the name picks an image file of its own; other names are frames of a loaded
  // sheet.
  const bool hasOwnImage = name.find("yy_") != std::string::npos;
  const std::string picture = (hasOwnImage ? "res/player/bullets/" : "") + name + ".png";
  return resources.sharedAnimation(picture, picture, 1, kSecondsPerFrame);
}

}  // namespace

WeaponList::WeaponList(const Display& display, const std::vector<Launcher>& launchers, std::string_view sheet,
                       const BulletTraits& traits)
    : display_(&display), sheet_(sheet), traits_(traits) {
  guns_.reserve(launchers.size());
  for (const Launcher& launcher : launchers) guns_.push_back({launcher, ShotTimer(launcher)});
}

Bullets WeaponList::fire(Vec2 shooter, std::optional<Vec2> target) {
  Bullets bullets;
  for (Gun& gun : guns_) {
    if (gun.timer.tick()) shoot(gun, shooter, target, bullets);
  }
  return bullets;
}

void WeaponList::shoot(Gun& gun, Vec2 shooter, std::optional<Vec2> target, Bullets& bullets) {
  const Launcher& launcher = gun.launcher;
  engine::Stage& stage = display_->stage;
  if (!gun.model) {
    // The sheet goes in before `lookOf` asks for its frames.
    display_->addSpriteFramesWithFile(sheet_);
    gun.model =
        std::make_shared<const BulletModel>(BulletModel{launcher.bulletType, traits_, launcher.disperseDelay,
                                                        lookOf(launcher.bulletType, stage.resources())});
  }

  const Vec2 muzzle = shooter + Vec2{launcher.x, launcher.y};
  // The aim is taken from the muzzle, not from the shooter's position, and one heading serves the
  // whole formation.
  const float heading = launcher.isLock && target ? engine::headingOf(*target - muzzle) : launcher.angle;
  for (const Placement& place : layOut(launcher.bulletQueue, muzzle, heading, stage.random())) {
    Bullet& bullet = *bullets.emplace_back(createBullet(*display_, gun.model));
    bullet.setPosition(place.position);
    bullet.setAngle(heading);
    bullet.setNextAngle(launcher.isDisperse ? place.angle : heading);
  }
}

int WeaponList::shootWait() const {
  // A launcher without a burst does not count, since its timer leaves `shotsInBurst_` at 0.
  const auto holdsShooter = [](const Gun& gun) { return gun.launcher.shootWait && gun.timer.isInBurst(); };
  return static_cast<int>(std::ranges::count_if(guns_, holdsShooter));
}

}  // namespace zenith
