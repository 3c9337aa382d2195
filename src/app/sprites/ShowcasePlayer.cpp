/*
 * Builds a fighter from its series alone: the look first, then the guns of that series' first
 * body, then the laser.
 */
#include "app/sprites/ShowcasePlayer.h"

#include <algorithm>

#include "app/sprites/FighterLook.h"

namespace zenith {
namespace {

constexpr int kPowerfulTicks = 360;

// Series 1, 2 and 3 start at bodies 1, 4 and 7; the fourth starts at 37.
int firstBodyOf(int series) { return series <= 3 ? (series - 1) * 3 + 1 : 37; }

}  // namespace

ShowcasePlayer::ShowcasePlayer(const Display& display, int series) : Fighter(display, kPowerfulTicks) {
  add(fighterLook::newBody(display, series));
  add(fighterLook::newSparkle(display));
  add(fighterLook::newBaseGlow(display, std::min(series, 3), series <= 2 ? -60 : -30), -1);
  add(fighterLook::newEngineFlame(display), -1);
  fighterLook::addGunPoints(display, *this, series, -1);

  // Each weapon gets default traits, whatever its level. `value` throws if the body has no row.
  mount(dataPlayer::getBody(firstBodyOf(series)).value(), *this, 0,
        [](int, const WeaponLevel&) { return BulletTraits{}; });
  newLaser();
}

std::unique_ptr<ShowcasePlayer> showPlayer(const Display& display, int id) {
  return std::make_unique<ShowcasePlayer>(display, id);
}

}  // namespace zenith
