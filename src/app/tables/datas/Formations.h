// The shapes that enemies arrive in, and the way to write a wave with them:
//
//   pair(Raider) + flip(flank(Wasp))
//
// sends two raiders to their posts and, a moment later, a file of wasps in from the right.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "app/tables/dataLevel.h"
#include "app/tables/datas/Roles.h"

namespace zenith::datas {

// One ship's place. Points 9 to 16 cross the top edge from left to right, and 8, 7 and 6 go down the left
// side. A ship that starts in the right half takes the mirror image of its route.
struct Slot {
  int point = 0;
  int tick = 0;
  Route route = Route::Down;
};

struct Squad {
  std::span<const Slot> slots;
  int role = 0;  // the number of a Flyer or a Holder
  bool flipped = false;
};

struct WavePlan {
  std::array<Squad, 3> squads{};
  std::size_t size = 0;
  std::span<const WaveSpawn> writtenOut;  // in place of squads
};

// The second follows the first one's last ship.
constexpr WavePlan operator+(WavePlan first, const WavePlan& second) {
  for (std::size_t i = 0; i < second.size; ++i) first.squads.at(first.size++) = second.squads.at(i);
  return first;
}

// Left for right.
constexpr WavePlan flip(WavePlan plan) {
  for (Squad& squad : plan.squads) squad.flipped = !squad.flipped;
  return plan;
}

constexpr WavePlan exactly(std::span<const WaveSpawn> spawns) { return {.writtenOut = spawns}; }

template <typename Kind>
struct Formation {
  std::initializer_list<Slot> slots;

  constexpr WavePlan operator()(Kind kind) const {
    return {.squads = {Squad{.slots = slots, .role = static_cast<int>(kind)}}, .size = 1};
  }
};

namespace formations {

using enum Route;
using Flight = Formation<Flyer>;
using Posting = Formation<Holder>;

// Straight down.
inline constexpr Flight file{{{11, 0}, {11, 22}, {11, 44}, {11, 66}, {11, 88}, {11, 110}}};
inline constexpr Flight lanes{
    {{10, 0}, {15, 0}, {10, 30}, {15, 30}, {12, 80}, {13, 80}, {12, 110}, {13, 110}}};
inline constexpr Flight vee{{{12, 0}, {13, 0}, {11, 20}, {14, 20}, {10, 40}, {15, 40}, {9, 60}, {16, 60}}};
inline constexpr Flight chalice{
    {{9, 0}, {16, 0}, {10, 24}, {15, 24}, {11, 48}, {14, 48}, {12, 72}, {13, 72}}};
inline constexpr Flight stairs{{{9, 0}, {10, 20}, {11, 40}, {12, 60}, {13, 80}, {14, 100}, {15, 120}}};
inline constexpr Flight snake{
    {{11, 0}, {12, 20}, {13, 40}, {14, 60}, {15, 80}, {14, 100}, {13, 120}, {12, 140}, {11, 160}, {10, 180}}};
inline constexpr Flight gate{{{9, 0}, {10, 0}, {11, 0}, {14, 0}, {15, 0}, {16, 0}, {12, 75}, {13, 75}}};
inline constexpr Flight chequer{{{9, 0}, {11, 0}, {13, 0}, {15, 0}, {10, 70}, {12, 70}, {14, 70}, {16, 70}}};
inline constexpr Flight rain{
    {{13, 0}, {10, 25}, {15, 45}, {12, 70}, {9, 90}, {14, 115}, {11, 135}, {16, 160}, {12, 180}}};
inline constexpr Flight diamonds{
    {{11, 0}, {10, 18}, {12, 18}, {11, 36}, {14, 100}, {13, 118}, {15, 118}, {14, 136}}};
inline constexpr Flight spearhead{{{12, 0}, {10, 35}, {14, 35}}};
inline constexpr Flight wings{{{10, 0}, {15, 0}, {11, 80}, {14, 80}}};

// From the top, at an angle.
inline constexpr Flight slash{
    {{9, 0, Slant}, {9, 22, Slant}, {9, 44, Slant}, {9, 66, Slant}, {9, 88, Slant}, {9, 110, Slant}}};
inline constexpr Flight saltire{{{9, 0, Cut},
                                 {16, 18, Cut},
                                 {9, 36, Cut},
                                 {16, 54, Cut},
                                 {9, 72, Cut},
                                 {16, 90, Cut},
                                 {9, 108, Cut},
                                 {16, 126, Cut}}};
inline constexpr Flight lattice{
    {{9, 0, Slant}, {10, 12, Slant}, {11, 24, Slant}, {16, 90, Slant}, {15, 102, Slant}, {14, 114, Slant}}};
inline constexpr Flight funnel{
    {{9, 0, Slant}, {16, 0, Slant}, {10, 40, Slant}, {15, 40, Slant}, {12, 100}, {13, 100}}};

// From the sides, high enough to be seen before they are near.
inline constexpr Flight flank{
    {{8, 0, Cross}, {8, 24, Cross}, {8, 48, Cross}, {8, 72, Cross}, {8, 96, Cross}, {8, 120, Cross}}};
inline constexpr Flight echelon{
    {{8, 0, Cross}, {7, 14, Cross}, {6, 28, Cross}, {8, 80, Cross}, {7, 94, Cross}, {6, 108, Cross}}};
inline constexpr Flight jaws{
    {{8, 0, Dive}, {17, 0, Dive}, {8, 36, Dive}, {17, 36, Dive}, {8, 72, Dive}, {17, 72, Dive}}};
inline constexpr Flight convoy{{{8, 0, Cross}, {17, 60, Cross}, {7, 120, Cross}}};

// The high posts.
inline constexpr Posting solo{{{12, 0, HighCentre}}};
inline constexpr Posting flagship{{{12, 0, Command}}};
inline constexpr Posting patrol{{{12, 0, HighPatrol}}};
inline constexpr Posting pair{{{10, 0, HighSide}, {15, 0, HighSide}}};
inline constexpr Posting trio{{{10, 0, HighSide}, {12, 15, HighCentre}, {15, 30, HighSide}}};
inline constexpr Posting circuit{{{9, 0, Circuit}, {16, 30, Circuit}}};

// The low posts, in front of them.
inline constexpr Posting point{{{13, 0, LowCentre}}};
inline constexpr Posting guards{{{10, 0, LowSide}, {15, 0, LowSide}}};
inline constexpr Posting screen{{{10, 0, LowSide}, {12, 15, LowCentre}, {15, 30, LowSide}}};

// Both.
inline constexpr Posting wedge{{{12, 0, LowCentre}, {10, 30, HighSide}, {15, 30, HighSide}}};
inline constexpr Posting arch{{{10, 0, LowSide}, {15, 0, LowSide}, {13, 40, HighCentre}}};
inline constexpr Posting diagonal{{{10, 0, HighSide}, {15, 40, LowSide}}};
inline constexpr Posting shuttles{{{13, 0, LowPatrol}, {12, 110, HighPatrol}}};
inline constexpr Posting box{{{10, 0, LowSide}, {15, 0, LowSide}, {10, 60, HighSide}, {15, 60, HighSide}}};
inline constexpr Posting phalanx{{{10, 0, LowSide},
                                  {12, 0, LowCentre},
                                  {15, 0, LowSide},
                                  {10, 90, HighSide},
                                  {13, 90, HighCentre},
                                  {15, 90, HighSide}}};

}  // namespace formations
}  // namespace zenith::datas
