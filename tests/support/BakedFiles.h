// The baked resources, listed by kind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"

namespace zenith {

// The paths, as the game writes them ("res/boss/b1"), of the files with that ending (".skeleton.json"),
// sorted.
std::vector<std::string> bakedPaths(const platform::HeadlessPlatform& device, std::string_view ending);

}  // namespace zenith
