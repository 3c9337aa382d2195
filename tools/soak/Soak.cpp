/*
 * Plays one seeded session of the whole game and throws at the first sign of trouble. The seed
 * picks the starting state and the device, and feeds the random choices. During `run` the monkey
 * acts step by step between memory warnings, restarts and clock jumps, and each step is followed
 * by a check of the fault log, the balances and the saved profile. A last battle is then sought
 * and finished. `glance` refreshes the flight flag that `interfere` goes by.
 */
#include "soak/Soak.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/tables/ProfileJson.h"
#include "engine/Time.h"
#include "pilot/Pilot.h"
#include "platform/headless/MemoryFiles.h"
#include "soak/WayToBattle.h"
#include "support/BakedFiles.h"

namespace zenith::soak {
namespace {

using engine::DeviceKind;

constexpr int kStepsPerGlance = 20;
constexpr int kSecondsInADay = 24 * 60 * 60;

// The mean seconds between two of a kind. A battle is spared more, or none would reach its end.
constexpr int kInterruptionInterval = 150;
constexpr int kInterruptionIntervalInFlight = 900;
constexpr int kClockJumpInterval = 60;
constexpr int kPilotInterval = 100;

// The lengths of the lists have no common factor, so successive seeds go through all their combinations.
platform::HeadlessOptions deviceFor(std::uint32_t seed) {
  constexpr std::array kHeights{853.f, 960.f, 1138.f};
  constexpr std::array kKinds{DeviceKind::Android, DeviceKind::IPhone, DeviceKind::Android,
                              DeviceKind::Android, DeviceKind::IPad,   DeviceKind::Android,
                              DeviceKind::Mac};
  // Seed 10 gives 10 % 3 = 1, a height of 960, and 10 % 7 = 3, an Android device.
  return {
      .seed = seed, .height = kHeights.at(seed % kHeights.size()), .device = kKinds.at(seed % kKinds.size())};
}

}  // namespace

// The complement of the seed keeps these draws from repeating the monkey's, which start from the
// seed itself.
Soak::Soak(std::uint32_t seed)
    : start_(kStarts.at(seed % kStarts.size())),
      game_(deviceFor(seed)),
      random_(~seed),
      monkey_(game_, seed) {
  for (const std::string& path : bakedPaths(game_.device, ".layout.json")) {
    // The key is what follows the last slash. Without a slash, `rfind` gives `npos`, adding 1
    // wraps to 0, and the whole path is kept.
    layoutsSeen_[path.substr(path.rfind('/') + 1)] = false;
  }
  start_.prepare(game_, random_);
  // Saving and restarting makes the session begin by loading the prepared state, as a real launch
  // would.
  game_.profile().saveAll();
  game_.restart();
}

std::string Soak::description() const {
  // Looked up by the enumerator's number, so the order must follow that of `DeviceKind`.
  constexpr std::array kKindNames{"Android", "iPhone", "iPad", "Mac"};
  const platform::HeadlessOptions& device = game_.device.options;
  return fmt::format("seed {} {} 640x{} {}", device.seed, start_.name, device.height,
                     kKindNames.at(static_cast<std::size_t>(device.device)));
}

void Soak::run(int seconds) {
  for (int step = 0; step < seconds * engine::kStepsPerSecond; ++step) {
    interfere();
    monkey_.step();
    check();
    if (step % kStepsPerGlance == 0) glance();
  }
  // No finger of the monkey's may still be down when the search for a battle starts its own
  // touches.
  monkey_.liftFingers();
  reachAndFinishBattle(game_, [this] {
    check();
    rest();
  });
  check();
}

void Soak::interfere() {
  const auto isDue = [this](int meanSeconds) {
    // Drawn once a step, so a mean of 60 seconds means one chance in 60 times the steps of a
    // second.
    return random_.between(1, meanSeconds * engine::kStepsPerSecond) == 1;
  };
  const int interval = wasInFlight_ ? kInterruptionIntervalInFlight : kInterruptionInterval;
  if (isDue(interval)) game_.app().OnMemoryWarning();
  if (isDue(interval)) game_.restart();
  if (isDue(kClockJumpInterval)) {
    game_.device.clock.skip(random_.between(-kSecondsInADay, 2 * kSecondsInADay));
  }
  if (wasInFlight_ && isDue(kPilotInterval)) letPilotDecideBattle();
}

// The monkey hardly ever wins by itself, and it should also meet what follows a win.
void Soak::letPilotDecideBattle() {
  constexpr int kMostSteps = 300 * engine::kStepsPerSecond;
  monkey_.liftFingers();
  // The flag that led here can be almost twenty steps old, and a restart may have come since.
  // Without a battle the pilot's constructor would throw.
  if (!isInFlight(game_)) return;
  pilot::Pilot pilot(game_);
  const Battlefield& field = pilot.field();
  // Ends as soon as the fighter stops flying, so an offer to revive is left to the monkey.
  for (int step = 0; step < kMostSteps && field.fighter.isFlying() && !field.isenemyover; ++step) {
    pilot.step();
  }
}

void Soak::glance() {
  game_.stage().draw(drawList_);
  wasInFlight_ = isInFlight(game_);
  for (const ui::Widget* widget : game_.widgets()) {
    // The rows of the coin exchange do not keep their layout's name.
    const std::string name = widget->name() == "offer1" ? "chongzhi1" : widget->name();
    // A layout once seen stays marked, and widgets whose name is no layout's are passed over.
    if (const auto layout = layoutsSeen_.find(name); layout != layoutsSeen_.end()) layout->second = true;
  }
}

void Soak::check() {
  if (!game_.device.log.faults.empty()) throw std::runtime_error(game_.device.log.faults.front());

  const UserData& data = game_.profile().user_data;
  if (std::min<std::int64_t>({data.energy, data.diamond, data.coins, data.boomNum, data.protectNum}) < 0) {
    throw std::runtime_error(
        fmt::format("a balance is negative: stamina {}, diamonds {}, coins {}, bombs {}, shields {}",
                    data.energy, data.diamond, data.coins, data.boomNum, data.protectNum));
  }

  auto& files = dynamic_cast<platform::MemoryFiles&>(game_.device.files());
  // Relies on the profile having been written at least once before the first check.
  const int writes = files.writeCounts.find(kProfileFile)->second;
  // `exchange` stores the new count and returns the old one. If they are equal, the file is
  // unchanged and need not be decoded again; several writes between two checks are judged by the
  // last.
  if (std::exchange(checkedWrites_, writes) == writes) return;
  try {
    decodeProfile(files.read(kProfileFile).value());
  } catch (const DamagedProfile& damage) {
    throw std::runtime_error(fmt::format("the saved profile would not load: {}", damage.what()));
  }
}

// To be out of stamina, or of the day's wins, is no trap: it only takes patience.
void Soak::rest() {
  UserData& data = game_.profile().user_data;
  // Stamina at or above the maximum is left as it is.
  if (data.energy < kMaxEnergy) game_.profile().increaseEnergy(kMaxEnergy);
  for (LevelRecord& level : data.levels) level.time = 0;
}

}  // namespace zenith::soak
