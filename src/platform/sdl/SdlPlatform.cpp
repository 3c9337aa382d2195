/*
 * Ties the system's clock, random ids, console, saved files, SDL window and sound into one set of
 * interfaces, and runs the game loop on them. Everything lives in Parts, whose order of members
 * decides what is built first and destroyed last. The loop hands events to the stage, turns the
 * time passed into a whole number of steps, and draws once after them. It ends when the window is
 * closed or when the host is told to quit.
 */
#include "platform/sdl/SdlPlatform.h"

#include <fmt/core.h>
#include <uuid/uuid.h>

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include "engine/Time.h"
#include "platform/common/FolderFiles.h"
#include "platform/common/JsonStore.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {
namespace {

using Seconds = std::chrono::duration<double>;
using Steady = std::chrono::steady_clock;

struct ConsoleLog final : engine::Log {
  void write(std::string_view line) override {
    // A string_view need not end in a zero, so its length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  void resourceFault(std::string_view line) override { write(line); }
};

struct SystemClock final : engine::Clock {
  engine::DateTime localTime() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return engine::DateTime::fromCalendar(local);
  }
  std::int64_t unixSeconds() const override { return std::time(nullptr); }
};

struct RandomUuids final : engine::UniqueIds {
  std::string next() override {
    uuid_t id;
    std::array<char, UUID_STR_LEN> text{};
    uuid_generate_random(id);
    uuid_unparse_lower(id, text.data());
    return text.data();
  }
};

struct DesktopHost final : engine::Host {
  explicit DesktopHost(engine::Log& log) : log(log) {}

  engine::DeviceKind device() const override { return engine::DeviceKind::Android; }
  bool call(std::string_view className, std::string_view method, std::string_view argument) override {
    log.write(fmt::format("host call {}.{}({})", className, method, argument));
    return true;
  }
  void quit() override { hasQuit = true; }

  engine::Log& log;
  bool hasQuit = false;
};

struct SdlLibrary {
  // Starts no subsystem; the audio and the window each start their own.
  SdlLibrary() { SDL_Init(0); }
  SdlLibrary(const SdlLibrary&) = delete;
  ~SdlLibrary() { SDL_Quit(); }
};

// Takes over a string that SDL allocated and frees it once the copy is made. A null path becomes
// an exception.
std::string takePath(char* path, std::string_view what) {
  const Owned<char, SDL_free> owned(path);
  if (!owned) throw std::runtime_error(fmt::format("cannot find {}: {}", what, SDL_GetError()));
  return owned.get();
}

std::string findResources() {
  // SDL's base path ends with a separator, so the name can follow directly.
  std::string folder = takePath(SDL_GetBasePath(), "the program's folder") + "res";
  if (!std::filesystem::exists(folder + "/images.json")) {
    throw std::runtime_error(
        fmt::format("there are no baked resources in {}; start the game with ./play", folder));
  }
  return folder;
}

class FrameCounter {
 public:
  // Tells the stage once a second.
  void countFrame(engine::Stage& stage) {
    ++frames_;
    const Seconds elapsed = Steady::now() - since_;
    if (elapsed.count() < 1) return;
    // 61 frames in 1.02 seconds come to 59.8 and show as 60. Dividing by the real time keeps a
    // late report right.
    stage.setFrameRate(static_cast<int>(std::lround(frames_ / elapsed.count())));
    *this = {};
  }

 private:
  Steady::time_point since_ = Steady::now();
  int frames_ = 0;
};

}  // namespace

struct SdlPlatform::Parts {
  explicit Parts(const Settings& settings)
      : resourceFolder(findResources()),
        window(settings.title, settings.screen),
        audio(resourceFolder, log),
        files(takePath(SDL_GetPrefPath("", settings.name.c_str()), "a folder for the saved game"), log),
        store(files),
        host(log),
        // The first battle reseeds; until then, a treasure hunt should not repeat that of the last run.
        interfaces{log,
                   files,
                   store,
                   ids,
                   clock,
                   audio,
                   host,
                   window,
                   resourceFolder,
                   static_cast<std::uint32_t>(clock.unixSeconds())} {}

  // First, so that SDL_Quit runs after the window and the audio are gone. The later members are
  // built from earlier ones, and interfaces, which needs nearly all of them, comes last.
  SdlLibrary library;
  ConsoleLog log;
  SystemClock clock;
  RandomUuids ids;
  std::string resourceFolder;
  SdlWindow window;
  SdlAudio audio;
  FolderFiles files;
  JsonStore store;
  DesktopHost host;
  engine::Platform interfaces;
};

SdlPlatform::SdlPlatform(const Settings& settings) : parts_(std::make_unique<Parts>(settings)) {}

SdlPlatform::~SdlPlatform() = default;

engine::Platform& SdlPlatform::interfaces() { return parts_->interfaces; }

void SdlPlatform::run(engine::Stage& stage, const std::function<void()>& onLowMemory) {
  SdlWindow& window = parts_->window;
  SdlInput input(window, stage);
  engine::StepPacer pacer;
  engine::DrawList picture;
  FrameCounter frames;
  Steady::time_point lastTime = Steady::now();

  while (!parts_->host.hasQuit) {
    // Rests for up to 250 ms instead of spinning. With a null event SDL leaves what arrives in the
    // queue, for the poll below to fetch.
    if (window.isMinimised()) SDL_WaitEventTimeout(nullptr, 250);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return;
      if (event.type == SDL_APP_LOWMEMORY) onLowMemory();
      input.deliver(event);
    }

    const Steady::time_point now = Steady::now();
    // Runs while minimised too, so that lastTime moves on and the steps due are thrown away.
    // Otherwise the game would rush through all the missed time when the window comes back.
    const int steps = pacer.stepsDue(Seconds(now - std::exchange(lastTime, now)).count());
    if (window.isMinimised()) continue;
    if (steps == 0) {
      std::this_thread::sleep_for(Seconds(pacer.secondsUntilNextStep()));
      continue;
    }
    // After a slow frame several steps may be due; they all run, but only the last state is drawn.
    for (int step = 0; step < steps; ++step) stage.step();
    stage.draw(picture);
    window.present(picture);
    frames.countFrame(stage);
  }
}

}  // namespace platform
