/*
 * Composes the enemy rows and the launchers into two maps keyed by id, once, on the first call of
 * either accessor. A role is armed once per chapter and then multiplied into a row for each route
 * open to it and for that route's mirror image. Ships with fixed numbers are added next, many of
 * them as edited copies of those rows, then the bosses, and last the boss parts, whose life is
 * taken from the boss rows. Rows refer to launchers by a string of ids joined with semicolons, so
 * the launchers are numbered before the row that names them is added.
 */
#include "app/tables/datas/Enemys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/tables/dataBoss.h"
#include "app/tables/datas/Balance.h"
#include "app/tables/datas/Bosses.h"
#include "app/tables/datas/Patterns.h"
#include "app/tables/datas/Roles.h"

namespace zenith::datas {
namespace {

using namespace patterns;

// Lower ids are for the launchers that rows name by number.
constexpr int kFirstComposedLauncher = 3000;
constexpr int kBossRegion = 17;
constexpr int kWideBeatTrace = 2;
// The entry time of a role that has a lurkSpeed, in place of its course's entryTicks.
constexpr int kLurkTicks = 110;

// A route in the terms of the enemy table. The entry brings a ship to its post, or clear of the edge and of
// the heads-up display, in under a second.
struct Course {
  Route route;
  std::array<int, 2> trace;  // as told, and mirrored
  // Told and mirrored, as in trace. The courses that fly through leave both at 1.
  std::array<int, 2> region{1, 1};
  float entrySpeed = 0;
  int entryTicks = 0;
};

// Each line becomes two rows per role, one for each index of trace and region. A post at the side
// has two regions, such as 1 and 3 for HighSide, while a central one repeats its region so that
// both paths lead to the same place.
constexpr std::array kCourses{
    Course{.route = Route::Down, .trace = {14, 14}, .entrySpeed = 12, .entryTicks = 24},
    Course{.route = Route::Slant, .trace = {22, 8}, .entrySpeed = 13, .entryTicks = 24},
    Course{.route = Route::Cut, .trace = {17, 21}, .entrySpeed = 13, .entryTicks = 24},
    Course{.route = Route::Cross, .trace = {5, 11}, .entrySpeed = 18, .entryTicks = 24},
    Course{.route = Route::Dive, .trace = {9, 13}, .entrySpeed = 20, .entryTicks = 24},
    Course{.route = Route::HighSide, .trace = {23, 23}, .region = {1, 3}, .entrySpeed = 9, .entryTicks = 44},
    Course{
        .route = Route::HighCentre, .trace = {23, 23}, .region = {2, 2}, .entrySpeed = 9, .entryTicks = 44},
    Course{.route = Route::LowSide, .trace = {23, 23}, .region = {5, 7}, .entrySpeed = 13, .entryTicks = 60},
    Course{
        .route = Route::LowCentre, .trace = {23, 23}, .region = {6, 6}, .entrySpeed = 13, .entryTicks = 60},
    Course{.route = Route::Circuit, .trace = {1, 1}, .region = {13, 14}, .entrySpeed = 10, .entryTicks = 50},
    Course{
        .route = Route::HighPatrol, .trace = {23, 23}, .region = {4, 4}, .entrySpeed = 9, .entryTicks = 44},
    Course{
        .route = Route::LowPatrol, .trace = {23, 23}, .region = {8, 8}, .entrySpeed = 13, .entryTicks = 60},
    Course{.route = Route::Command, .trace = {3, 3}, .region = {4, 4}, .entrySpeed = 6, .entryTicks = 64},
};

struct Tables {
  std::map<int, EnemyRow> enemies;
  std::map<int, Launcher> launchers;

  // emplace keeps the row that came first, so a second row with the same id is dropped silently.
  void add(const EnemyRow& row) { enemies.emplace(row.id, row); }

  // Numbers the launchers from `id` on and returns the list of their ids.
  std::string arm(int id, const Armament& armament, const Firepower& firepower) {
    std::string ids;
    for (Launcher launcher : armament.launchers(firepower)) {
      launcher.id = id++;
      launchers.emplace(launcher.id, launcher);
      // Gives for example 622;623;624, the form that weaponids takes. An armament without
      // launchers gives an empty string.
      ids += (ids.empty() ? "" : ";") + std::to_string(launcher.id);
    }
    return ids;
  }

