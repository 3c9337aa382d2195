/*
 * Finds an installed font file through Fontconfig and draws single characters from it with Cairo,
 * each into a bitmap fitted to its ink and halos. The character is first measured on a 1 by 1
 * canvas, and the size of the real canvas follows from those extents, which run from the pen with
 * y downward. Halos are stroked first, and the white body is filled over them.
 */
#include "bake/Typeface.h"

#include <cairo-ft.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "bake/Canvas.h"
#include "bake/Error.h"

namespace bake {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

constexpr int kSoftHaloLayers = 12;

std::string installedFile(const std::string& family, const std::string& style) {
  const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE,
                                      FcTypeString, style.c_str(), nullptr),
                       FcPatternDestroy);
  // FcFontList returns only fonts that match the pattern, so an absent face gives an empty set and
  // not a substitute.
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
      FcFontList(nullptr, wanted.get(), nullptr), FcFontSetDestroy);
  std::vector<std::string> files;
  for (FcPattern* font : std::span(found->fonts, found->nfont)) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
      // The name belongs to the font set, which is destroyed on return, so it is copied.
      files.emplace_back(reinterpret_cast<char*>(file));
    }
  }
  if (files.empty()) fail("the typeface {} {} is not installed", family, style);
  return std::ranges::min(files);  // the same one every time
}

// The caller takes over the reference and must release it.
cairo_font_face_t* openFace(const std::string& file) {
  const Pattern pattern(FcPatternBuild(nullptr, FC_FILE, FcTypeString, file.c_str(), nullptr),
                        FcPatternDestroy);
  return cairo_ft_font_face_create_for_pattern(pattern.get());
}

cairo_glyph_t glyphFor(cairo_t* context, const std::string& character) {
  cairo_glyph_t glyph{};
  // Cairo is offered room for one glyph. If the text needs more, it points `glyphs` at an array of
  // its own, which has to be freed, and `count` is then not 1.
  cairo_glyph_t* glyphs = &glyph;
  int count = 1;
  cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(context), 0, 0, character.c_str(), -1, &glyphs,
                                   &count, nullptr, nullptr, nullptr);
  if (glyphs != &glyph) cairo_glyph_free(glyphs);
  // Index 0 is the glyph that a font shows for characters it lacks.
  if (count != 1 || glyph.index == 0) fail("the typeface has no \"{}\"", character);
  return glyph;
}

void drawHalo(cairo_t* context, cairo_glyph_t glyph, const Halo& halo, double pixelSize) {
  glyph.y += halo.drop * pixelSize;
  cairo_glyph_path(context, &glyph, 1);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  const int layers = halo.soft ? kSoftHaloLayers : 1;
  for (int layer = 0; layer < layers; ++layer) {
    // From the widest and faintest inward; the shares add up to 1.
    const double share = 2.0 * (layer + 1) / (layers * (layers + 1));
    const Pixel& color = halo.color;
    cairo_set_source_rgba(context, color.r / 255.0, color.g / 255.0, color.b / 255.0,
                          share * color.a / 255.0);
    // A stroke is centred on the outline and only half of it lies outside, hence the 2. For a soft
    // halo 6 pixels wide, the 12 strokes narrow from 12 pixels to 1.
    cairo_set_line_width(context, 2 * halo.width * pixelSize * (layers - layer) / layers);
    cairo_stroke_preserve(context);
  }
  // The strokes kept the path, and the next cairo_glyph_path would add to it.
  cairo_new_path(context);
}

}  // namespace

Typeface::Typeface(const std::string& family, const std::string& style)
    : face_(openFace(installedFile(family, style)), cairo_font_face_destroy) {}

void Typeface::select(cairo_t* context, double pixelSize) const {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);  // labels scale the glyphs
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(context, options);
  cairo_font_options_destroy(options);
  cairo_set_font_face(context, face_.get());
  cairo_set_font_size(context, pixelSize);
}

Glyph Typeface::draw(const std::string& character, double pixelSize, const std::vector<Halo>& halos) const {
  const Canvas ruler(1, 1);
  select(ruler.context(), pixelSize);
  const cairo_glyph_t glyph = glyphFor(ruler.context(), character);
  cairo_text_extents_t ink;
  cairo_glyph_extents(ruler.context(), &glyph, 1, &ink);
  // A character without ink, such as a space, still needs its advance.
  if (ink.width == 0) return {.picture = Bitmap(1, 1), .advance = ink.x_advance};

  // One clear pixel all round lets filtering fade the edge instead of cutting it.
  double margin = 1;
  double below = 1;
  for (const Halo& halo : halos) {
    // At 100 pixels, a halo of width 0.05 and drop 0.02 needs a margin of 6, but 8 below.
    margin = std::max(margin, 1 + halo.width * pixelSize);
    below = std::max(below, 1 + (halo.width + halo.drop) * pixelSize);
  }
  // Edges are rounded outward to whole pixels: ink from 2.3 to 12.3 with a margin of 1 takes
  // pixels 1 to 14, a width of 13.
  const auto left = static_cast<int>(std::floor(ink.x_bearing - margin));
  const auto top = static_cast<int>(std::floor(ink.y_bearing - margin));
  const Canvas canvas(static_cast<int>(std::ceil(ink.x_bearing + ink.width + margin)) - left,
                      static_cast<int>(std::ceil(ink.y_bearing + ink.height + below)) - top);
  cairo_t* context = canvas.context();
  // The settings must equal the ruler's, or the measured extents would not fit.
  select(context, pixelSize);
  cairo_translate(context, -left, -top);
  for (const Halo& halo : halos) drawHalo(context, glyph, halo, pixelSize);
  cairo_glyph_path(context, &glyph, 1);
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_fill(context);

  Bitmap picture = canvas.toBitmap();
  picture.bleed();
  // Cairo's y runs downward and `top` upward, so a top edge at -20 becomes 20.
  return {std::move(picture), left, -top, ink.x_advance};
}

}  // namespace bake
