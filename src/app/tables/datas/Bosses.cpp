/*
 * Lays out each boss as plain data and serves them all from one table. A form is a list of
 * attacks, and an attack is a Pattern placed on the ship by core, nose, inner or outer; patterns
 * joined with + fire together, while those parted by commas take turns. The family functions run
 * once, on the first call of bossPlans(), which keeps their result. bossOf() searches that table
 * by level, so levels must stay unique: of two equal ones, the earlier entry would win.
 */
#include "app/tables/datas/Bosses.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/tables/datas/Patterns.h"

namespace zenith::datas {
namespace {

using namespace patterns;

// Where the skeletons have their guns.
Pattern core(Pattern pattern) { return firedFrom(0, -40, std::move(pattern)); }
Pattern nose(Pattern pattern) { return firedFrom(0, -100, std::move(pattern)); }
// paired() adds a mirrored twin for each gun, so a pattern placed here costs twice the launchers
// it would at core or nose. The pattern's own offsets are kept: a gun at x = 10 ends at x = 70,
// and its twin at x = -70.
Pattern inner(const Pattern& pattern) { return paired(60, -80, pattern); }
Pattern outer(const Pattern& pattern) { return paired(130, -60, pattern); }

// Fixes the opening at 30 ticks for these forms, so a call states just what differs. The beams are
// kept as a view of text that nothing here reads, so pass a string literal, which lasts for the
// whole run, and not a temporary string.
BossForm form(double seconds, int pause, std::vector<Pattern> attacks, std::string_view beams = {}) {
  return {seconds, {.opening = 30, .pause = pause, .attacks = std::move(attacks)}, beams};
}

// Quick, aimed blows from its claws and its tail.
std::vector<BossPlan> scorpios() {
  // Level 3 leaves its speed at 0 and its forms empty, so code that walks the forms must allow for
  // none. In level 24 each of the four attacks is followed by a pause of 50 ticks: at a tempo of
  // 1, a full round lasts 200 ticks plus the attacks' own lengths.
  return {
      {3, 110001, "Lv10 killer - Scorpio"},
      {24,
       100001,
       "Lv35 Warden - Scorpio",
       0.9F,
       {form(32, 50, {core(scissors()), outer(machineGun()), nose(whip()), inner(trident())})}},
      {46,
       100002,
       "Lv65 Frost Sting - Scorpio",
       1.2F,
       {form(34, 55, {outer(snipe()), core(nova()) + nose(cannonball()), inner(sweep()), nose(scythe())},
             "14")}},
      {66,
       110101,
       "Lv95 Avenger - Scorpio",
       1.3F,
       {form(17, 60,
             {outer(rockets()) + nose(threeWay()), core(scissors()) + nose(potShot()), inner(buckshot())}),
        form(23, 55, {outer(ambush()), core(spiral()) + nose(snipe()), inner(whip()), nose(scythe())},
             "11")}},
  };
}

// Waves and currents.
std::vector<BossPlan> mantas() {
  // The level in a caption is just display text. The boss shown as Lv30 belongs to level 21, and
  // bossOf() finds it by 21.
  return {
      // It must last through the shield tip and the bomb tip, even against full firepower.
      {1,
       200001,
       {},
       0.8F,
       {form(21, 80, {inner(threeWay()), nose(cannonball()), outer(serpent()), core(halo())})}},
      {21,
       200002,
       "Lv30 Storm Rider - Manta",
       1.3F,
       {form(30, 65, {core(wingbeat()), nose(tide()), outer(doubleTap()) + nose(helix()), core(ripples())})}},
      {41,
       210001,
       "Lv60 Phantom - Manta",
       1.5F,
       {form(15, 75, {outer(helix()), nose(fork()) + outer(potShot()), core(wingbeat()) + nose(seeker())}),
        form(21, 75,
             {nose(tide()) + outer(snipe()), outer(firework()), core(seekerSwarm()), nose(peacock())})}},
      {81,
       210101,
       "Lv120 Leviathan - Manta",
       1.7F,
       {form(18, 65, {core(wingbeat()) + nose(machineGun()), inner(tide()), core(nova()) + outer(seeker())}),
        form(24, 65, {core(doubleSpiral()), outer(helix()) + nose(bracket()), core(crown()), outer(flak())},
             "13")}},
  };
}

// Webs and traps that pin the fighter down.
std::vector<BossPlan> arachnes() {
  // An attack made with + lasts until the latest last shot among all its guns, and the pause is
  // counted from there. Adding a long pattern to a short one therefore delays every attack after
  // it.
  return {
      {11,
       300001,
       "Lv20 Trapper - Arachne",
       0.7F,
       {form(29, 70, {core(web()), outer(doubleTap()), nose(minefield()), nose(fork()), inner(trident())})}},
      {36,
       300002,
       "Lv50 Widow - Arachne",
       0.9F,
       {form(34, 60,
             {core(web()) + nose(potShot()), outer(minefield()), core(spiral()), core(seekerSwarm())})}},
      {61,
       310001,
       "Lv90 Ember Queen - Arachne",
       1,
       {form(16, 60, {outer(firework()), core(web()) + outer(doubleTap()), nose(shutters())}),
        form(23, 60,
             {core(doubleSpiral()), inner(minefield()) + nose(ambush()), core(ripples()) + nose(rockets())},
             "2")}},
      {86,
       310101,
       "Lv130 Nightmare - Arachne",
       1.1F,
       {form(18, 55, {core(web()) + nose(cannonball()), outer(fork()), core(crown()) + nose(seeker())}),
        form(25, 55, {outer(spiral()), nose(scythe()) + outer(minefield()), core(web()) + outer(snipe())},
             "7;10")}},
  };
}

// Walls of fire and artillery.
std::vector<BossPlan> citadels() {
  // The pause belongs to the form, not to the boss: level 96 rests for 70 ticks in its first form
  // and 60 in its second.
  return {
      {31,
       400001,
       "Lv45 Gatekeeper - Citadel",
       0.5F,
       {form(33, 70, {nose(portcullis()), outer(rockets()), inner(rails()) + nose(trident()), nose(flak())},
             "4")}},
      {56,
       400002,
       "Lv80 Sun Forge - Citadel",
       0.6F,
       {form(30, 60, {outer(hail()), nose(shutters()) + outer(potShot()), outer(flak()), inner(cannonball())},
             "1")}},
      {71,
       410001,
       "Lv105 Siege Lord - Citadel",
       0.6F,
       {form(18, 60,
             {nose(portcullis()) + nose(doubleTap()), outer(bombRun()) + nose(bracket()), inner(flak())}),
        form(24, 55,
             {outer(hail()) + nose(rockets()), core(ripples()), outer(machineGun()), inner(peacock())},
             "3")}},
      {96,
       410101,
       "Lv140 Last Wall - Citadel",
       0.7F,
       {form(18, 70, {nose(portcullis()) + nose(rockets()), core(nova()) + inner(buckshot()), outer(sweep())},
             "5"),
        form(25, 60,
             {nose(shutters()) + outer(ambush()), outer(hail()) + core(halo()), core(crown()) + nose(flak())},
             "8;15")}},
  };
}

// The flagships, which fill the sky.
std::vector<BossPlan> summits() {
  // Two patterns may share a muzzle, as portcullis and trident do in level 102. Both then count
  // their guns' startAt() ticks from the same start.
  return {
      {51,
       500001,
       "Lv75 Herald - Summit",
       0.8F,
       {form(36, 60, {core(crown()), outer(bracket()), core(doubleSpiral()), nose(whip()) + outer(seeker())},
             "6")}},
      {76,
       500002,
       "Lv110 Judge - Summit",
       0.9F,
       {form(38, 55,
             {core(ripples()) + outer(snipe()), inner(scythe()), core(spiral()) + core(wingbeat()),
              outer(nova())},
             "9")}},
      {91,
       510001,
       "Lv135 Regent - Summit",
       0.9F,
       {form(19, 55,
             {core(crown()) + nose(machineGun()), outer(whip()), core(scissors()) + core(seekerSwarm())}),
        form(
            26, 50,
            {core(doubleSpiral()) + nose(cannonball()), outer(firework()) + nose(ambush()), outer(peacock())},
            "11")}},
      {102,
       510101,
       "Lv150 Destroyer - Summit",
       1,
       {form(24, 65,
             {core(scissors()) + nose(snipe()), nose(tide()) + core(wingbeat()),
              core(web()) + outer(rockets()), nose(portcullis()) + nose(trident())},
             "13"),
        form(33, 65,
             {core(crown()) + outer(machineGun()), core(doubleSpiral()) + nose(seeker()),
              outer(nova()) + nose(scythe()), core(ripples()) + inner(ambush())},
             "16")}},
  };
}

}  // namespace

const std::vector<BossPlan>& bossPlans() {
  static const std::vector<BossPlan> kPlans = [] {
    std::vector<BossPlan> plans;
    // The table comes out family by family, so its levels run 3, 24, 46, 66, 1 and so on. It is
    // not sorted, which rules out a binary search.
    for (const auto family : {scorpios, mantas, arachnes, citadels, summits}) {
      // Moving the plans out of the temporary list saves a deep copy of their forms and patterns.
      std::ranges::move(family(), std::back_inserter(plans));
    }
    return plans;
  }();
  return kPlans;
}

const BossPlan* bossOf(int level) {
  // The pointer stays good for the rest of the run, since the table is const and static.
  const auto plan = std::ranges::find(bossPlans(), level, &BossPlan::level);
  return plan == bossPlans().end() ? nullptr : &*plan;
}

}  // namespace zenith::datas
