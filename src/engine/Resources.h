// The baked resources, and the caches of what has been loaded. Nodes keep alive what they show, so emptying
// a cache is always safe. Only a path's stem matters: "res/bg/bgUI.jpg" and "res/bg/bgUI" are one resource.
// What is missing or malformed is reported to the log as a resource fault and comes back as null.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/Frame.h"

namespace engine {

struct Font;
struct Platform;
struct SkeletonData;

class Resources {
 public:
  explicit Resources(Platform& platform);
  ~Resources();

  // Makes a sheet's frames known by their names. Adding it again costs nothing.
  void addSheet(std::string_view path);
  // Reads the texture on another thread. The next step adds the sheet and calls `done`, waiting if it must,
  // so that a game does not depend on the speed of the disk.
  void addSheetInBackground(std::string_view path, std::function<void()> done);
  void removeSheet(std::string_view path);

  // A frame of an added sheet; null, without a fault, when there is none.
  FrameRef findFrame(std::string_view name) const;
  // An image when the name begins with "res/", else a frame of an added sheet.
  FrameRef picture(std::string_view name);

  // The pictures that `pattern` names when its "{}" counts from 1 to `count`.
  Animation numberedAnimation(std::string_view pattern, int count, float secondsPerFrame);
  AnimationRef addAnimation(std::string_view name, Animation animation);
  // Null, without a fault, when there is none.
  AnimationRef findAnimation(std::string_view name) const;
  void removeAnimation(std::string_view name);
  // The animation of that name, which is added as a `numberedAnimation` on first use.
  AnimationRef sharedAnimation(std::string_view name, std::string_view pattern, int count,
                               float secondsPerFrame);

  std::shared_ptr<const Font> font(std::string_view path);
  std::shared_ptr<const SkeletonData> skeleton(std::string_view path);
  // Its sheet goes with it.
  void removeSkeleton(std::string_view path);
  // The file STEM.KIND.json.
  std::shared_ptr<const nlohmann::json> document(std::string_view path, std::string_view kind);

  // Empties every cache but the fonts', which all screens share.
  void purge();

  // Runs `read`, and reports whatever it throws as a fault of the file STEM.KIND.json. False if it threw.
  bool parsing(std::string_view path, std::string_view kind, const std::function<void()>& read);
  void reportFault(std::string_view problem);

  // "bg/bgUI" for "res/bg/bgUI.jpg".
  static std::string_view stemOf(std::string_view path);

 private:
  friend class Stage;
  struct Sheet;
  struct Caches;

  void finishBackgroundLoads();
  Sheet* sheet(std::string_view stem);
  FrameRef image(std::string_view path);
  std::string textureFile(std::string_view stem, const nlohmann::json& index) const;
  std::shared_ptr<Texture> texture(const std::string& file);

  Platform& platform_;
  std::unique_ptr<Caches> caches_;
};

}  // namespace engine
