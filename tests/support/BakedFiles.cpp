/*
 * Walks the device's resource folder recursively and cuts each matching file down to its game
 * path, sorting at the end because directory iteration has no fixed order.
 */
#include "support/BakedFiles.h"

#include <algorithm>
#include <filesystem>

namespace zenith {

std::vector<std::string> bakedPaths(const platform::HeadlessPlatform& device, std::string_view ending) {
  const std::string& folder = device.options.resourceFolder;
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string file = entry.path().lexically_relative(folder).generic_string();
    // With the ending ".skeleton.json", "boss/b1.skeleton.json" becomes "res/boss/b1".
    if (file.ends_with(ending)) paths.push_back("res/" + file.substr(0, file.size() - ending.size()));
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace zenith
