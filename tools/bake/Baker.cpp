/*
 * Turns source files into products and redoes only what has changed. A run first reads the files
 * that sources share, then clears away products whose source is gone, then updates the wanted
 * sources in parallel, and lastly writes an index from image to sheet. A stamp kept for each
 * source records its inputs, the fingerprint of its recipe and the files it made, and later runs
 * decide by it. Workers share the outcome and the log, which a mutex guards; the shared inputs are
 * complete before the workers start and are just read from then on.
 */
#include "bake/Baker.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>

#include "bake/Digest.h"
#include "bake/Error.h"
#include "bake/Folder.h"
#include "bake/Recipe.h"
#include "bake/Stamps.h"
#include "synth/Synth.h"

namespace bake {
namespace {

constexpr std::string_view kLibraryFolder = "art/";
constexpr const char* kImageIndex = "images.json";

struct Kind {
  std::string_view extension;
  Recipe (*recipe)(const Source&, const Shared&);
  std::string_view version;  // change it when the same source is to give a different product
};

// Returns null for a path that is not baked on its own.
const Kind* kindOf(std::string_view path) {
  // The first match wins, so ".font.json" has to stand before ".json", which such a path also ends
  // with.
  static const std::array kKinds{
      Kind{".svg", sheetRecipe, "1"},
      Kind{".font.json", fontRecipe, "1"},
      Kind{".json", jsonRecipe, "1"},
      Kind{".sound", soundRecipe, synth::version()},
      Kind{".score", soundRecipe, synth::version()},
  };
  if (path.starts_with(kLibraryFolder)) return nullptr;
  const auto found =
      std::ranges::find_if(kKinds, [&](const Kind& kind) { return path.ends_with(kind.extension); });
  return found == kKinds.end() ? nullptr : &*found;
}

// Cuts at the first dot after the last slash: "ui/big.font.json" becomes "ui/big". Dots in folder
// names do no harm, and without a slash the search starts at 0.
std::string stemOf(const std::string& path) { return path.substr(0, path.find('.', path.rfind('/') + 1)); }

class Baker {
 public:
  Baker(const Request& request, std::ostream& log)
      : prefixes_(request.prefixes),
        sources_(request.sources),
        output_(request.output),
        stamps_(request.output),
        workers_(static_cast<int>(std::thread::hardware_concurrency())),
        log_(log) {}

  Outcome run() {
    std::vector<std::string> paths = sources_.list();
    // This needs the full list, since the filter below drops libraries and instruments, which have
    // no kind.
    readShared(paths);
    removeOrphans();
    std::erase_if(paths, [this](const std::string& path) { return !kindOf(path) || !isWanted(path); });
    // Reached only if no prefix matches anything; an empty source folder without prefixes is no
    // error.
    if (paths.empty() && !prefixes_.empty()) fail("no source begins with {}", prefixes_.front());
    workers_.forEach(paths.size(), [&](size_t i) {
      // Catching here confines a failure to its own source.
      try {
        update(paths[i]);
      } catch (const std::exception& error) {
        const std::scoped_lock lock(reporting_);
        outcome_.errors.push_back(fmt::format("{}: {}", paths[i], error.what()));
      }
    });
    indexImages();
    // Workers finish in no fixed order, so sorting makes the outcome repeatable.
    std::ranges::sort(outcome_.baked);
    std::ranges::sort(outcome_.errors);
    return outcome_;
  }

 private:
  bool isWanted(const std::string& path) const {
    return prefixes_.empty() || std::ranges::any_of(prefixes_, [&](const std::string& prefix) {
             return path.starts_with(prefix);
           });
  }

  void readShared(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
      const bool isLibrary = path.starts_with(kLibraryFolder) && path.ends_with(".svg");
      if (!isLibrary && !path.ends_with(".instruments")) continue;
      const std::string text = sources_.read(path);
      // The digest goes into the inputs of every source, so a change to any shared file makes all
      // of them be looked at again.
      sharedDigest_.add(path).add(text);
      if (isLibrary) {
        // "art/icons/star.svg" is stored as "icons/star".
        shared_.libraries[stemOf(path).substr(kLibraryFolder.size())] = text;
      } else {
        shared_.instruments += text + "\n";
      }
    }
  }

