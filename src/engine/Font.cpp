/*
 * Reads a baked font from its JSON index and lays out text with it. Font::read builds the strikes
 * and sorts them by size, an order that Font::set needs to pick one. Setting then works in the
 * units of that strike: the text is broken into lines, the widest line gives the block's width,
 * and a pen walks the lines from the top down. Results are scaled to the wanted size only when
 * they are stored. The lines are views into the caller's text, so nothing of them outlives the
 * call.
 */
#include "engine/Font.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/base/Platform.h"

namespace engine {
namespace {

// Calls `visit(character, glyph)` for each UTF-8 character; the glyph is null when the strike has none.
template <class Visit>
void forEachGlyph(const Font::Strike& strike, std::string_view text, Visit visit) {
  while (!text.empty()) {
    // Bytes of the form 10xxxxxx continue a character. Taking at least one byte makes the loop
    // advance even when the text starts with such a byte.
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0U) == 0x80U) ++length;
    const std::string character(text.substr(0, length));
    const auto glyph = strike.glyphs.find(character);
    visit(character, glyph == strike.glyphs.end() ? nullptr : &glyph->second);
    text.remove_prefix(length);
  }
}

float widthOf(const Font::Strike& strike, std::string_view text) {
  float width = 0;
  forEachGlyph(strike, text,
               [&](const auto&, const Font::Glyph* glyph) { width += glyph ? glyph->advance : 0; });
  return width;
}

std::string_view trimmed(std::string_view text) {
  // For a text of nothing but spaces the search gives npos, which the minimum turns into the full
  // length. Below, npos + 1 wraps to 0, so both cases end in an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The most whole words that fit the width, and at least one.
std::string_view firstLine(const Font::Strike& strike, std::string_view paragraph, float width) {
  std::string_view line = paragraph.substr(0, paragraph.find(' '));
  while (line.size() < paragraph.size()) {
    // line.size() is the position of the space after the line, so the search for the next one
    // starts just beyond it.
    const std::string_view longer = paragraph.substr(0, paragraph.find(' ', line.size() + 1));
    if (widthOf(strike, longer) > width) break;
    line = longer;
  }
  return line;
}

std::vector<std::string_view> breakIntoLines(const Font::Strike& strike, std::string_view text, float width) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view paragraph = trimmed(text.substr(0, end));
    // Skips the line feed too. "a\n" therefore gives one line, while "a\n\nb" gives three, the
    // middle one empty.
    text.remove_prefix(std::min(end + 1, text.size()));
    // The body runs once even for an empty paragraph, which is how a blank line keeps its height.
    do {
      const std::string_view line = width > 0 ? firstLine(strike, paragraph, width) : paragraph;
      lines.push_back(trimmed(line));
      paragraph = trimmed(paragraph.substr(line.size()));
    } while (!paragraph.empty());
  }
  return lines;
}

Font::Glyph readGlyph(const Json& entry, Size texturePixels, float density) {
  const Json& pixels = entry.at("rect");
  // The index gives the rectangle in pixels but left, top and advance in points. With a density of
  // 2, 20 pixels are 10 points, and a top of 12 puts the lower edge at 2.
  const Size size = Size{pixels.at(2), pixels.at(3)} * (1 / density);
  return {.area = readTextureArea(pixels, texturePixels),
          .rect = {entry.at("left"), entry.at("top").get<float>() - size.height, size.width, size.height},
          .advance = entry.at("advance")};
}

}  // namespace

Font Font::read(const Json& index, std::shared_ptr<Texture> texture) {
  // The default is the size of the strike listed first, taken before the sort. at(0) throws on an
  // empty list, so a font that was read has at least one strike.
  Font font{.texture = std::move(texture), .defaultSize = index.at("strikes").at(0).at("size")};
  for (const Json& entry : index.at("strikes")) {
    Strike strike{
        .size = entry.at("size"), .lineHeight = entry.at("lineHeight"), .ascent = entry.at("ascent")};
    for (const auto& [character, glyph] : entry.at("glyphs").items()) {
      strike.glyphs[character] = readGlyph(glyph, font.texture->pixelSize(), index.at("density"));
    }
    font.strikes.push_back(std::move(strike));
  }
  std::sort(font.strikes.begin(), font.strikes.end(),
            [](const auto& a, const auto& b) { return a.size < b.size; });
  return font;
}

SetText Font::set(std::string_view text, const TextStyle& style) const {
  // Picks the smallest strike that is large enough, or else the largest. With strikes of 16 and
  // 32, size 20 shrinks 32 by 0.625 and size 40 enlarges it by 1.25.
  const Strike& strike = *std::find_if(strikes.begin(), strikes.end() - 1,
                                       [&](const Strike& candidate) { return candidate.size >= style.size; });
  const float scale = style.size / strike.size;
  const auto lines = breakIntoLines(strike, text, style.wrapWidth / scale);

  Size block{0, strike.lineHeight * static_cast<float>(lines.size())};
  for (const std::string_view line : lines) block.width = std::max(block.width, widthOf(strike, line));

  SetText result{.size = block * scale};
  // The pen sits on the baseline of the top line, with y pointing up.
  Vec2 pen{0, block.height - strike.ascent};
  for (const std::string_view line : lines) {
    // A line of 60 in a block of 100 starts at 0, 20 or 40 for left, centre and right.
    pen.x = (block.width - widthOf(strike, line)) * fractionAcross(style.align);
    forEachGlyph(strike, line, [&](const std::string& character, const Glyph* glyph) {
      // A missing character does not move the pen, in agreement with widthOf, and is noted at each
      // occurrence.
      if (!glyph) {
        result.missing += character;
        return;
      }
      const Rect& box = glyph->rect;
      // A glyph without a picture, such as a space may be, only advances the pen.
      if (box.width > 0) {
        result.glyphs.push_back(
            {{(pen.x + box.x) * scale, (pen.y + box.y) * scale, box.width * scale, box.height * scale},
             glyph->area});
      }
      pen.x += glyph->advance;
    });
    pen.y -= strike.lineHeight;
  }
  return result;
}

}  // namespace engine
