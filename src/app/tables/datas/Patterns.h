// Every attack that enemies make. Each leaves a way through for a hit box 30 points wide: walls have gaps of
// 90 points or more, rays stand at least 10 degrees apart, and what is fast is aimed, so that moving avoids
// it. Colours tell the player what to expect: red is aimed, orange fans out, pink fills the screen, yellow
// comes straight down, violet weaves or homes.
#pragma once

#include "app/tables/datas/BulletPattern.h"

namespace zenith::datas::patterns {

// Aimed at the fighter.
Pattern potShot();
Pattern doubleTap();
Pattern snipe();
Pattern machineGun();
Pattern trident();
Pattern bracket();
Pattern rockets();
Pattern cannonball();
Pattern buckshot();
Pattern ambush();
Pattern scythe();

// Fans and sweeps.
Pattern threeWay();
Pattern peacock();
Pattern shutters();
Pattern pincer();
Pattern sweep();
Pattern scissors();
Pattern whip();
Pattern wingbeat();
Pattern fork();
Pattern broadside();

// Rings and spirals.
Pattern halo();
Pattern ripples();
Pattern nova();
Pattern spiral();
Pattern doubleSpiral();
Pattern firework();
Pattern flak();
Pattern web();
Pattern crown();

// Straight down.
Pattern bombRun();
Pattern rails();
Pattern wall();
Pattern portcullis();
Pattern hail();
Pattern minefield();

// Weaving and homing.
Pattern serpent();
Pattern helix();
Pattern tide();
Pattern seeker();
Pattern seekerSwarm();

}  // namespace zenith::datas::patterns
