#include "app/rules/TreasureHunt.h"

#include <cmath>

#include "app/rules/Tasks.h"
#include "app/tables/dataProp.h"
#include "configofgame.h"

namespace zenith::rules {
namespace {

// Stands in where a table's shares add up to less than the roll.
constexpr Prize kConsolation{.equipmentId = 2, .quality = 2};

// The first row at which the shares reach the roll. They are added as whole hundredths, which is exact.
template <class Row>
std::optional<Row> rowReaching(const std::vector<Row>& rows, int hundredths) {
  long sum = 0;
  for (const Row& row : rows) {
    sum += std::lround(row.probability * 100);
    if (sum >= hundredths) return row;
  }
  return std::nullopt;
}

}  // namespace

Prize prizeFor(int tenths, int hundredths) {
  const auto grade = rowReaching(dataProp::getLottery2(), 10 * tenths);
  const int quality = grade ? grade->quality : kConsolation.quality;
  const auto piece = rowReaching(dataProp::getLottery()[quality], hundredths);
  return piece ? Prize{.equipmentId = piece->id, .quality = quality} : kConsolation;
}

bool isDrawFree(const engine::KeyValueStore& store) { return store.getBool(GAME_KEY.FIRST_LOTTERY, true); }

std::optional<Prize> drawTreasure(DataUser& profile, engine::KeyValueStore& store, engine::Random& random) {
  Prize prize = kFirstPrize;
  if (isDrawFree(store)) {
    store.setBool(GAME_KEY.FIRST_LOTTERY, false);
    store.flush();
  } else {
    if (profile.getDiamond() < kDrawPrice) return std::nullopt;
    profile.increaseDiamond(-kDrawPrice);
    const int tenths = random.between(1, 10);
    prize = prizeFor(tenths, random.between(1, 100));
  }
  profile.addEquipment(prize.equipmentId);
  countTowardDailyTasks(profile, TaskType::TreasureHunt);
  return prize;
}

}  // namespace zenith::rules