  std::string arm(const Armament& armament, const Firepower& firepower) {
    // The map is ordered, so its last key is the highest id. Launchers armed at a low number such
    // as 622 therefore do not disturb the count: if 3005 is the highest, the next is 3006.
    const int next = launchers.empty() ? 0 : launchers.rbegin()->first + 1;
    return arm(std::max(next, kFirstComposedLauncher), armament, firepower);
  }
};

// ---- Roles

EnemyRow onCourse(EnemyRow row, const Course& course, bool mirrored) {
  row.traceid = course.trace.at(mirrored ? 1 : 0);
  row.regionID = course.region.at(mirrored ? 1 : 0);
  // From a side it would lurk out of sight.
  const bool lurks = row.initRate && course.route != Route::Cross && course.route != Route::Dive;
  // A lurking role keeps its own lurkSpeed and kLurkTicks; otherwise the course's entry replaces
  // both. The row is a copy, so the next course starts again from the role's values.
  if (!lurks) {
    row.initRate = course.entrySpeed;
    row.initTime = course.entryTicks;
  }
  return row;
}

// Flyers get the courses that are not posts, and holders get the posts. The role is armed before
// the loop, so its rows within a chapter share the same launchers and differ only in id, trace,
// region and entry.
template <typename Kind>
void addRole(Tables& tables, int chapter, Kind kind) {
  constexpr bool kHolds = std::is_same_v<Kind, Holder>;
  const Role role = describe(kind);
  const Strength strength = chapterStrength(chapter);
  EnemyRow row{.hp = std::round(role.seconds * strength.lifePerSecond),
               .attack = std::round(strength.ram),
               .scale = role.scale,
               .rate = role.speed,
               .initRate = role.lurkSpeed,
               .initTime = role.lurkSpeed ? std::optional(kLurkTicks) : std::nullopt,
               .textureid = static_cast<int>(role.look),
               .weaponids = tables.arm(role.armament, strength.firepower),
               .laserids = std::string(role.beams),
               .leaveid = static_cast<int>(role.loot),
               // Bringing down one of the largest ships clears its fire as a reward.
               .isDisappear = role.loot == Loot::Scraps};
  for (const Course& course : kCourses) {
    if (isPost(course.route) != kHolds) continue;
    for (const Path path : {Path{course.route}, Path{course.route}.flipped()}) {
      // spawnsOf in GameList.cpp builds its ids from the same three parts, so a wave finds its
      // ship only if the row was added here for that chapter, role and path.
      row.id = enemyId(chapter, static_cast<int>(kind), path);
      tables.add(onCourse(row, course, path.mirrored));
    }
  }
}

// ---- Ships that scripts name by number

EnemyRow& addCopy(Tables& tables, int id, int originalId) {
  // The original must be in the table already, or at() throws std::out_of_range. Callers edit the
  // copy through the returned reference, which stays valid while more rows are added because a
  // std::map does not move its elements.
  EnemyRow row = tables.enemies.at(originalId);
  row.id = id;
  return tables.enemies.emplace(id, row).first->second;
}

// The path picks the row to copy: {HighSide} is the one in region 1, and {HighSide, true} is its
// mirror image in region 3.
EnemyRow& addCopy(Tables& tables, int id, int chapter, Holder holder, Path path) {
  return addCopy(tables, id, enemyId(chapter, static_cast<int>(holder), path));
}

// The sentries, escorts and gem couriers of the first chapter.
void addVanguard(Tables& tables) {
  const Firepower firepower = chapterStrength(1).firepower;
  // Numbered from 622 by hand because the row below names 622, 623 and 624. A change to the
  // attacks that alters the number of launchers has to be made in that string too.
  tables.arm(622, {.opening = 60, .pause = 130, .attacks = {potShot(), threeWay(), potShot()}}, firepower);
  tables.add({.id = 10104,
              .hp = 450,
              .attack = 450,
              .rate = 1,
              .initRate = 18,
              .initTime = 36,
              .regionID = 5,
              .traceid = 1,
              .textureid = 16,
              .weaponids = "622;623;624",
              .leaveid = 1});
  addCopy(tables, 10105, 10104).regionID = 6;
  addCopy(tables, 10106, 10104).regionID = 7;

  const Armament sweeps{
      .opening = 50, .pause = 80, .attacks = {threeWay(), pincer(), sweep(), potShot(), whip()}};
  tables.add({.id = 10107,
              .hp = 900,
              .attack = 900,
              .scale = 1.2F,
              .rate = 0.5F,
              .initRate = 18,
              .initTime = 18,
              .regionID = 1,
              .traceid = 3,
              .textureid = 10,
              .weaponids = tables.arm(sweeps, firepower),
              .leaveid = 2,
              .isDisappear = true});
  // The middle ship goes to region 6 and enters for twice as long as the other two, 36 ticks
  // instead of 18.
  EnemyRow& middle = addCopy(tables, 10108, 10107);
  middle.regionID = 6;
  middle.initTime = 36;
  addCopy(tables, 10109, 10107).regionID = 3;

  tables.add({.id = 20001,
              .hp = 80,
              .attack = 80,
              .scale = 0.85F,
              .rate = 5.5F,
              .traceid = 14,
              .textureid = 16,
              .leaveid = 5});
  // Trace 5 is the angle of 120 that Cross uses, because courierRun brings this one in from the
  // side points 8, 7 and 6.
  addCopy(tables, 20013, 20001).traceid = 5;
}

// The crew of level 24.
void addStationGuard(Tables& tables) {
  using enum Holder;
  using enum Route;
  const int chapter = chapterOf(24);
  const Armament volleys{.opening = 55, .pause = 90, .attacks = {trident(), wall(), sweep()}};
  tables.add({.id = 12203,
              .hp = 2500,
              .attack = 2500,
              .scale = 0.8F,
              .rate = 1,
              .initRate = 9,
              .initTime = 44,
              .regionID = 3,
              .traceid = 1,
              .textureid = 2,
              .weaponids = tables.arm(volleys, chapterStrength(chapter).firepower),
              .leaveid = 1});
  addCopy(tables, 12201, 12203).regionID = 1;
  // From here on the crew are plain copies of composed rows, so a change to one of these roles
  // changes this level too.
  addCopy(tables, 12301, chapter, Crab, {HighSide});
  addCopy(tables, 12402, chapter, Spinner, {HighCentre});
  addCopy(tables, 12408, chapter, Spinner, {LowPatrol});
  addCopy(tables, 12503, chapter, Sniper, {HighSide, true});
  addCopy(tables, 12508, chapter, Sniper, {LowPatrol});
  addCopy(tables, 12601, chapter, Raider, {HighSide});
  addCopy(tables, 12602, chapter, Raider, {HighCentre});
  addCopy(tables, 12603, chapter, Raider, {HighSide, true});
  addCopy(tables, 12605, chapter, Raider, {LowCentre});
}

// The crew of level 78. Its two leaders carry siege guns: slow to load, and heavy.
void addSiegeTrain(Tables& tables) {
  using enum Holder;
  using enum Route;
  constexpr Shot kShell{"eb_big_pink"};
  const auto addGun = [&](int id, const Gun& gun, int opening, int cycle, double damage) {
    // The damage is given by the caller and not taken from the chapter's firepower, so a change to
    // the chapter's strength does not reach these guns.
    Launcher launcher = gun.launcher(opening, cycle, {.hit = damage});
    launcher.id = id;
    tables.launchers.emplace(id, launcher);
  };
  // The four guns below are copies of this salvo, with headings 20 apart. They share a cycle of
  // 538 and open at 134, 254, 374 and 482, so they take turns within it.
  const Gun salvo = Gun(kShell, 3.4F).ring(9).repeat(3, 28).planted();
  addGun(344, Gun(salvo).heading(180), 134, 538, 2160);
  addGun(345, Gun(salvo).heading(200), 254, 538, 2160);
  addGun(346, Gun(salvo).heading(220), 374, 538, 2520);
  addGun(347, Gun(salvo).heading(240), 482, 538, 2520);
  // Its cycle is 656 against the salvos' 538, so it shifts against them from one round to the
  // next.
  addGun(1369, Gun({"eb_needle_red"}, 6).aimed().repeat(7, 9).planted(), 493, 656, 1215);

  const int chapter = chapterOf(78);
  addCopy(tables, 15404, chapter, Duelist, {LowSide});
  addCopy(tables, 15405, chapter, Crab, {LowCentre});
  addCopy(tables, 15406, chapter, Duelist, {LowSide, true});
  // Replaces the role's own guns in this copy only; the composed row keeps them.
  addCopy(tables, 15407, chapter, Fortress, {Command}).weaponids = "344;345;346;347;1369";
  addCopy(tables, 15604, chapter, Weaver, {LowSide});
  addCopy(tables, 15605, chapter, Raider, {LowCentre});
  addCopy(tables, 15606, chapter, Weaver, {LowSide, true});
  addCopy(tables, 15611, chapter, RingStation, {HighCentre}).weaponids = "344;345;346;347";
}

// ---- Bosses

// The first Scorpio has one set of guns; its second form is tougher and has a wider beam.
void addFirstScorpio(Tables& tables) {
  const Firepower firepower = secondFormStrengthAt(3).firepower;
  // The row below names 2220 and 2221 for this pair and 2235 for the next armament, so both
  // starting numbers are fixed.
  tables.arm(2220, {.opening = 30, .pause = 120, .attacks = {paired(130, -60, trident())}}, firepower);
  tables.arm(2235, {.opening = 100, .pause = 160, .attacks = {firedFrom(0, -100, peacock())}}, firepower);
  tables.add({.id = 110001,
              .hp = 20000,
              .attack = 20000,
              .rate = 0.5F,
              .initRate = 20,
              .initTime = 18,
              .regionID = kBossRegion,
              .traceid = 4,
              .textureid = 5,
              .weaponids = "2220;2221;2235",
              .laserids = "12",
              .leaveid = 4,
              .isDisappear = true});
  EnemyRow& second = addCopy(tables, 110002, 110001);
  second.hp = second.attack = 25000;
  second.laserids = "14";
}

// The forms take consecutive ids from plan.id on, so the second form is at plan.id + 1. scriptOf
// spawns plan.id, the first form.
void addBoss(Tables& tables, const BossPlan& plan) {
  int id = plan.id;
  for (const BossForm& form : plan.forms) {
    // Has to come before the id++ below, since the first form is recognised by id still being
    // equal to plan.id.
    const Strength strength = id == plan.id ? strengthAt(plan.level) : secondFormStrengthAt(plan.level);
    tables.add({.id = id++,
                .hp = std::round(form.seconds * strength.lifePerSecond),
                .attack = std::round(2 * strength.ram),
                .rate = plan.speed,
                .initRate = 8,
                .initTime = 60,
                .regionID = kBossRegion,
                .traceid = kWideBeatTrace,
                .textureid = static_cast<int>(Look::Carrier),
                .weaponids = tables.arm(form.armament, strength.firepower),
                .laserids = std::string(form.beams),
                .leaveid = static_cast<int>(Loot::BossSupplies)});
  }
}

// A part neither fires nor takes hits, so its row is unarmed and has a tenth of its boss's life.
void addBossParts(Tables& tables, int family) {
  // A family without part lists adds nothing. The at() below throws if a part names a boss that
  // has no row yet.
  for (const auto& parts : dataBoss::getWData(family).value_or(BossPartLists{})) {
    for (const BossWeaponSpec& part : parts) {
      // A part has a separate id for each boss row it is listed with, and its life follows that
      // row: 2000 for a boss with 20000.
      for (const auto& [bossId, partId] : part.id) {
        tables.add({.id = partId, .hp = std::round(tables.enemies.at(bossId).hp / 10)});
      }
    }
  }
}

// The order matters. The roles come first because the crews copy their rows, and the parts come
// last because they read the bosses' life. Launcher ids that are not set by hand follow the order
// of these calls, so moving one can renumber the launchers of others.
Tables compose() {
  Tables tables;
  for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
    for (const Flyer flyer : kFlyers) addRole(tables, chapter, flyer);
    for (const Holder holder : kHolders) addRole(tables, chapter, holder);
  }
  addVanguard(tables);
  addStationGuard(tables);
  addSiegeTrain(tables);
  addFirstScorpio(tables);
  for (const BossPlan& plan : bossPlans()) addBoss(tables, plan);
  for (int family = 1; family <= kBossFamilies; ++family) addBossParts(tables, family);
  return tables;
}

// The static is built once, even if several threads make the first call together, and both
// accessors return references into it. Nothing that compose calls may ask for Enemys() or
// EBullets(), since that would enter this initialisation a second time before it has finished.
const Tables& tables() {
  static const Tables kTables = compose();
  return kTables;
}

}  // namespace

const std::map<int, EnemyRow>& Enemys() { return tables().enemies; }

const std::map<int, Launcher>& EBullets() { return tables().launchers; }

}  // namespace zenith::datas
