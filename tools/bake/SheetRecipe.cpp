/*
 * Bakes a drawing into one texture and a JSON sheet that locates each frame in it. The drawing is
 * read as soon as the recipe is asked for, so the fingerprint is taken from the finished frames
 * and not from the source text. Rendering, packing and encoding wait until the recipe's function
 * is called.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "bake/Atlas.h"
#include "bake/Canvas.h"
#include "bake/Digest.h"
#include "bake/Drawing.h"
#include "bake/Error.h"
#include "bake/Recipe.h"

namespace bake {
namespace {

constexpr int kPadding = 2;

Bitmap render(const Frame& frame) {
  Canvas canvas(frame.pixelWidth, frame.pixelHeight);
  canvas.drawSvg(frame.svg);
  Bitmap bitmap = canvas.toBitmap();
  if (bitmap.isBlank()) fail("the frame is blank");
  bitmap.bleed();
  return bitmap;
}

nlohmann::json describe(const Frame& frame) {
  const Box& box = frame.box;
  // The pivot is the drawing's origin, measured from the box's lower left corner with y upward. A
  // box at -10, -20 that is 30 wide and 40 high has its pivot at 10, 20.
  nlohmann::json entry{{"size", {box.width, box.height}}, {"pivot", {0 - box.x, box.y + box.height}}};
  if (frame.slice) entry["slice"] = *frame.slice;
  return entry;
}

Product makeSheet(const Drawing& drawing, const std::string& stem, Workers& workers) {
  const std::vector<Frame>& frames = drawing.frames;
  std::vector<Bitmap> pictures(frames.size());
  // Each call writes only its own element of a vector sized beforehand, so the calls need no lock.
  workers.forEach(frames.size(),
                  [&](size_t i) { pictures[i] = within(frames[i].name, [&] { return render(frames[i]); }); });
  Atlas atlas = packAtlas(std::move(pictures), kPadding);

  const std::string texture = stem + (drawing.opaque ? ".jpg" : ".png");
  Product product{.summary = fmt::format("{}, {}x{}, {} frame{}", texture, atlas.texture.width,
                                         atlas.texture.height, frames.size(), frames.size() == 1 ? "" : "s")};
  nlohmann::json sheet{{"texture", std::filesystem::path(texture).filename().string()}};
  for (size_t i = 0; i < frames.size(); ++i) {
    nlohmann::json& entry = sheet["frames"][frames[i].name] = describe(frames[i]);
    entry["rect"] = atlas.rects[i];
    if (frames[i].isImage) product.images.push_back(frames[i].name);
  }
  product.files[stem + ".sheet.json"] = sheet.dump();
  product.files[texture] = drawing.opaque ? encodeJpg(std::move(atlas.texture)) : encodePng(atlas.texture);
  return product;
}

}  // namespace

Recipe sheetRecipe(const Source& source, const Shared& shared) {
  Drawing drawing = readDrawing(source.text, source.stem, shared.libraries);
  Digest digest;
  digest.add(drawing.opaque ? "jpg" : "png");
  for (const Frame& frame : drawing.frames) {
    // The description is added because size, pivot and slice reach the sheet even where the SVG
    // stays the same.
    digest.add(frame.name).add(frame.isImage ? "image" : "frame").add(describe(frame).dump()).add(frame.svg);
  }
  // The function owns the drawing, which is moved only after the loop has read it.
  return {digest.text(), [drawing = std::move(drawing), stem = source.stem](Workers& workers) {
            return makeSheet(drawing, stem, workers);
          }};
}

}  // namespace bake
