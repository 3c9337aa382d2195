// What the game needs of the machine it runs on. A platform fills these interfaces; nothing else reaches
// outside the process, so the same seed, clock and touches give the same game on each of them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Geometry.h"

namespace engine {

class Log {
 public:
  virtual ~Log() = default;
  virtual void write(std::string_view line) = 0;
  // A missing or malformed resource. The game plays on without it; tests and tools count it as a failure.
  virtual void resourceFault(std::string_view line) = 0;
};

// The writable folder.
class Files {
 public:
  virtual ~Files() = default;
  virtual bool exists(std::string_view name) const = 0;
  virtual std::optional<std::string> read(std::string_view name) const = 0;
  // Replaces the file whole or not at all. A failure is logged and returns false.
  virtual bool write(std::string_view name, std::string_view content) = 0;
  // Never replaces an existing file. A failure is logged and returns false.
  virtual bool rename(std::string_view from, std::string_view to) = 0;
};

// Booleans and integers under string keys; changes reach the disk with `flush`.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual bool has(std::string_view key) const = 0;
  virtual bool getBool(std::string_view key, bool fallback) const = 0;
  virtual std::int64_t getInteger(std::string_view key, std::int64_t fallback) const = 0;
  virtual void setBool(std::string_view key, bool value) = 0;
  virtual void setInteger(std::string_view key, std::int64_t value) = 0;
  virtual void flush() = 0;
};

class UniqueIds {
 public:
  virtual ~UniqueIds() = default;
  virtual std::string next() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime localTime() const = 0;
  virtual std::int64_t unixSeconds() const = 0;
};

// One music track and any number of effects, named by resource path. Volumes run from 0 to 1.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void preloadMusic(std::string_view path) = 0;
  virtual void preloadEffect(std::string_view path) = 0;
  virtual void playMusic(std::string_view path, bool loop) = 0;
  virtual void playEffect(std::string_view path, bool loop) = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

enum class DeviceKind { Android, IPhone, IPad, Mac };

// The application around the game.
class Host {
 public:
  virtual ~Host() = default;
  virtual DeviceKind device() const = 0;
  // Calls a static method of the host; false when the call fails.
  virtual bool call(std::string_view className, std::string_view method, std::string_view argument) = 0;
  // Ends the application after the current step.
  virtual void quit() = 0;
};

// A picture that the platform can draw. It must not outlive the `Graphics` that made it.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual Size pixelSize() const = 0;
};

// A picture file that has been read but is not yet a texture.
class DecodedImage {
 public:
  virtual ~DecodedImage() = default;
  // Main thread only. Null on failure.
  virtual std::shared_ptr<Texture> upload() = 0;
};

class Graphics {
 public:
  virtual ~Graphics() = default;
  // The screen's width divided by its height.
  virtual float aspectRatio() const = 0;
  // May be called on any thread. Null when the file is missing or unreadable.
  virtual std::unique_ptr<DecodedImage> decode(const std::string& file) = 0;
};

struct Platform {
  Log& log;
  Files& files;
  KeyValueStore& store;
  UniqueIds& ids;
  Clock& clock;
  Audio& audio;
  Host& host;
  Graphics& graphics;
  std::string resourceFolder;  // Where the paths that begin with "res/" lead.
  std::uint32_t randomSeed = 1;
};

}  // namespace engine
