/*
 * Bakes a font described in JSON into one texture and a JSON table of its glyphs. fontRecipe pairs
 * a digest of the source with work to run later: readFont checks the description, then makeFont
 * draws each character at each size and packs the pictures into an atlas. Glyphs are measured in
 * pixels at kDensity, and makeFont divides by it to return to the units of the font size.
 */
#include <charconv>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "bake/Atlas.h"
#include "bake/Digest.h"
#include "bake/Error.h"
#include "bake/Recipe.h"
#include "bake/Typeface.h"

namespace bake {
namespace {

using nlohmann::json;

constexpr double kDensity = 2;
// Fractions of the font size. They put capitals and figures in the middle of their line.
constexpr double kLineHeight = 1.2;
constexpr double kAscent = 0.925;

// Play has no ideographic comma, and texts put no space after one.
constexpr std::string_view kIdeographicComma = "、";
constexpr double kRoomAfterIdeographicComma = 0.25;

struct Font {
  std::string family;
  std::string style;
  std::vector<double> sizes;
  std::vector<std::string> characters;
  double spacing;
  std::vector<Halo> halos;
};

std::string allCharacters() {
  std::string characters = "、×·…’";
  for (char c = ' '; c <= '~'; ++c) characters += c;
  return characters;
}

std::vector<std::string> splitUtf8(std::string_view text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    // Continuation bytes look like 10xxxxxx and join the character before them, so the three bytes
    // of ’ stay together. The text must start with a lead byte, since back() needs a character to
    // add to.
    const bool continues = (byte & 0xc0) == 0x80;
    if (!continues) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

Pixel readColor(const std::string& text) {
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // The size is checked first, so that eight digits remain after the #, and all of them must be
  // read. #ff800040 gives 255, 128, 0 and 64.
  if (text.size() != 9 || text.front() != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    fail("the colour \"{}\" is not #rrggbbaa", text);
  }
  const auto channel = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
  return {channel(24), channel(16), channel(8), channel(0)};
}

Font readFont(const json& source) {
  Font font{.family = source.at("family"),
            .style = source.at("style"),
            .sizes = source.at("sizes"),
            .characters = splitUtf8(source.value("characters", allCharacters())),
            .spacing = source.value("spacing", 0.0)};
  if (font.sizes.empty() || font.characters.empty()) fail("a font needs sizes and characters");
  for (const json& halo : source.value("halos", json::array())) {
    font.halos.push_back({.width = halo.at("width"),
                          .drop = halo.value("drop", 0.0),
                          .soft = halo.value("soft", false),
                          .color = readColor(halo.at("color"))});
  }
  return font;
}

Glyph drawGlyph(const Typeface& typeface, const Font& font, const std::string& character, double size) {
  const bool isComma = character == kIdeographicComma;
  Glyph glyph = typeface.draw(isComma ? "," : character, size * kDensity, font.halos);
  // spacing is a fraction of the size. At size 16 the ideographic comma gains 0.25 * 16 * 2 = 8
  // pixels, which is 4 in the table.
  glyph.advance += (font.spacing + (isComma ? kRoomAfterIdeographicComma : 0)) * size * kDensity;
  return glyph;
}

Product makeFont(const Font& font, const std::string& stem) {
  const Typeface typeface(font.family, font.style);
  std::vector<Bitmap> pictures;
  json strikes;
  for (const double size : font.sizes) {
    // Size 16 gets a line height of 19 (from 19.2) and an ascent of 15 (from 14.8).
    json strike{{"size", size},
                {"lineHeight", std::round(size * kLineHeight)},
                {"ascent", std::round(size * kAscent)}};
    for (const std::string& character : font.characters) {
      Glyph glyph = drawGlyph(typeface, font, character, size);
      strike["glyphs"][character] = {{"left", glyph.left / kDensity},
                                     {"top", glyph.top / kDensity},
                                     {"advance", std::round(glyph.advance / kDensity * 100) / 100}};
      pictures.push_back(std::move(glyph.picture));
    }
    strikes.push_back(std::move(strike));
  }

  const Atlas atlas = packAtlas(std::move(pictures), 0);  // glyphs bring their own clear edge
  // Relies on rects having the order in which the pictures were added: by size, then by
  // font.characters. The JSON object sorts its keys and cannot give that order. A character listed
  // twice takes a rect for each of its pictures, so the rest stay matched.
  auto rect = atlas.rects.begin();
  for (json& strike : strikes) {
    for (const std::string& character : font.characters) strike["glyphs"][character]["rect"] = *rect++;
  }
  const std::string texture = stem + ".png";
  // Names the texture without its folder, as both files share one stem and so one folder.
  const json glyphs{{"texture", std::filesystem::path(texture).filename().string()},
                    {"density", kDensity},
                    {"strikes", strikes}};
  return {.files = {{texture, encodePng(atlas.texture)}, {stem + ".glyphs.json", glyphs.dump()}},
          .summary = fmt::format("{}, {}x{}", texture, atlas.texture.width, atlas.texture.height)};
}

}  // namespace

Recipe fontRecipe(const Source& source, const Shared& /*shared*/) {
  // The lambda copies the source, so it can run after this call has returned; faults in the JSON
  // show only then.
  return {Digest().add(source.text).text(),
          [source](Workers&) { return makeFont(readFont(json::parse(source.text)), source.stem); }};
}

}  // namespace bake
