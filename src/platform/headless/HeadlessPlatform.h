// The platform without a window, for tests and tools. It records what a player would hear and what the host
// would be asked, and its clock moves only when it is told to.
#pragma once

#include <vector>

#include "engine/base/Platform.h"
#include "platform/headless/HeadlessGraphics.h"

namespace platform {

struct HeadlessOptions {
  std::string home;  // The writable folder; without one, files are kept in memory.
  std::uint32_t seed = 1;
  engine::DateTime now{2026, 1, 15, 12, 0, 0};
  float height = 960;  // Of a screen 640 wide.
  engine::DeviceKind device = engine::DeviceKind::Android;
  std::string resourceFolder;  // The build's own unless given.
  // For measuring: textures on a real device, and saves that wait for the disk as the game's do.
  engine::Graphics* realGraphics = nullptr;
  bool syncsFiles = false;
};

struct RecordedLog final : engine::Log {
  void write(std::string_view line) override { lines.emplace_back(line); }
  void resourceFault(std::string_view line) override { faults.emplace_back(line); }

  std::vector<std::string> lines;
  std::vector<std::string> faults;
};

// A sound without a baked file is a resource fault.
class RecordedAudio final : public engine::Audio {
 public:
  RecordedAudio(std::string resourceFolder, engine::Log& log)
      : folder_(std::move(resourceFolder)), log_(log) {}

  void preloadMusic(std::string_view path) override { require(path); }
  void preloadEffect(std::string_view path) override { require(path); }
  void playMusic(std::string_view path, bool loop) override;
  void playEffect(std::string_view path, bool loop) override;
  void setMusicVolume(float volume) override { musicVolume = volume; }
  void setEffectsVolume(float volume) override { effectsVolume = volume; }

  std::vector<std::string> tracks;  // Each one started.
  std::vector<std::string> effects;
  float musicVolume = 1;
  float effectsVolume = 1;

 private:
  void require(std::string_view path);

  std::string folder_;
  engine::Log& log_;
  std::vector<std::string> checked_;
};

struct RecordedHost final : engine::Host {
  engine::DeviceKind device() const override { return kind; }
  bool call(std::string_view className, std::string_view method, std::string_view argument) override;
  void quit() override { hasQuit = true; }

  engine::DeviceKind kind = engine::DeviceKind::Android;
  bool callsSucceed = true;
  std::vector<std::string> calls;  // As "Class.method(argument)".
  bool hasQuit = false;
};

// Its time zone is UTC.
class SteppedClock final : public engine::Clock {
 public:
  engine::DateTime localTime() const override { return engine::DateTime::fromSeconds(unixSeconds()); }
  std::int64_t unixSeconds() const override;

  void set(const engine::DateTime& now);
  void skip(std::int64_t seconds);
  void step() { ++steps_; }

 private:
  std::int64_t steps_ = 0;  // Since 1970.
};

// Ids that are the same in every run that starts alike.
struct CountedIds final : engine::UniqueIds {
  std::string next() override;

  std::uint64_t series = 0;
  std::uint64_t count = 0;
};

class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(const HeadlessOptions& options = {});

  // The interfaces for one run of the game. Each call begins a new run, which sees of the last only what that
  // wrote to its files; the earlier result must no longer be in use.
  engine::Platform& launch();

  engine::Files& files() { return *files_; }

  const HeadlessOptions options;
  RecordedLog log;
  RecordedAudio audio;
  RecordedHost host;
  SteppedClock clock;
  CountedIds ids;
  HeadlessGraphics graphics;

 private:
  std::unique_ptr<engine::Files> files_;
  std::unique_ptr<engine::KeyValueStore> store_;
  std::unique_ptr<engine::Platform> platform_;
};

}  // namespace platform
