// The launchers of one shooter, with their timers. Everything that shoots does so through one of these.
#pragma once

#include "app/sprites/Bullet.h"
#include "app/sprites/ShotTimer.h"

namespace zenith {

class WeaponList {
 public:
  // `sheet` holds the bullets' frames.
  WeaponList(const Display& display, const std::vector<Launcher>& launchers, std::string_view sheet,
             const BulletTraits& traits = {});

  // One tick of every launcher; the bullets of those that shoot, in their order.
  Bullets fire(Vec2 shooter, std::optional<Vec2> target);
  // How many bursts are holding the shooter still.
  int shootWait() const;

 private:
  struct Gun {
    Launcher launcher;
    ShotTimer timer;
    std::shared_ptr<const BulletModel> model;  // Made for the first shot.
  };

  void shoot(Gun& gun, Vec2 shooter, std::optional<Vec2> target, Bullets& bullets);

  const Display* display_;
  std::string_view sheet_;
  BulletTraits traits_;
  std::vector<Gun> guns_;
};

}  // namespace zenith
