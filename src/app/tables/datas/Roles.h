// The enemy's ordinary ships and the paths that they take. Every chapter has a row in the enemy table for
// each role on each of its paths.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "app/tables/datas/BulletPattern.h"

namespace zenith::datas {

// Ships that cross the screen in a straight line and leave.
enum class Flyer {
  Dart = 1,
  Drone,
  Wasp,
  Mine,
  Comet,
  Skimmer,
  Bomber,
  Starmine,
  Strafer,
  Hunter,
  Hornet,
  Courier
};

// Ships that take up a post and stay until they are shot down.
enum class Holder {
  Picket = 20,
  Raider,
  Weaver,
  Sniper,
  Crab,
  Spinner,
  Mortar,
  Minelayer,
  Sweeper,
  Bloom,
  Duelist,
  MissileBoat,
  Frigate,
  TwinHull,
  Gunship,
  RingStation,
  Lancer,
  Carrier,
  Fortress,
  Dreadnought,
};

template <typename Kind, Kind kFirst, Kind kLast>
constexpr auto rolesFromTo() {
  std::array<Kind, static_cast<std::size_t>(kLast) - static_cast<std::size_t>(kFirst) + 1> roles{};
  int number = static_cast<int>(kFirst);
  for (Kind& role : roles) role = static_cast<Kind>(number++);
  return roles;
}

inline constexpr auto kFlyers = rolesFromTo<Flyer, Flyer::Dart, Flyer::Courier>();
inline constexpr auto kHolders = rolesFromTo<Holder, Holder::Picket, Holder::Dreadnought>();

// The first five are for flyers and the rest for holders. Each is told as it starts on the left or in the
// middle.
enum class Route {
  Down,
  Slant,  // from the top, 30 degrees inward
  Cut,    // from the top, 45 degrees inward
  Cross,  // from the side, shallow
  Dive,   // from the side, steep
  HighSide,
  HighCentre,
  LowSide,
  LowCentre,
  Circuit,     // a triangle in one half of the screen
  HighPatrol,  // to and fro across the screen
  LowPatrol,
  Command,  // a slow beat around the middle, for the largest ships
};

constexpr bool isPost(Route route) { return route >= Route::HighSide; }

struct Path {
  Route route = Route::Down;
  bool mirrored = false;  // starts on the right

  // A path down the middle is its own mirror image.
  constexpr Path flipped() const {
    using enum Route;
    const bool hasSide = route == Slant || route == Cut || route == Cross || route == Dive ||
                         route == HighSide || route == LowSide || route == Circuit;
    return {route, hasSide && !mirrored};
  }
};

// `role` is the number of a Flyer or a Holder. The ids run from 30100 to 78999.
constexpr int enemyId(int chapter, int role, Path path) {
  return 25000 + chapter * 5000 + role * 100 + static_cast<int>(path.route) * 2 + (path.mirrored ? 1 : 0);
}

// The rows of the table of looks.
enum class Look {
  Raider = 1,
  Frigate,
  Crab,
  Mine,
  Carrier,
  Spinner,
  TwinHull,
  Lancer,
  Sniper,
  Gunship,
  RingStation,
  MissileBoat,
  Bomber,
  Wasp,
  Dart,
  Drone,
  Interceptor,
  Manta,
  Dreadnought,
  Fortress,
};

// The rows of the table of drop lists.
enum class Loot { Scraps = 1, Hoard, Supplies, BossSupplies, Gems };

struct Role {
  Look look = Look::Dart;
  float scale = 1;
  double seconds = 0;  // how long it lasts under the fighter's full fire
  float speed = 1;
  std::optional<float> lurkSpeed;  // a flyer that shows itself at this speed before it dashes
  Loot loot = Loot::Scraps;
  Armament armament;
  std::string_view beams;
};

Role describe(Flyer flyer);
Role describe(Holder holder);

}  // namespace zenith::datas
