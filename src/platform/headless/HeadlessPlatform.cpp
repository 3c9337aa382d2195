/*
 * Stands in for a device by recording what it is asked to do. The constructor fills in the
 * options, opens the files and sets clock and ids from them; launch then wraps these lasting
 * objects in a new store and a new set of interfaces. Time is kept as a count of steps, and
 * seconds are derived from it.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/Resources.h"
#include "engine/Time.h"
#include "platform/common/FolderFiles.h"
#include "platform/common/JsonStore.h"
#include "platform/headless/MemoryFiles.h"

namespace platform {
namespace {

constexpr float kScreenWidth = 640;

HeadlessOptions withDefaults(HeadlessOptions options) {
  if (options.resourceFolder.empty()) options.resourceFolder = ZENITH_RESOURCES;
  return options;
}

std::unique_ptr<engine::Files> openFiles(const HeadlessOptions& options, engine::Log& log) {
  using enum FolderFiles::Sync;
  if (options.home.empty()) return std::make_unique<MemoryFiles>();
  return std::make_unique<FolderFiles>(options.home, log, options.syncsFiles ? On : Off);
}

}  // namespace

void RecordedAudio::playMusic(std::string_view path, bool /*loop*/) {
  require(path);
  tracks.emplace_back(path);
}

void RecordedAudio::playEffect(std::string_view path, bool /*loop*/) {
  require(path);
  effects.emplace_back(path);
}

void RecordedAudio::require(std::string_view path) {
  // Each path is looked up on disk once, so a missing sound played ten times gives one fault.
  if (std::find(checked_.begin(), checked_.end(), path) != checked_.end()) return;
  checked_.emplace_back(path);
  if (!std::filesystem::exists(fmt::format("{}/{}.wav", folder_, engine::Resources::stemOf(path)))) {
    log_.resourceFault(fmt::format("missing sound {}", path));
  }
}

bool RecordedHost::call(std::string_view className, std::string_view method, std::string_view argument) {
  calls.push_back(fmt::format("{}.{}({})", className, method, argument));
  return callsSucceed;
}

// Whole seconds only: one step short of two seconds still reads as 1.
std::int64_t SteppedClock::unixSeconds() const { return steps_ / engine::kStepsPerSecond; }

void SteppedClock::set(const engine::DateTime& now) { steps_ = now.toSeconds() * engine::kStepsPerSecond; }

void SteppedClock::skip(std::int64_t seconds) { steps_ += seconds * engine::kStepsPerSecond; }

// Series in hex, count in decimal: with series 1 the first id is 00000001-00000001.
std::string CountedIds::next() { return fmt::format("{:08x}-{:08}", series, ++count); }

// Members are built in the order they are declared, so options and log are ready before audio and
// files_ use them.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& givenOptions)
    : options(withDefaults(givenOptions)),
      audio(options.resourceFolder, log),
      graphics(kScreenWidth / options.height),
      files_(openFiles(options, log)) {
  host.kind = options.device;
  clock.set(options.now);
  ids.series = options.seed;
}

engine::Platform& HeadlessPlatform::launch() {
  // The log, recorded calls, clock and id count are not reset, so they run on from one launch to
  // the next.
  host.hasQuit = false;
  audio.musicVolume = audio.effectsVolume = 1;
  store_ = std::make_unique<JsonStore>(*files_);
  platform_ = std::make_unique<engine::Platform>(engine::Platform{
      log, *files_, *store_, ids, clock, audio, host, options.realGraphics ? *options.realGraphics : graphics,
      options.resourceFolder, options.seed});
  return *platform_;
}

}  // namespace platform
