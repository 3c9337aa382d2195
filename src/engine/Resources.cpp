/*
 * Loads baked resources by stem and keeps them in caches by name. JSON files come in through
 * `document` and textures through `texture`; sheets, fonts and skeletons are built on these, and
 * `parsing` turns what is thrown on the way into a logged fault. A sheet has two stages: `sheet`
 * loads it, and `addSheet` also publishes its frames under their names. A background load only
 * brings the texture into the cache early, then goes through `addSheet` as well.
 */
#include "engine/Resources.h"

#include <fmt/core.h>

#include <fstream>
#include <future>
#include <map>
#include <utility>

#include "engine/Font.h"
#include "engine/Json.h"
#include "engine/SkeletonData.h"
#include "engine/base/Platform.h"

namespace engine {
namespace {

constexpr std::string_view kResourcePrefix = "res/";

// `std::less<>` lets `find` take a `string_view` without building a string.
template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

// Gives a copy of the pointer, so the result outlives a later removal from the map.
template <class Pointer>
Pointer lookUp(const ByName<Pointer>& map, std::string_view name) {
  const auto entry = map.find(name);
  return entry == map.end() ? nullptr : entry->second;
}

// For "res/bg/bgUI.jpg" and "sheet" this is "bg/bgUI.sheet.json", relative to the resource folder.
// It is also the key in `documents`.
std::string fileName(std::string_view path, std::string_view kind) {
  return fmt::format("{}.{}.json", Resources::stemOf(path), kind);
}

// Throws when the file is missing or is not JSON, so it must be called where exceptions are
// caught.
Json readJsonFile(const std::string& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("the file is missing");
  return Json::parse(stream);
}

FrameRef readFrame(const std::string& name, const Json& entry, const std::shared_ptr<Texture>& texture) {
  Frame frame{.name = name,
              .texture = texture,
              .area = readTextureArea(entry.at("rect"), texture->pixelSize()),
              .size = readSize(entry.at("size")),
              .pivot = readVec2(entry.at("pivot"))};
  // The slice is optional, but one with fewer than four numbers throws, and `sheet` then gives up
  // the whole sheet.
  if (const Json& slice = memberOrEmpty(entry, "slice"); !slice.empty()) {
    frame.slice = {slice.at(0), slice.at(1), slice.at(2), slice.at(3)};
  }
  return std::make_shared<const Frame>(std::move(frame));
}

struct BackgroundLoad {
  std::string sheet;
  // Stays empty when the index is missing or malformed; `finishBackgroundLoads` then skips the
  // sheet but still calls `done`.
  std::string textureFile;
  std::future<std::unique_ptr<DecodedImage>> image;  // Not valid when there is nothing to read.
  std::function<void()> done;
};

}  // namespace

struct Resources::Sheet {
  ByName<FrameRef> frames;
  bool added = false;  // A sheet that is loaded for one of its images has not been added.
};

struct Resources::Caches {
  // Weak, so the cache alone keeps no texture alive; an expired entry is read again on demand.
  ByName<std::weak_ptr<Texture>> textures;
  ByName<Sheet> sheets;
  ByName<FrameRef> frames;
  ByName<AnimationRef> animations;
  ByName<std::shared_ptr<const Font>> fonts;
  ByName<std::shared_ptr<const SkeletonData>> skeletons;
  ByName<std::shared_ptr<const Json>> documents;
  // From an image's stem to the stem of the sheet that holds it.
  ByName<std::string> sheetOfImage;
  std::vector<BackgroundLoad> backgroundLoads;
};

Resources::Resources(Platform& platform) : platform_(platform), caches_(std::make_unique<Caches>()) {}

Resources::~Resources() = default;

// The result is a view into `path` and lasts no longer than its text. The cut is at the first dot,
// so folder names must not contain one.
std::string_view Resources::stemOf(std::string_view path) {
  if (path.starts_with(kResourcePrefix)) path.remove_prefix(kResourcePrefix.size());
  return path.substr(0, path.find('.'));
}

void Resources::reportFault(std::string_view problem) { platform_.log.resourceFault(problem); }

// What `read` did before it threw stays done. Readers therefore assign their result last or, like
// `sheet`, fill a local that is dropped on failure.
bool Resources::parsing(std::string_view path, std::string_view kind, const std::function<void()>& read) {
  try {
    read();
    return true;
  } catch (const std::exception& error) {
    reportFault(fmt::format("{}{}: {}", kResourcePrefix, fileName(path, kind), error.what()));
    return false;
  }
}

std::shared_ptr<const Json> Resources::document(std::string_view path, std::string_view kind) {
  const std::string name = fileName(path, kind);
  // The reference stays good while other entries are added, as `std::map` does not move its
  // entries. After a failure the entry stays null, so the next call tries, and reports, again.
  auto& cached = caches_->documents[name];
  if (!cached) {
    parsing(path, kind, [&] {
      cached = std::make_shared<const Json>(readJsonFile(platform_.resourceFolder + "/" + name));
    });
  }
  return cached;
}

std::string Resources::textureFile(std::string_view stem, const Json& index) const {
  // The texture lies beside its index: the stem "bg/bgUI" gives the folder "bg/". Without a slash
  // `rfind` returns `npos`, which plus 1 wraps to 0 and gives an empty folder.
  const std::string_view folder = stem.substr(0, stem.rfind('/') + 1);
  return fmt::format("{}/{}{}", platform_.resourceFolder, folder, index.at("texture").get<std::string>());
}

// Throws on failure, so call it within `parsing`.
std::shared_ptr<Texture> Resources::texture(const std::string& file) {
  auto texture = caches_->textures[file].lock();
  if (texture) return texture;
  if (const auto decoded = platform_.graphics.decode(file)) texture = decoded->upload();
  if (!texture) throw std::runtime_error("its texture cannot be read");
  caches_->textures[file] = texture;
  return texture;
}

// The pointer is good until the sheet is removed or the caches are purged. A failed sheet is not
// remembered, and is tried again on the next call.
Resources::Sheet* Resources::sheet(std::string_view stem) {
  if (const auto loaded = caches_->sheets.find(stem); loaded != caches_->sheets.end()) return &loaded->second;
  const auto index = document(stem, "sheet");
  Sheet read;
  const bool whole = index && parsing(stem, "sheet", [&] {
                       const auto shared = texture(textureFile(stem, *index));
                       for (const auto& [name, entry] : index->at("frames").items()) {
                         read.frames[name] = readFrame(name, entry, shared);
                       }
                     });
  return whole ? &caches_->sheets.emplace(stem, std::move(read)).first->second : nullptr;
}

void Resources::addSheet(std::string_view path) {
  Sheet* loaded = sheet(stemOf(path));
  if (!loaded || std::exchange(loaded->added, true)) return;
  // When two sheets share a frame name, the one added last wins.
  for (const auto& [name, frame] : loaded->frames) caches_->frames[name] = frame;
}

void Resources::removeSheet(std::string_view path) {
  const auto loaded = caches_->sheets.find(stemOf(path));
  if (loaded == caches_->sheets.end()) return;
  for (const auto& [name, frame] : loaded->second.frames) {
    // The name may by now belong to another sheet's frame, or to none if this sheet was never
    // added; only this sheet's own entry is erased.
    if (findFrame(name) == frame) caches_->frames.erase(name);
  }
  caches_->sheets.erase(loaded);
}

void Resources::addSheetInBackground(std::string_view path, std::function<void()> done) {
  BackgroundLoad load{.sheet = std::string(stemOf(path)), .done = std::move(done)};
  const auto index = document(path, "sheet");
  // No thread is started when the texture is still alive. The load is queued in any case, so that
  // `done` is called.
  if (index && parsing(path, "sheet", [&] { load.textureFile = textureFile(load.sheet, *index); }) &&
      caches_->textures[load.textureFile].expired()) {
    load.image = std::async(std::launch::async, &Graphics::decode, &platform_.graphics, load.textureFile);
  }
  caches_->backgroundLoads.push_back(std::move(load));
}

void Resources::finishBackgroundLoads() {
  // The queue is emptied first because `done` may start another load. That one joins the new queue
  // and waits for the next call, instead of changing the list being walked.
  for (BackgroundLoad& load : std::exchange(caches_->backgroundLoads, {})) {
    // `get` waits for the thread if it is still reading. The upload is left to this thread.
    const auto decoded = load.image.valid() ? load.image.get() : nullptr;
    const auto uploaded = decoded ? decoded->upload() : nullptr;
    // `uploaded` must live past `addSheet`: the cache holds the texture weakly, and until the
    // frames share it nothing else keeps it. If decoding failed, `addSheet` tries the file again
    // and reports the fault.
    if (uploaded) caches_->textures[load.textureFile] = uploaded;
    if (!load.textureFile.empty()) addSheet(load.sheet);
    load.done();
  }
}

FrameRef Resources::findFrame(std::string_view name) const { return lookUp(caches_->frames, name); }

FrameRef Resources::image(std::string_view path) {
  auto& sheetOfImage = caches_->sheetOfImage;
  // Read on first use. As long as the map is empty, each call tries the file again.
  if (sheetOfImage.empty()) {
    try {
      readJsonFile(platform_.resourceFolder + "/images.json").get_to(sheetOfImage);
    } catch (const std::exception& error) {
      reportFault(fmt::format("res/images.json: {}", error.what()));
    }
  }
  const auto entry = sheetOfImage.find(stemOf(path));
  // Loads the sheet without adding it, so its frames stay unknown to `findFrame`. Within the sheet
  // the frame is filed under the image's stem.
  const Sheet* holder = entry == sheetOfImage.end() ? nullptr : sheet(entry->second);
  return holder ? lookUp(holder->frames, entry->first) : nullptr;
}

FrameRef Resources::picture(std::string_view name) {
  FrameRef found = name.starts_with(kResourcePrefix) ? image(name) : findFrame(name);
  if (!found) reportFault(fmt::format("missing picture {}", name));
  return found;
}

Animation Resources::numberedAnimation(std::string_view pattern, int count, float secondsPerFrame) {
  Animation animation{.secondsPerFrame = secondsPerFrame};
  for (int number = 1; number <= count; ++number) {
    // "walk{}" with a count of 3 asks for walk1, walk2 and walk3. A missing picture leaves a null
    // frame in its place, so the timing of the others holds.
    animation.frames.push_back(picture(fmt::format(fmt::runtime(pattern), number)));
  }
  return animation;
}

AnimationRef Resources::addAnimation(std::string_view name, Animation animation) {
  return caches_->animations[std::string(name)] = std::make_shared<const Animation>(std::move(animation));
}

AnimationRef Resources::findAnimation(std::string_view name) const {
  return lookUp(caches_->animations, name);
}

void Resources::removeAnimation(std::string_view name) { caches_->animations.erase(std::string(name)); }

AnimationRef Resources::sharedAnimation(std::string_view name, std::string_view pattern, int count,
                                        float secondsPerFrame) {
  AnimationRef known = findAnimation(name);
  // The pattern, count and speed matter only on first use; later calls get the animation already
  // stored under the name.
  return known ? known : addAnimation(name, numberedAnimation(pattern, count, secondsPerFrame));
}

std::shared_ptr<const Font> Resources::font(std::string_view path) {
  auto& cached = caches_->fonts[std::string(stemOf(path))];
  if (const auto index = cached ? nullptr : document(path, "glyphs")) {
    parsing(path, "glyphs", [&] {
      cached = std::make_shared<const Font>(Font::read(*index, texture(textureFile(stemOf(path), *index))));
    });
  }
  return cached;
}

std::shared_ptr<const SkeletonData> Resources::skeleton(std::string_view path) {
  auto& cached = caches_->skeletons[std::string(stemOf(path))];
  if (const auto source = cached ? nullptr : document(path, "skeleton")) {
    parsing(path, "skeleton",
            [&] { cached = std::make_shared<const SkeletonData>(SkeletonData::read(*source, *this)); });
  }
  return cached;
}

void Resources::removeSkeleton(std::string_view path) {
  // The document names the sheet to remove, so it has to be consulted before it is erased below.
  if (lookUp(caches_->skeletons, stemOf(path))) {
    removeSheet(document(path, "skeleton")->value("sheet", ""));
  }
  caches_->skeletons.erase(std::string(stemOf(path)));
  caches_->documents.erase(fileName(path, "skeleton"));
}

// The image index and the queued background loads stay too, as does the texture cache, which owns
// nothing.
void Resources::purge() {
  caches_->sheets.clear();
  caches_->frames.clear();
  caches_->animations.clear();
  caches_->skeletons.clear();
  caches_->documents.clear();
}

}  // namespace engine
