// A baked bitmap font, and the setting of a text in it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <unordered_map>

#include "engine/Frame.h"

namespace engine {

enum class Align { Left, Centre, Right };

// 0 for the left edge, 1 for the right.
constexpr float fractionAcross(Align align) { return static_cast<float>(align) / 2; }

struct TextStyle {
  float size = 0;
  Align align = Align::Centre;
  float wrapWidth = 0;  // 0: lines break only where the text says.
};

struct SetText {
  struct Glyph {
    Rect rect;  // From the lower left of the text.
    TextureArea area;
  };

  std::vector<Glyph> glyphs;
  Size size;
  std::string missing;  // The characters that the font lacks.
};

struct Font {
  struct Glyph {
    TextureArea area;
    Rect rect;  // From the pen on the baseline.
    float advance = 0;
  };
  // The font at one size.
  struct Strike {
    float size = 0;
    float lineHeight = 0;
    float ascent = 0;
    std::unordered_map<std::string, Glyph> glyphs;  // By their UTF-8 bytes.
  };

  // Throws when the index is malformed.
  static Font read(const nlohmann::json& index, std::shared_ptr<Texture> texture);

  // Spaces at the ends of a line take no room, nor does a line feed at the end of the text.
  SetText set(std::string_view text, const TextStyle& style) const;

  std::shared_ptr<Texture> texture;
  std::vector<Strike> strikes;  // From the smallest to the largest.
  float defaultSize = 0;
};

}  // namespace engine
