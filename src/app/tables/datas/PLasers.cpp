// The fighter's beams: five levels for each of three bodies, then for each of three wingmen.
#include "app/tables/datas/Arsenal.h"
#include "app/tables/datas/Rows.h"

namespace zenith::datas {
namespace {

constexpr int kBodyBeams = 15;
constexpr int kBeams = 30;

constexpr std::array<std::string_view, 3> kBodyTextures{"l1", "l2", "l3"};
// Indexed by level, while the texture follows the grade, so all three bodies widen alike.
constexpr std::array kBodyWidths{0.3f, 0.4f, 0.5f, 0.6f, 0.9f};

struct WingmanLook {
  std::string_view normal;
  std::string_view powerful;
  int frames = 0;
};
constexpr auto kWingmanLooks =
    std::to_array<WingmanLook>({{"l4", "l5", 2}, {"l6", "l7", 2}, {"l8", "l9", 3}});

// Ids 1 to 15 are body beams and 16 to 30 wingman beams, with the level changing fastest. Id 25
// gives grade 24 % 15 / 5 = 1, counted from 0, and level 24 % 5 + 1 = 5, hence the powerful
// texture "l7" with 2 frames.
PlayerLaserSpec beamOf(int id) {
  const int grade = (id - 1) % kBodyBeams / kPowerfulLevel;
  const int level = (id - 1) % kPowerfulLevel + 1;
  if (id <= kBodyBeams) {
    return {.id = id, .texture = kBodyTextures.at(grade), .quantity = 4, .scaleX = kBodyWidths.at(level - 1)};
  }
  const WingmanLook& look = kWingmanLooks.at(grade);
  return {.id = id,
          .texture = level == kPowerfulLevel ? look.powerful : look.normal,
          .quantity = look.frames,
          .y = -20};
}

}  // namespace

std::span<const PlayerLaserSpec> PLasers() {
  static const auto rows = tabulate<kBeams>(beamOf);
  return rows;
}

}  // namespace zenith::datas
