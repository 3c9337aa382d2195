// Reading the engine's values from resource files. Every reader throws on a value of the wrong form.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/Frame.h"

namespace engine {

using Json = nlohmann::json;

// [x, y], or one number for both.
Vec2 readVec2(const Json& value);
Size readSize(const Json& value);
// "#rrggbb" or "#rrggbbaa".
Color readColor(const Json& value);
// [x, y, width, height] in pixels, within a texture of that size.
TextureArea readTextureArea(const Json& value, Size texturePixels);
// The member of that name, or an empty collection.
const Json& memberOrEmpty(const Json& object, const char* name);
// Catches misspelt members, which would otherwise be passed over in silence.
void requireKnownMembers(const Json& object, std::initializer_list<std::string_view> known);

}  // namespace engine