  // The stamp lists the files, so it has to be read before it is removed. Without a stamp there
  // are no files to delete.
  void removeProduct(const std::string& path) const {
    for (const std::string& file : stamps_.find(path).value_or(Stamp{}).files) output_.remove(file);
    stamps_.remove(path);
  }

  void removeOrphans() const {
    for (const std::string& path : stamps_.sources()) {
      if (!sources_.has(path)) removeProduct(path);
    }
  }

  // Two checks save work. Equal inputs end the update at once. If the inputs differ but the
  // recipe's fingerprint does not, as when a shared file changed in a way that leaves this recipe
  // alone, the product stays and only the stamp is renewed.
  void update(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    const Kind& kind = *kindOf(path);
    const Source source{path, stemOf(path), sources_.read(path)};
    Stamp stamp = stamps_.find(path).value_or(Stamp{});
    // If a product file has gone, the empty stamp matches neither check and the source is baked
    // again.
    if (!std::ranges::all_of(stamp.files, [this](const std::string& file) { return output_.has(file); })) {
      stamp = {};
    }

    // Works on a copy, because other workers read the shared digest at the same time.
    const std::string inputs = Digest(sharedDigest_).add(kind.version).add(source.text).text();
    if (stamp.inputs == inputs) return;
    const Recipe recipe = kind.recipe(source, shared_);
    const std::string fingerprint = Digest().add(kind.version).add(recipe.fingerprint).text();
    if (stamp.fingerprint != fingerprint) {
      // Making comes before removing: if it throws, the old product and its stamp are still in
      // place.
      const Product product = recipe.make(workers_);
      // Also drops files that the new product no longer has. With the stamp gone too, an
      // interrupted write is not mistaken for a finished product.
      removeProduct(path);
      stamp = {.fingerprint = fingerprint, .images = product.images};
      for (const auto& [file, contents] : product.files) {
        output_.write(file, contents);
        stamp.files.push_back(file);
      }
      report(path, product.summary, std::chrono::steady_clock::now() - start);
    }
    stamp.inputs = inputs;
    stamps_.save(path, stamp);
  }

  void report(const std::string& path, const std::string& summary, std::chrono::duration<double> time) {
    const std::scoped_lock lock(reporting_);
    outcome_.baked.push_back(path);
    if (!summary.empty()) log_ << fmt::format("baked {} ({:.1f} s)\n", summary, time.count()) << std::flush;
  }

  // Goes through all stamps, including those of sources outside the prefixes, so a partial run
  // still writes a full index. It must follow the updates, which change the stamps.
  void indexImages() {
    std::map<std::string, std::string> sheets;
    for (const std::string& path : stamps_.sources()) {
      for (const std::string& image : stamps_.find(path).value_or(Stamp{}).images) {
        // The first sheet to claim an image keeps it, and the later one is reported as an error.
        const auto [entry, isNew] = sheets.emplace(image, stemOf(path));
        if (isNew) continue;
        outcome_.errors.push_back(
            fmt::format("{}: the image {} is also in {}.svg", path, image, entry->second));
      }
    }
    const std::string index = nlohmann::json(sheets).dump(1);
    // An index that has not changed is left untouched on disk.
    if (!output_.has(kImageIndex) || output_.read(kImageIndex) != index) output_.write(kImageIndex, index);
  }

  std::vector<std::string> prefixes_;
  Folder sources_;
  Folder output_;
  Stamps stamps_;
  Shared shared_;
  Digest sharedDigest_;
  Workers workers_;
  std::mutex reporting_;  // guards the two below
  std::ostream& log_;
  Outcome outcome_;
};

}  // namespace

Outcome bakeResources(const Request& request, std::ostream& log) {
  if (!std::filesystem::is_directory(request.sources)) fail("{} is not a folder", request.sources.string());
  return Baker(request, log).run();
}

}  // namespace bake
