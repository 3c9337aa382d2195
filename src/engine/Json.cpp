/*
 * Converts JSON values into the engine's vectors, sizes, colours and texture areas, and throws
 * where a value does not fit instead of putting a default in its place.
 */
#include "engine/Json.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine {

Vec2 readVec2(const Json& value) {
  if (value.is_number()) return {value.get<float>(), value.get<float>()};
  return {value.at(0).get<float>(), value.at(1).get<float>()};
}

Size readSize(const Json& value) {
  const Vec2 extent = readVec2(value);
  return {extent.x, extent.y};
}

Color readColor(const Json& value) {
  std::string text = value.get<std::string>();
  // Six digits mean an opaque colour: "#ff8000" becomes "#ff8000ff", read as 255, 128, 0, 255. The
  // end pointer is taken afterwards, since appending may move the text.
  if (text.size() == 7) text += "ff";
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    throw std::runtime_error(value.dump() + " is not a colour");
  }
  const auto channel = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
  return {channel(24), channel(16), channel(8), channel(0)};
}

TextureArea readTextureArea(const Json& value, Size texturePixels) {
  const Rect pixels{value.at(0), value.at(1), value.at(2), value.at(3)};
  // A rectangle that reaches past an edge is cut by the intersection and so no longer equals
  // itself.
  if (pixels.intersection(Rect::of(texturePixels)) != pixels) {
    throw std::runtime_error(value.dump() + " lies outside the texture");
  }
  // In a texture of 200 by 100, [50, 20, 100, 40] gives left 0.25, top 0.2, right 0.75 and bottom
  // 0.6.
  return {.left = pixels.x / texturePixels.width,
          .top = pixels.y / texturePixels.height,
          .right = (pixels.x + pixels.width) / texturePixels.width,
          .bottom = (pixels.y + pixels.height) / texturePixels.height};
}

const Json& memberOrEmpty(const Json& object, const char* name) {
  // Static, so that the returned reference stays valid. A null value iterates as empty.
  static const Json kEmpty;
  return object.contains(name) ? object.at(name) : kEmpty;
}

void requireKnownMembers(const Json& object, std::initializer_list<std::string_view> known) {
  for (const auto& member : object.items()) {
    if (std::find(known.begin(), known.end(), member.key()) == known.end()) {
      throw std::runtime_error("unknown member \"" + member.key() + "\"");
    }
  }
}

}  // namespace engine
