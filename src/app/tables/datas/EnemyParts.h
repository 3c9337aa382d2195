// The small tables that enemy rows name: beams, drops, looks and path shapes. Ids count from 1 in each.
#pragma once

#include <array>

#include "app/tables/dataEnemy.h"

namespace zenith::datas {

// id, scaleX, x, y, firstShootTime, shootFrequence, delay
inline constexpr auto ELasers = std::to_array<EnemyLaserSpec>({
    {1, 0.45F, 0, 50, 720, 420, 120},
    {2, 0.35F, 0, 0, 720, 420, 120},
    {3, 0.4F, 0, 0, 720, 480, 120},
    {4, 0.45F, 0, 0, 900, 600, 180},
    {5, 0.3F, 0, -15, 600, 600, 180},
    {6, 0.35F, 0, 0, 720, 720, 180},
    {7, 0.3F, 15, -30, 360, 720, 180},
    {8, 0.3F, 20, -25, 360, 540, 120},
    {9, 0.55F, 0, -20, 1200, 600, 180},
    {10, 0.3F, -15, -30, 360, 720, 180},
    {11, 0.45F, 0, -25, 720, 420, 180},
    {12, 0.3F, 0, 0, 720, 780, 120},
    {13, 0.35F, 0, -20, 720, 600, 180},
    {14, 0.35F, 0, 0, 720, 600, 180},
    {15, 0.3F, -20, -25, 360, 540, 120},
    {16, 0.45F, 0, -20, 480, 480, 120},
});

// A list is the entries that share an id.
inline constexpr auto ELeaves = std::to_array<EnemyDrop>({
    {1, R_WEAPON_UP1, 0.006}, {1, R_WEAPON_UP2, 0.001}, {1, R_PROTECT, 0.003}, {1, R_HP_UP, 0.003},
    {2, R_WEAPON_UP1, 0.006}, {2, R_WEAPON_UP2, 0.001}, {2, R_PROTECT, 0.003}, {2, R_HP_UP, 0.003},
    {2, R_STAR3, 1},          {2, R_STAR2, 1},          {2, R_STAR2, 1},       {2, R_STAR1, 1},
    {2, R_STAR1, 1},          {2, R_STAR1, 1},          {2, R_STAR1, 1},       {3, R_WEAPON_UP1, 0.25},
    {3, R_PROTECT, 0.25},     {4, R_WEAPON_UP1, 0.5},   {4, R_PROTECT, 0.5},   {5, R_STAR1, 0.5},
    {5, R_STAR1, 0.5},        {5, R_STAR1, 0.5},        {5, R_STAR1, 0.5},     {5, R_STAR1, 0.5},
    {5, R_STAR2, 0.3},        {5, R_STAR3, 0.05},       {5, R_STAR1, 0.5},
});

// The textureid of an enemy row is an id here, not the number inside the name: row 10104 has
// textureid 16 and so gets x2, while 10107 has 10 and gets x16. Enemys.cpp casts the values of
// Look straight to textureid, so renumbering this table means changing that enum and the ids
// written out there as well.
inline constexpr auto ETextures = std::to_array<EnemyTexture>({
    {1, "x7"},  {2, "x14"}, {3, "x8"},   {4, "x4"},   {5, "x101"},  {6, "x10"},   {7, "x15"},
    {8, "x13"}, {9, "x11"}, {10, "x16"}, {11, "x17"}, {12, "x12"},  {13, "x9"},   {14, "x3"},
    {15, "x1"}, {16, "x2"}, {17, "x5"},  {18, "x6"},  {19, "x103"}, {20, "x102"},
});

// An entry has either a shape with a distance or an angle alone, where 180 is straight down and
// two angles that add up to 360 mirror each other. kCourses in Enemys.cpp is built on such pairs:
// Slant takes entry 22 at 150 and its mirror image entry 8 at 210, while Down uses entry 14 both
// times because 180 is its own mirror image. If one angle of a pair changes alone, ships from the
// two sides no longer fly symmetrical paths.
inline constexpr auto ETraces = std::to_array<EnemyTrace>({
    {.id = 1, .shape = TraceShape::Triangle, .distance = 105},
    {.id = 2, .shape = TraceShape::Rectangle, .distance = 200},
    {.id = 3, .shape = TraceShape::Rectangle, .distance = 220},
    {.id = 4, .shape = TraceShape::Rectangle, .distance = 300},
    {.id = 5, .angle = 120},
    {.id = 6, .angle = 155},
    {.id = 7, .angle = 245},
    {.id = 8, .angle = 210},
    {.id = 9, .angle = 130},
    {.id = 10, .angle = 220},
    {.id = 11, .angle = 240},
    {.id = 12, .angle = 140},
    {.id = 13, .angle = 230},
    {.id = 14, .angle = 180},
    {.id = 15, .angle = 145},
    {.id = 16, .angle = 235},
    {.id = 17, .angle = 135},
    {.id = 18, .angle = 125},
    {.id = 19, .angle = 215},
    {.id = 20, .angle = 260},
    {.id = 21, .angle = 225},
    {.id = 22, .angle = 150},
    {.id = 23, .shape = TraceShape::Rectangle, .distance = 105},
});

}  // namespace zenith::datas
