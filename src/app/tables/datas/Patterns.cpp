#include "app/tables/datas/Patterns.h"

namespace zenith::datas::patterns {
namespace {

constexpr Shot kRedPellet{"eb_pellet_red", 0.8};
constexpr Shot kRedOrb{"eb_orb_red"};
constexpr Shot kRedBall{"eb_big_red", 1.6};
constexpr Shot kRedNeedle{"eb_needle_red"};
constexpr Shot kRedArrow{"eb_arrow_red"};
constexpr Shot kRedBlade{"eb_blade_red", 1.2};
constexpr Shot kRocket{"eb_missile_red", 1.5, 2};
constexpr Shot kOrangeOrb{"eb_orb_orange"};
constexpr Shot kOrangeNeedle{"eb_needle_orange"};
constexpr Shot kOrangeArrow{"eb_arrow_orange"};
constexpr Shot kOrangeBlade{"eb_blade_orange", 1.2};
constexpr Shot kPinkPellet{"eb_pellet_pink", 0.8};
constexpr Shot kPinkOrb{"eb_orb_pink"};
constexpr Shot kPinkRing{"eb_ring_pink"};
constexpr Shot kPinkArrow{"eb_arrow_pink"};
constexpr Shot kPinkStar{"eb_star_pink", 1, 2};
constexpr Shot kYellowPellet{"eb_pellet_yellow", 0.8};
constexpr Shot kYellowNeedle{"eb_needle_yellow"};
constexpr Shot kYellowBlade{"eb_blade_yellow", 1.2};
constexpr Shot kBomb{"eb_big_yellow", 1.6};
constexpr Shot kMine{"eb_star_yellow", 1.3, 2};
constexpr Shot kVioletOrb{"eb_orb_violet"};
constexpr Shot kVioletRing{"eb_ring_violet"};
constexpr Shot kSeeker{"eb_star_violet", 1, 2};

// One gun fired `steps` times, `gap` ticks apart, turning by `turn` degrees each time.
Pattern turning(Gun gun, float firstHeading, float turn, int steps, int gap) {
  Pattern pattern;
  for (int step = 0; step < steps; ++step) {
    pattern.push_back(gun.heading(firstHeading + turn * static_cast<float>(step)).startAt(step * gap));
  }
  return pattern;
}

// A homing bullet turns on the spot and cannot be shot down, so it would hunt for ever. This one slows down,
// stops some 580 points out and is then thrown back off the screen.
Gun tiringSeeker() { return Gun(kSeeker, 6).reach(-6, 390).homing(); }

}  // namespace

Pattern potShot() { return {Gun(kRedOrb, 4).aimed()}; }

Pattern doubleTap() { return {Gun(kRedNeedle, 5.5).aimed().repeat(2, 12)}; }

// The needles hang in the air first, pointing where they will go.
Pattern snipe() { return {Gun(kRedNeedle, 9).aimed().column(3, 34).linger(30).repeat(2, 45).planted()}; }

Pattern machineGun() { return {Gun(kRedPellet, 5.5).aimed().repeat(7, 8).planted()}; }

Pattern trident() { return {Gun(kRedArrow, 4.5).aimed().fan(3, 36)}; }

// No ray is on the fighter: it catches the pilot who dodges too soon.
Pattern bracket() { return {Gun(kRedArrow, 5).aimed().fan(4, 54).repeat(3, 14)}; }

Pattern rockets() { return {Gun(kRocket, 1).aimed().reach(9, 80).repeat(2, 35)}; }

Pattern cannonball() { return {Gun(kRedBall, 3.6F).aimed().repeat(3, 40)}; }

Pattern buckshot() { return {Gun(kRedPellet, 7).aimed().cloud(7, 42).reach(3.5, 50)}; }

// Three blades abreast wait, then fly as one at where the fighter was.
Pattern ambush() {
  return {Gun(kRedBlade, 1).aimed().row(3, 36).linger(35).reach(7.5, 45).repeat(3, 45).planted()};
}

Pattern scythe() { return {Gun(kRedBlade, 4.2F).aimed().fan(7, 84).repeat(2, 45)}; }

Pattern threeWay() { return {Gun(kOrangeOrb, 3.6F).fan(3, 44)}; }

Pattern peacock() { return {Gun(kOrangeArrow, 3.6F).fan(9, 128).repeat(2, 26)}; }

// Each fan closes the gaps of the one before.
Pattern shutters() {
  return {Gun(kOrangeOrb, 3.4F).fan(6, 100).repeat(2, 80).planted(),
          Gun(kOrangeOrb, 3.4F).fan(5, 80).startAt(40).repeat(2, 80)};
}

Pattern pincer() { return paired(40, 0, {Gun(kOrangeNeedle, 4.6F).heading(194).repeat(4, 9)}); }

Pattern sweep() { return turning(Gun(kOrangeNeedle, 4.4F).repeat(2, 6).planted(), 132, 16, 7, 12); }

Pattern scissors() { return paired(60, 0, turning(Gun(kOrangeBlade, 4), 135, 15, 7, 13)); }

// One fan at three speeds, which draws out into lashes.
Pattern whip() {
  return {Gun(kOrangeNeedle, 3.6F).fan(5, 88), Gun(kOrangeNeedle, 4.4F).fan(5, 88),
          Gun(kOrangeNeedle, 5.2F).fan(5, 88)};
}

Pattern wingbeat() { return paired(130, 0, turning(Gun(kOrangeArrow, 3.8F).fan(2, 36), 160, 16, 4, 22)); }

Pattern fork() { return {Gun(kOrangeOrb, 4).fan(5, 100).splitAfter(45).repeat(2, 35)}; }

Pattern broadside() { return paired(20, 0, {Gun(kOrangeBlade, 3.4F).heading(125).repeat(3, 24)}); }

Pattern halo() { return {Gun(kPinkOrb, 3).ring(12)}; }

Pattern ripples() { return turning(Gun(kPinkRing, 3).ring(18), kDown, 10, 3, 42); }

// Fast at first, then slow enough to pick a gap.
Pattern nova() { return {Gun(kPinkStar, 7).ring(24).reach(2.6F, 40)}; }

Pattern spiral() { return turning(Gun(kPinkPellet, 3.2F).ring(4), kDown, 17, 14, 9); }

Pattern doubleSpiral() {
  return turning(Gun(kPinkOrb, 3).ring(4), kDown, 19, 12, 14) +
         turning(Gun(kPinkPellet, 3.8F).ring(4), kDown, -19, 12, 14);
}

Pattern firework() { return {Gun(kPinkStar, 3.2F).ring(12).splitAfter(60)}; }

Pattern flak() { return {Gun(kPinkPellet, 3.2F).aimed().cloud(10, 14).splitAfter(55).repeat(2, 45)}; }

// Spokes that the fighter must stay between.
Pattern web() { return {Gun(kPinkArrow, 4).ring(16).repeat(7, 12).planted()}; }

Pattern crown() { return turning(Gun(kPinkArrow, 1.2F).ring(20).reach(5, 110), kDown, 9, 4, 40); }

Pattern bombRun() { return {Gun(kBomb, 3).reach(7, 70).repeat(3, 34)}; }

Pattern rails() { return {Gun(kYellowNeedle, 5).row(2, 96).repeat(5, 9).planted()}; }

// Wide enough for a gap to be left where the walls of two ships overlap.
Pattern wall() { return {Gun(kYellowBlade, 3).row(3, 136).repeat(2, 16).planted()}; }

// The gaps shift by half a step with each row.
Pattern portcullis() {
  return {Gun(kYellowBlade, 3.2F).row(7, 108).repeat(2, 110).planted(),
          Gun(kYellowBlade, 3.2F).row(6, 108).startAt(55).repeat(2, 110)};
}

Pattern hail() { return {Gun(kYellowPellet, 1.5).from(0, 110).cloud(4, 130).reach(5, 70).repeat(5, 22)}; }

Pattern minefield() { return {Gun(kMine, 4).fan(3, 70).reach(1.6F, 45)}; }

Pattern serpent() { return {Gun(kVioletOrb, 3.8F).weave(32).repeat(4, 9)}; }

Pattern helix() { return paired(-36, 0, {Gun(kVioletOrb, 3.8F).weave(36).repeat(7, 9).planted()}); }

Pattern tide() { return {Gun(kVioletRing, 3).fan(5, 96).weave(24).repeat(3, 36)}; }

Pattern seeker() { return {tiringSeeker()}; }

Pattern seekerSwarm() { return {tiringSeeker().fan(3, 130)}; }

}  // namespace zenith::datas::patterns
