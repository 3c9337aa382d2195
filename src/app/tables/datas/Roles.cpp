/*
 * Turns an enemy role into its full description: look, size, endurance, speed, loot and attacks.
 * Two overloads share the work, one for ships that cross the screen and one for ships that hold a
 * post, and the enum type of the argument picks between them. Each builds a new Role by value,
 * with attacks made by the functions of the patterns namespace and wrapped by onePass for flyers
 * or every for holders. No state is kept between calls. Fields that a case does not name keep the
 * defaults in Role, and designated initializers must follow the order in which Role declares them.
 */
#include "app/tables/datas/Roles.h"

#include <utility>

#include "app/tables/datas/Patterns.h"

namespace zenith::datas {
namespace {

using namespace patterns;

// A flyer attacks once, while it is still high on the screen; it has left before this pause is over.
Armament onePass(Pattern attack) { return {.opening = 36, .pause = 900, .attacks = {std::move(attack)}}; }

// The opening is the same for all holders, so they differ in the pause, from 75 for the
// Dreadnought to 130 for the Sniper, and in the list. The list is taken by value so that it can be
// moved into the result.
Armament every(int pause, std::vector<Pattern> attacks) {
  return {.opening = 45, .pause = pause, .attacks = std::move(attacks)};
}

}  // namespace

// Dart, Mine, Comet and Courier name no armament and keep the empty default.
Role describe(Flyer flyer) {
  using enum Flyer;
  // There is no default label, so that a compiler can warn when a new Flyer has no case.
  switch (flyer) {
    case Dart: return {.look = Look::Dart, .seconds = 0.14, .speed = 4.6F};
    case Drone: return {.look = Look::Drone, .seconds = 0.22, .speed = 3.8F, .armament = onePass(potShot())};
    case Wasp: return {.look = Look::Wasp, .seconds = 0.2, .speed = 4.8F, .armament = onePass(doubleTap())};
    case Mine: return {.look = Look::Mine, .seconds = 0.55, .speed = 3.4F};
    // The one role with a lurkSpeed: it shows itself at 0.5 and then dashes at 11.
    case Comet: return {.look = Look::Interceptor, .seconds = 0.2, .speed = 11, .lurkSpeed = 0.5F};
    case Skimmer: return {.look = Look::Manta, .seconds = 0.3, .speed = 3.2F, .armament = onePass(serpent())};
    case Bomber: return {.look = Look::Bomber, .seconds = 0.8, .speed = 3, .armament = onePass(bombRun())};
    // Shares its look with Mine. The larger scale and the attack set the two apart.
    case Starmine:
      return {.look = Look::Mine, .scale = 1.25F, .seconds = 0.7, .speed = 3.2F, .armament = onePass(halo())};
    case Strafer:
      return {.look = Look::Interceptor,
              .scale = 1.2F,
              .seconds = 0.4,
              .speed = 4,
              .armament = onePass(broadside())};
    case Hunter:
      return {
          .look = Look::Raider, .scale = 0.8F, .seconds = 0.45, .speed = 3.6F, .armament = onePass(seeker())};
    case Hornet:
      return {
          .look = Look::Wasp, .scale = 1.25F, .seconds = 0.4, .speed = 4.2F, .armament = onePass(trident())};
    // Lasts the shortest time under fire and does not shoot, but it is the one role that drops
    // Gems.
    case Courier:
      return {.look = Look::Drone, .scale = 0.85F, .seconds = 0.1, .speed = 5.5F, .loot = Loot::Gems};
  }
  // Reached only by a number cast to Flyer that has no enumerator, such as 13. The result is then
  // a default Role with 0 seconds.
  return {};
}

// Cases without a speed, such as Picket and Spinner, move at the default of 1. Loot stays at
// Scraps up to MissileBoat, Frigate and TwinHull; the six ships from Gunship on name a better
// list.
Role describe(Holder holder) {
  using enum Holder;
  switch (holder) {
    case Picket:
      return {.look = Look::Drone, .scale = 1.15F, .seconds = 0.7, .armament = every(95, {potShot()})};
    case Raider:
      return {.look = Look::Raider, .seconds = 1.2, .speed = 1.2F, .armament = every(90, {threeWay()})};
    case Weaver:
      return {.look = Look::Manta,
              .scale = 1.25F,
              .seconds = 1.1,
              .speed = 1.6F,
              .armament = every(85, {serpent()})};
    case Sniper:
      return {.look = Look::Sniper, .seconds = 1.2, .speed = 1.4F, .armament = every(130, {snipe()})};
    case Crab:
      return {
          .look = Look::Crab, .seconds = 1.6, .speed = 1.5F, .armament = every(75, {pincer(), potShot()})};
    case Spinner: return {.look = Look::Spinner, .seconds = 1.7, .armament = every(105, {halo()})};
    case Mortar:
      return {.look = Look::Bomber, .scale = 1.1F, .seconds = 1.9, .armament = every(130, {flak()})};
    case Minelayer:
      return {.look = Look::Crab,
              .scale = 1.2F,
              .seconds = 2.2,
              .speed = 1.8F,
              .armament = every(100, {minefield()})};
    case Sweeper:
      return {.look = Look::Sniper, .scale = 1.2F, .seconds = 2.2, .armament = every(120, {sweep()})};
    case Bloom:
      return {
          .look = Look::Spinner, .scale = 1.2F, .seconds = 2.3, .armament = every(110, {firework(), fork()})};
    case Duelist:
      return {.look = Look::Raider,
              .scale = 1.2F,
              .seconds = 2,
              .speed = 2.2F,
              .armament = every(100, {bracket(), buckshot()})};
    case MissileBoat:
      return {.look = Look::MissileBoat,
              .seconds = 2.5,
              .speed = 0.8F,
              .armament = every(110, {paired(40, -20, rockets()), seeker()})};
    case Frigate:
      return {
          .look = Look::Frigate, .seconds = 2.8, .speed = 0.8F, .armament = every(90, {wall(), trident()})};
    case TwinHull:
      return {
          .look = Look::TwinHull, .seconds = 2.9, .speed = 0.9F, .armament = every(85, {helix(), rails()})};
    case Gunship:
      return {.look = Look::Gunship,
              .seconds = 3.4,
              .speed = 0.8F,
              .loot = Loot::Hoard,
              .armament = every(85, {machineGun(), peacock()})};
    case RingStation:
      return {.look = Look::RingStation,
              .seconds = 4.2,
              .speed = 0.5F,
              .loot = Loot::Hoard,
              .armament = every(110, {spiral(), nova()})};
    // Tough enough to outlast the six seconds that its beams take to charge, unless it is dealt with first.
    case Lancer:
      // Only this ship and the Dreadnought set beams. The field is a view, so it must point at
      // text that outlives the Role, as a literal does.
      return {.look = Look::Lancer,
              .seconds = 5,
              .speed = 1.2F,
              .loot = Loot::Hoard,
              .armament = every(120, {doubleTap()}),
              .beams = "8;15"};
    case Carrier:
      return {.look = Look::Carrier,
              .seconds = 6.5,
              .speed = 0.6F,
              .loot = Loot::Supplies,
              .armament = every(80, {shutters(), paired(60, -30, doubleTap()), seekerSwarm()})};
    case Fortress:
      return {.look = Look::Fortress,
              .seconds = 7.5,
              .speed = 0.5F,
              .loot = Loot::Supplies,
              .armament = every(80, {ripples(), cannonball(), hail()})};
    // The longest-lasting role, at 9 seconds of full fire.
    case Dreadnought:
      return {.look = Look::Dreadnought,
              .seconds = 9,
              .speed = 0.6F,
              .loot = Loot::Supplies,
              .armament = every(75, {whip(), scissors(), ambush()}),
              .beams = "16"};
  }
  // As with flyers, only a number without an enumerator gets here, such as 40, one past
  // Dreadnought.
  return {};
}

}  // namespace zenith::datas
