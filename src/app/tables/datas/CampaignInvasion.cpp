// Levels 1 to 31: the Eclipse fleet strikes at home, and is driven from the orbit, the sky and the station.
#include "app/tables/datas/Campaign.h"

namespace zenith::datas {
namespace {

using namespace formations;
using enum Flyer;
using enum Holder;

// These rows are written out by hand and passed to exactly(), which stands in a level's wave list
// just as a formation does. std::to_array counts the rows itself, so one can be added or dropped
// without a size to correct. Level 1 alone uses this pair, as its third wave. kEscortedGunship
// opens with the same two rows, so an edit meant for both has to be made twice.
constexpr auto kTwoSentries = std::to_array<WaveSpawn>({{10, 30, 10104}, {15, 30, 10106}});
// This is not kTwoSentries with a row added: the outer rows match it in their first and third
// numbers, but the middle number climbs through 30, 60 and 90 where the pair has 30 twice. Level 2
// uses it as its fourth wave. Being constexpr at namespace scope, these arrays have static
// storage, so a wave plan may refer to their rows for the whole run without holding a copy.
constexpr auto kThreeSentries = std::to_array<WaveSpawn>({{10, 30, 10104}, {12, 60, 10105}, {15, 90, 10106}});
// Shared by levels 1 and 3, so a change made for one is felt in the other. In level 1 it is the
// sixth of seven waves, with one more to come. In level 3 it is the last, and the level's boss
// follows straight after it.
constexpr auto kEscortedGunship =
    std::to_array<WaveSpawn>({{10, 30, 10104}, {15, 30, 10106}, {12, 90, 10108}});
// Shared by level 2, as the ninth of eleven waves, and level 4, as the seventh of ten. With two
// rows it has the same type as kTwoSentries, so the compiler will not notice if one is passed to
// exactly() in place of the other.
constexpr auto kTwoGunships = std::to_array<WaveSpawn>({{10, 30, 10107}, {15, 120, 10109}});

// The basics: fodder, aimed shots and fans.
Chapter dawnAction() {
  // Each comma-separated entry is one wave, and + puts several formations into the same wave:
  // level 1 has seven waves, the second made of two formations. flip() covers just what its
  // brackets hold, so in flip(file(Dart)) + vee(Dart) the vee is left as it is. Levels 1, 3 and 11
  // have bosses and run to six or seven waves, where the others here have ten or eleven. Where a
  // briefing is split over two literals, the space that ends the first is needed, or the words
  // would run together.
  return {
      Backdrop::Orbit,
      {
          {1,
           "Dawn Action 1-1",
           "Unknown ships have entered our orbit, pilot. Your guns fire by themselves. Just fly, and come "
           "home.",
           {file(Dart), flip(file(Dart)) + vee(Dart), exactly(kTwoSentries), flank(Dart) + flip(flank(Dart)),
            snake(Dart) + spearhead(Drone), exactly(kEscortedGunship), chalice(Dart) + wings(Drone)}},
          {2,
           "Dawn Action 1-2",
           "They call themselves the Eclipse. Their raiders hold their ground, so get under them and fire.",
           {vee(Dart), solo(Raider) + slash(Dart), stairs(Dart) + flip(stairs(Dart)), exactly(kThreeSentries),
            pair(Raider) + lanes(Dart), saltire(Dart) + wings(Drone), wedge(Picket) + flank(Dart),
            diamonds(Dart) + file(Drone), exactly(kTwoGunships), guards(Picket) + flip(snake(Dart)),
            trio(Raider) + chalice(Dart)}},
          {3,
           "Dawn Action 1-3",
           "Scorpio leads this raid. When its beam starts to glow, get out from under it: one touch is "
           "fatal.",
           {snake(Dart), pair(Picket) + lattice(Dart), wings(Drone) + jaws(Dart), arch(Raider),
            flank(Drone) + vee(Dart), exactly(kEscortedGunship)}},
          {4,
           "Dawn Action 1-4",
           "Wasps are guarding the wreck of Scorpio. Clear them out and we can salvage spare equipment.",
           {spearhead(Wasp) + chequer(Dart), circuit(Raider) + file(Dart), slash(Wasp),
            screen(Picket) + saltire(Dart), rain(Dart) + wings(Wasp), diagonal(Raider) + flip(echelon(Dart)),
            exactly(kTwoGunships), funnel(Drone) + vee(Dart), flip(flank(Wasp)) + stairs(Dart), box(Raider)}},
          {5,
           "Drifting Mines",
           "The Eclipse has mined the shipping lanes. Mines do not shoot, but they take some killing.",
           {wings(Mine) + lanes(Dart), gate(Mine), pair(Raider) + spearhead(Mine),
            echelon(Drone) + flip(slash(Dart)), chequer(Mine), patrol(Raider) + guards(Picket) + snake(Dart),
            lattice(Wasp), rain(Mine), phalanx(Picket), wedge(Raider) + diamonds(Mine)}},
          {6,
           "Relay Down",
           "Our relay has gone silent. The ships around it fire shots that weave, so give them room.",
           {diamonds(Dart) + flip(file(Drone)), solo(Weaver) + jaws(Dart), pair(Weaver) + vee(Dart),
            stairs(Drone), arch(Picket) + lattice(Mine), saltire(Dart) + spearhead(Wasp), shuttles(Weaver),
            flank(Wasp) + flip(echelon(Dart)), trio(Weaver) + chalice(Dart), pair(Weaver) + screen(Raider)}},
          {7,
           "Night Side",
           "Skimmers are slipping round the dark side of the planet. Catch them before they dive.",
           {spearhead(Skimmer) + rain(Dart), circuit(Weaver) + slash(Dart), convoy(Skimmer) + gate(Dart),
            wedge(Raider) + flip(file(Wasp)), wings(Skimmer) + funnel(Dart), flip(snake(Drone)),
            box(Picket) + convoy(Skimmer), jaws(Wasp), flip(diagonal(Weaver)) + chequer(Mine),
            trio(Raider) + wings(Skimmer)}},
          {8,
           "Gunship Alley",
           "Elite squadron ahead, with heavy gunships. They carry the 2-star materials that we need.",
           {vee(Drone), solo(Gunship) + flank(Dart), lattice(Wasp) + gate(Mine),
            phalanx(Raider) + saltire(Dart), guards(Weaver) + solo(Gunship),
            echelon(Drone) + flip(echelon(Wasp)), box(Raider) + lanes(Dart), rain(Mine) + wings(Skimmer),
            arch(Weaver) + jaws(Drone), chalice(Dart) + snake(Wasp), pair(Gunship) + guards(Weaver)}},
          {9,
           "Claws in the Dark",
           "Armoured crabs are cutting up our satellites. Their fire crosses just below them.",
           {flip(stairs(Dart)) + slash(Drone), solo(Crab) + lanes(Dart), pair(Crab) + spearhead(Mine),
            saltire(Drone), wedge(Weaver) + flip(flank(Dart)), diamonds(Wasp), shuttles(Crab) + vee(Dart),
            convoy(Skimmer) + chequer(Dart), screen(Picket) + pair(Raider),
            pair(Crab) + point(Picket) + funnel(Wasp)}},
          {10,
           "Break the Blockade",
           "One line of ships still holds our transports in. Punch a hole through it, pilot.",
           {gate(Dart) + gate(Drone), screen(Raider) + stairs(Dart), jaws(Dart) + flip(slash(Wasp)),
            trio(Crab) + guards(Picket), gate(Mine) + spearhead(Skimmer), circuit(Weaver) + rain(Dart),
            flank(Drone) + flip(flank(Drone)), phalanx(Raider), snake(Dart) + lattice(Skimmer),
            guards(Crab) + solo(Gunship)}},
          {11,
           "The Spider's Web",
           "Arachne has strung a web across the orbit. Pick a gap between the strands and hold still.",
           {lattice(Dart) + saltire(Dart), arch(Crab), chequer(Mine) + wings(Wasp),
            circuit(Raider) + flip(echelon(Drone)), funnel(Skimmer), box(Weaver) + diamonds(Dart),
            patrol(Gunship) + jaws(Dart)}},
      }};
}

// Speed, and fire from above.
Chapter stormFront() {
  // The ids carry on from the 11 that closed the chapter before, and must stay unique over the
  // whole campaign, because planOf() returns the first match. Level 13 shows how a new ship is
  // brought in: one Sniper, then a pair, and a trio in the final wave; level 16 does the same with
  // its Spinner. Level 21 has seven waves against ten or eleven in the other levels here, as its
  // boss follows. That boss is tied to the level by number alone, so renumbering the level would
  // part it from a briefing that names Manta.
  return {
      Backdrop::Clouds,
      {
          {12,
           "Into the Clouds",
           "Bombers got past us and are heading for the cities. Never fly straight below one.",
           {spearhead(Bomber), chalice(Dart) + flip(slash(Drone)), pair(Raider) + convoy(Bomber), rain(Wasp),
            wedge(Crab) + stairs(Dart), wings(Bomber) + vee(Dart), echelon(Drone) + jaws(Dart),
            shuttles(Weaver) + lanes(Dart), diamonds(Drone) + spearhead(Bomber),
            trio(Raider) + wings(Bomber)}},
          {13,
           "Eagle Eye",
           "Snipers are hiding in the cloud tops. Their needles hang in the air first. That is your cue to "
           "move.",
           {snake(Dart) + wings(Drone), solo(Sniper) + flank(Dart), pair(Sniper) + gate(Dart),
            lattice(Wasp) + convoy(Bomber), screen(Picket) + solo(Sniper),
            flip(stairs(Drone)) + saltire(Dart), circuit(Sniper) + file(Skimmer),
            funnel(Wasp) + chequer(Dart), guards(Raider) + pair(Sniper), trio(Sniper) + spearhead(Bomber)}},
          {14,
           "Jet Stream",
           "Comets wait at the top of the sky, then drop like stones. Shoot them early or step aside.",
           {wings(Comet) + vee(Dart), stairs(Comet) + flip(flank(Drone)), arch(Raider) + spearhead(Comet),
            slash(Wasp) + flip(slash(Wasp)), chequer(Comet), diagonal(Sniper) + diamonds(Dart), rain(Comet),
            pair(Crab) + point(Weaver) + echelon(Dart), convoy(Bomber) + gate(Comet),
            box(Weaver) + lanes(Comet)}},
          {15,
           "Sky Carrier",
           "An elite carrier is launching wave after wave. Bring it down for its 3-star materials.",
           {vee(Wasp), trio(Sniper) + jaws(Dart), wings(Bomber) + chalice(Comet),
            phalanx(Picket) + flank(Wasp), flagship(Carrier) + lanes(Dart),
            saltire(Drone) + spearhead(Skimmer), shuttles(Gunship), flip(stairs(Comet)) + echelon(Wasp),
            box(Crab) + snake(Dart), funnel(Skimmer) + rain(Dart),
            guards(Raider) + flagship(Carrier) + diamonds(Drone)}},
          {16,
           "Whirlwind",
           "Spinners throw rings of fire. The farther away you are, the wider the gaps become.",
           {flip(snake(Dart)) + file(Wasp), solo(Spinner) + saltire(Dart), pair(Spinner) + spearhead(Comet),
            echelon(Skimmer), wedge(Raider) + lattice(Drone), gate(Comet) + convoy(Bomber),
            circuit(Spinner) + vee(Dart), jaws(Wasp) + stairs(Dart), guards(Weaver) + patrol(Sniper),
            trio(Spinner) + chalice(Dart)}},
          {17,
           "Hornets' Nest",
           "We have found where the wasps come from. The big ones fire three ways at once.",
           {spearhead(Hornet) + diamonds(Dart), flank(Wasp) + flip(flank(Wasp)), pair(Weaver) + wings(Hornet),
            vee(Wasp) + chequer(Dart), arch(Spinner), convoy(Hornet) + rain(Dart),
            flip(diagonal(Sniper)) + slash(Wasp), screen(Crab) + funnel(Dart),
            snake(Wasp) + spearhead(Bomber), solo(Gunship) + lattice(Hornet)}},
          {18,
           "Thunderhead",
           "Elite frigates are riding the storm. Every wall of blades they drop has a gap.",
           {chalice(Drone) + stairs(Comet), solo(Frigate) + jaws(Dart), trio(Spinner) + flip(file(Wasp)),
            wings(Bomber) + saltire(Dart), pair(Frigate) + lanes(Comet), echelon(Hornet), phalanx(Raider),
            rain(Comet) + convoy(Skimmer), guards(Sniper) + solo(Gunship), gate(Mine) + funnel(Hornet),
            pair(Frigate) + point(Spinner) + vee(Wasp)}},
          {19,
           "Cloudburst",
           "Everything they have left is falling on the capital at once. Stop as much as you can.",
           {rain(Dart) + flip(rain(Drone)), circuit(Raider) + rain(Comet), wings(Bomber) + spearhead(Bomber),
            screen(Weaver) + flip(slash(Dart)), rain(Mine) + wings(Hornet), patrol(Frigate) + chequer(Comet),
            flip(rain(Wasp)), wedge(Sniper) + lanes(Dart), stairs(Skimmer) + vee(Dart),
            pair(Spinner) + convoy(Bomber) + rain(Dart)}},
          {20,
           "Eye of the Storm",
           "It is quiet here, and I do not like it. Something large is stirring up this weather.",
           {file(Skimmer) + flip(echelon(Dart)), shuttles(Spinner) + jaws(Drone),
            lattice(Comet) + diamonds(Wasp), arch(Crab) + convoy(Hornet), saltire(Wasp),
            diagonal(Frigate) + snake(Dart), funnel(Bomber), box(Sniper), flank(Hornet) + gate(Dart),
            guards(Weaver) + flagship(Carrier)}},
          {21,
           "Storm Rider",
           "Manta is the heart of the storm. Its fire comes in waves, so ride along with them.",
           {snake(Drone), trio(Weaver) + flank(Dart), wings(Skimmer) + chalice(Comet),
            pair(Spinner) + point(Crab), convoy(Bomber) + flip(echelon(Wasp)), circuit(Frigate) + vee(Dart),
            lattice(Skimmer) + spearhead(Hornet)}},
      }};
}

// The first of four hand-written waves that level 24 alone uses. It opens the level with two rows,
// where the other three have four each. Both rows carry 60 as their middle number, and both come
// back later: the first in kDockWatch and the second's 12203, in the same place, in kCellWatch.
// Changing a row here does not change its copies.
constexpr auto kGateWatch = std::to_array<WaveSpawn>({{9, 60, 12601}, {16, 60, 12203}});
// The third wave of level 24, after a plain vee of Drones. Its first row is the one that opens
// kGateWatch. Three rows share the middle number 60 and the last has 120, where the two tables
// below have 180, so the three are not interchangeable even though their first numbers run alike:
// 9, 12, 16, 13.
constexpr auto kDockWatch =
    std::to_array<WaveSpawn>({{9, 60, 12601}, {12, 60, 12602}, {16, 60, 12603}, {13, 120, 12605}});
// The eighth wave of level 24, after four formation waves in a row. The second row is the same as
// in kDockWatch and the third the same as the second row of kGateWatch, while the first and last
// are its own. Look at all three tables before altering a row that they have in common.
constexpr auto kCellWatch =
    std::to_array<WaveSpawn>({{9, 60, 12201}, {12, 60, 12602}, {16, 60, 12203}, {13, 180, 12408}});
// The tenth and last wave of level 24, so the boss of that level comes next. It is laid out like
// kCellWatch, with the same first and middle numbers row by row, but none of its third numbers
// appears in the other tables. It can be retuned without a thought for the waves before it.
constexpr auto kWardensGuard =
    std::to_array<WaveSpawn>({{9, 60, 12301}, {12, 60, 12402}, {16, 60, 12503}, {13, 180, 12508}});

// Heavy ships that stand and fight, and the first beams.
Chapter haloStation() {
  // One backdrop serves the whole chapter, so moving a level to another chapter changes its
  // scenery as well. Level 24 is the odd one out: four of its ten waves are hand-written tables,
  // with formations in between, and a boss follows the last. Level 31 also ends in a boss and has
  // seven waves; the remaining levels have ten or eleven. Some briefings describe how ships
  // behave, such as the two seconds between glow and beam in level 25, so a change to that
  // behaviour calls for a change to the text.
  return {
      Backdrop::Station,
      {
          {22,
           "Halo Station",
           "The Eclipse has seized our great station. We are going in low, along the hull.",
           {lanes(Drone) + gate(Dart), screen(Picket) + pair(Crab), slash(Hornet),
            solo(TwinHull) + jaws(Dart), stairs(Comet) + flip(stairs(Comet)), box(Raider) + file(Wasp),
            chequer(Mine) + flank(Drone), pair(TwinHull) + diamonds(Dart), saltire(Wasp),
            guards(Spinner) + solo(Frigate)}},
          {23,
           "Docking Bay",
           "Twin-hulls are casting off from the docks. Do not get caught between their two streams.",
           {patrol(TwinHull) + vee(Dart), flip(file(Drone)) + lattice(Wasp), wedge(Sniper) + lanes(Dart),
            gate(Mine) + wings(Hornet), diagonal(TwinHull) + flip(flank(Dart)),
            funnel(Comet) + echelon(Drone), phalanx(Picket) + spearhead(Bomber), snake(Wasp),
            circuit(Crab) + chalice(Drone), trio(TwinHull)}},
          {24,
           "The Warden",
           "A rebuilt Scorpio guards the station's crew. Fight through its watch and set them free.",
           {exactly(kGateWatch), vee(Drone), exactly(kDockWatch), jaws(Wasp), pair(TwinHull), chequer(Comet),
            flank(Hornet), exactly(kCellWatch), saltire(Dart), exactly(kWardensGuard)}},
          {25,
           "Lancer Battery",
           "Elite lancers ahead. A glow at the nose means a deadly beam in two seconds. Move aside.",
           {diamonds(Wasp) + gate(Comet), solo(Lancer) + guards(Picket), echelon(Hornet) + flip(slash(Dart)),
            trio(Frigate), rain(Mine) + jaws(Drone), screen(Crab) + solo(Lancer), wings(Bomber) + lanes(Wasp),
            box(Sniper) + vee(Dart), shuttles(TwinHull) + saltire(Dart),
            flip(snake(Drone)) + spearhead(Comet), pair(Lancer) + point(Spinner)}},
          {26,
           "Flak Corridor",
           "Mortars cover this trench. Their shells burst halfway down, so stay well back.",
           {file(Dart) + flip(file(Wasp)), solo(Mortar) + lattice(Dart), pair(Mortar) + chalice(Comet),
            convoy(Hornet) + stairs(Drone), arch(Raider) + gate(Mine), flip(echelon(Wasp)) + funnel(Dart),
            guards(Crab) + patrol(Mortar), chequer(Drone), circuit(TwinHull) + flank(Dart),
            trio(Mortar) + wings(Comet)}},
          {27,
           "Cargo Run",
           "They are shipping out our supplies. Hit the convoy and take back whatever you can.",
           {convoy(Bomber) + flank(Courier), screen(Raider) + flip(slash(Drone)),
            flip(convoy(Bomber)) + echelon(Mine), pair(Gunship) + file(Courier), jaws(Hornet),
            shuttles(Frigate) + snake(Dart), saltire(Courier) + wings(Skimmer), wedge(Mortar),
            rain(Wasp) + spearhead(Comet), guards(Sniper) + flagship(Carrier)}},
          {28,
           "Iron Bastion",
           "An elite fortress sits on the main lock. It is slow, tough and full of 4-star materials.",
           {gate(Drone) + gate(Comet), phalanx(Raider) + flank(Wasp), flagship(Fortress) + jaws(Dart),
            lattice(Hornet) + chequer(Mine), pair(Mortar) + point(TwinHull), guards(Frigate) + stairs(Bomber),
            guards(Spinner) + solo(Lancer), vee(Wasp) + flip(echelon(Drone)), box(Crab) + lanes(Comet),
            funnel(Skimmer) + diamonds(Dart), screen(Picket) + flagship(Fortress) + saltire(Drone)}},
          {29,
           "Reactor Shaft",
           "They mean to overload the reactor. The shaft is narrow and well guarded. Hurry, pilot.",
           {lanes(Comet) + file(Hornet), diagonal(Spinner) + flip(stairs(Dart)),
            flip(diagonal(Mortar)) + stairs(Dart), gate(Mine) + lanes(Wasp), solo(TwinHull) + wings(Bomber),
            slash(Drone) + flip(slash(Skimmer)), arch(Sniper) + chalice(Dart), rain(Comet),
            patrol(Lancer) + snake(Drone), guards(Spinner) + solo(Gunship)}},
          {30,
           "Command Deck",
           "The last of the garrison is dug in around the bridge. Bring your best equipment.",
           {chalice(Wasp) + jaws(Drone), phalanx(Crab), echelon(Hornet) + vee(Comet),
            screen(Weaver) + pair(Frigate), wings(Bomber) + rain(Drone), circuit(Gunship) + lattice(Dart),
            flip(flank(Skimmer)) + diamonds(Wasp), box(Mortar), saltire(Drone) + funnel(Comet),
            guards(TwinHull) + flagship(Fortress)}},
          {31,
           "The Gatekeeper",
           "Citadel blocks the jump gate. Thread its walls of fire, and watch for the beam.",
           {gate(Wasp) + chequer(Comet), trio(Frigate) + flank(Dart), convoy(Bomber) + jaws(Hornet),
            guards(Mortar) + solo(Lancer), snake(Mine), wedge(TwinHull) + lanes(Drone),
            vee(Dart) + flip(echelon(Wasp))}},
      }};
}

}  // namespace

// The order here is the order of play, since chapters() appends the acts and their chapters just
// as they come. The ids run from 1 to 11, 12 to 21 and 22 to 31, and a chapter put in between
// would need ids that no other level has. The braces copy each chapter into the vector, which
// matters little because chapters() calls this once and keeps the result. Names and briefings are
// views of string literals, so they survive the copying.
std::vector<Chapter> invasionChapters() { return {dawnAction(), stormFront(), haloStation()}; }

}  // namespace zenith::datas
