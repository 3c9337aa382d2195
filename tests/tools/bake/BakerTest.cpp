/*
 * Bakes small sources in a temporary folder and checks the files, the list of what was baked and
 * the errors. A test writes through `sources`, calls bake(), and reads the results back through
 * `output`, with PNGs decoded into a Bitmap. The fixture carries nothing from one bake to the next
 * except what lies in those folders, so the tests of repeated runs depend on the order of their
 * writes, removals and bakes.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "bake/Baker.h"
#include "bake/Bitmap.h"
#include "bake/Folder.h"

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

// Fontconfig holds its configuration by offsets, which the leak checker cannot follow.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

namespace bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

std::string svg(const std::string& content, const std::string& attributes = "") {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + attributes + ">" + content + "</svg>";
}

// The width and height make the whole drawing one image. A drawing from svg() has neither, so it
// must mark its frames with data-frame or fail, as a case in the fault table shows.
std::string picture(const std::string& content, const std::string& attributes = "") {
  return svg(content, R"(width="4" height="4" )" + attributes);
}

// Centred on the origin, so a quarter of it shows in a 4 by 4 picture, while a box that starts at
// 9 9 stays blank.
const std::string kDot = R"(<circle r="3"/>)";

class BakerTest : public testing::Test {
 protected:
  // Every test of the process uses the same root, so what one left behind would be taken for
  // sources or earlier output by the next.
  ~BakerTest() override { fs::remove_all(root); }

  // Without prefixes everything out of date is baked; with {"b"} only the sources whose paths
  // start so. The log is dropped, as the tests look at the outcome.
  Outcome bake(std::vector<std::string> prefixes = {}) const {
    std::ostringstream log;
    return bakeResources({root / "sources", root / "output", std::move(prefixes)}, log);
  }

  json bakedJson(const std::string& path) const { return json::parse(output.read(path)); }

  Bitmap bakedPng(const std::string& path) const {
    int width = 0, height = 0;
    // The 4 asks for four channels whatever the file holds, since the bytes are then copied as
    // whole Pixels. The pointer hands the buffer back to stb_image.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load((root / "output" / path).c_str(), &width, &height, nullptr, 4), stbi_image_free);
    Bitmap bitmap(width, height);
    std::copy_n(reinterpret_cast<const Pixel*>(data.get()), bitmap.pixels.size(), bitmap.pixels.begin());
    return bitmap;
  }

  // The process id keeps test processes that run side by side apart. `root` must stay above the
  // two folders, whose initialisers use it.
  fs::path root = fs::temp_directory_path() / ("bake-test-" + std::to_string(getpid()));
  Folder sources{root / "sources"};
  Folder output{root / "output"};
};

// One sheet has a frame at the default density, two pixels to the unit, and one at density 1. The
// tile fills its box with opaque red, which shows whether its edge is repeated around it; the mist
// is a faint square in a clear frame, which shows the colour kept under transparent pixels.
TEST_F(BakerTest, ASheetDescribesItsFramesWhichHaveNeitherSeamsNorDarkFringes) {
  sources.write("ui/kit.svg", svg(R"(
    <g data-frame="tile.png" data-box="-2 -1 8 4" data-slice="1 2 3 1">
      <rect x="-2" y="-1" width="8" height="4" fill="#f00"/></g>
    <g data-frame="res/misc/mist.png" data-box="0 0 6 6" data-density="1">
      <rect x="2" y="2" width="2" height="2" fill="#0f0" opacity=".2"/></g>)"));
  sources.write("bg/sky.svg", picture(kDot, R"(data-format="jpg")"));
  ASSERT_THAT(bake().errors, IsEmpty());

  // Images are listed without "res/" and the extension, each with the sheet that holds it. The
  // frame tile.png has no "res/" and is found only in its own sheet.
  EXPECT_EQ(bakedJson("images.json"), json::parse(R"({"misc/mist": "ui/kit", "bg/sky": "bg/sky"})"));
  EXPECT_EQ(bakedJson("bg/sky.sheet.json")["texture"], "sky.jpg");
  // These two bytes open every JPEG, so the content is checked as well as the extension.
  EXPECT_THAT(output.read("bg/sky.jpg"), StartsWith("\xff\xd8"));

  json frames = bakedJson("ui/kit.sheet.json")["frames"];
  const Bitmap texture = bakedPng("ui/kit.png");
  const std::array<int, 4> tile = frames["tile.png"]["rect"];
  // Where the packer puts a frame is left open, so the place is taken out of the comparison and
  // only the size is checked, below.
  frames["tile.png"].erase("rect");
  // The box runs from -2 to 6 across and from -1 to 3 down, so the origin is 2 from its left edge
  // and 3 from its bottom edge: the pivot.
  EXPECT_EQ(frames["tile.png"], json::parse(R"({"size": [8, 4], "pivot": [2, 3], "slice": [1, 2, 3, 1]})"));
  EXPECT_EQ(std::pair(tile[2], tile[3]), std::pair(16, 8));
  // The pixels just outside two opposite corners repeat the tile's red, so filtering at its edge
  // blends red with red and leaves no seam.
  EXPECT_EQ(texture.at(tile[0] - 1, tile[1] - 1), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(texture.at(tile[0] + tile[2], tile[1] + tile[3]), (Pixel{255, 0, 0, 255}));

  const std::array<int, 4> mist = frames["misc/mist"]["rect"];
  // An opacity of .2 gives an alpha of 0.2 * 255 = 51, with the green not multiplied by it. The
  // clear pixel beside it keeps the green too; black there would darken the edge when filtered.
  EXPECT_EQ(texture.at(mist[0] + 2, mist[1] + 2), (Pixel{0, 255, 0, 51}));
  EXPECT_EQ(texture.at(mist[0] + 1, mist[1] + 1), (Pixel{0, 255, 0, 0}));
}

TEST_F(BakerTest, AFontHasEachCharacterInEachStrike) {
  sources.write("text.font.json", R"({"family": "Play", "style": "Bold", "sizes": [20, 10]})");
  ASSERT_THAT(bake().errors, IsEmpty());

  const json strikes = bakedJson("text.glyphs.json")["strikes"];
  const Bitmap texture = bakedPng("text.png");
  ASSERT_EQ(strikes.size(), 2U);
  EXPECT_EQ(strikes[0]["size"], 20);
  for (const json& strike : strikes) {
    const json& glyphs = strike["glyphs"];
    EXPECT_EQ(glyphs.size(), 100U);
    EXPECT_GT(glyphs.at(" ")["advance"], 0);
    EXPECT_GT(glyphs.at("、")["advance"], glyphs.at(",")["advance"]);

    // The stem of a T is white, stands on the baseline and is half-way along the advance.
    const json& letter = glyphs.at("T");
    // Half the advance is measured from the pen, so `left` is taken off to measure from the
    // glyph's own edge. With an advance of 12 and a left of 1 the middle is 5 units, or 10 pixels,
    // into the rect.
    const double middle = letter["advance"].get<double>() / 2 - letter["left"].get<double>();
    const int x = letter["rect"][0].get<int>() + static_cast<int>(2 * middle);
    const int baseline = letter["rect"][1].get<int>() + static_cast<int>(2 * letter["top"].get<double>());
    EXPECT_EQ(texture.at(x, baseline - 1), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(texture.at(x, baseline).a, 0);
  }
}

// The steps build on each other: each bake leaves the output that the next one compares with. The
// library itself is never listed as baked; it shows only through the drawings that use it.
TEST_F(BakerTest, OnlyWhatAChangeAffectsIsBakedAgain) {
  const auto writeLibrary = [&](const std::string& used, const std::string& unused) {
    sources.write("art/materials.svg", svg(R"(<defs><circle id="used" r=")" + used +
                                           R"("/><circle id="unused" r=")" + unused + R"("/></defs>)"));
  };
  writeLibrary("2", "2");
  sources.write("a.svg", picture(R"(<use href="#used"/>)"));
  sources.write("b.svg", picture(kDot));
  sources.write("c.layout.json", "{}");
  // Baking b alone must not mark the others as done, so the next full bake still takes a.svg and
  // the layout but leaves b out.
  EXPECT_THAT(bake({"b"}).baked, ElementsAre("b.svg"));
  EXPECT_THAT(bake().baked, ElementsAre("a.svg", "c.layout.json"));
  EXPECT_EQ(output.read("c.layout.json"), "{}");

  // Only the definition that a.svg does not use changes, so nothing is baked, although the
  // library's file is different.
  writeLibrary("2", "3");
  EXPECT_THAT(bake().baked, IsEmpty());
  writeLibrary("3", "3");
  EXPECT_THAT(bake().baked, ElementsAre("a.svg"));
  // A missing output is reason enough to bake again, even when the source is unchanged.
  output.remove("b.png");
  sources.write("c.layout.json", "[]");
  EXPECT_THAT(bake().baked, ElementsAre("b.svg", "c.layout.json"));

  // The copies have another root and new modification times, so whether a source is up to date
  // must rest on neither. They lie under `root` and are removed with it.
  fs::copy(root / "sources", root / "other-sources", fs::copy_options::recursive);
  fs::copy(root / "output", root / "other-output", fs::copy_options::recursive);
  std::ostringstream log;
  EXPECT_THAT(bakeResources({root / "other-sources", root / "other-output"}, log).baked, IsEmpty());
}

TEST_F(BakerTest, WhatNoSourceMakesAnyMoreIsRemoved) {
  sources.write("gone.svg", picture(kDot));
  sources.write("kept.svg", picture(kDot));
  bake();
  sources.remove("gone.svg");
  // The change of format leaves the source in place but makes kept.png an orphan, which must go
  // just like the files and the stamp of gone.svg.
  sources.write("kept.svg", picture(kDot, R"(data-format="jpg")"));
  bake();
  EXPECT_THAT(output.list(),
              ElementsAre(".stamps/kept.svg.stamp", "images.json", "kept.jpg", "kept.sheet.json"));
  EXPECT_EQ(bakedJson("images.json"), json::parse(R"({"kept": "kept"})"));
}

TEST_F(BakerTest, AFaultNamesItsFileAndCauseEveryTimeAndStopsNothingElse) {
  const auto frame = [](const std::string& attributes, const std::string& name = "f.png") {
    return "<g data-frame=\"" + name + "\" " + attributes + ">" + kDot + "</g>";
  };
  const std::string box = R"(data-box="0 0 4 4" )";
  // Each text must give exactly one error. Some numbers: a height of 3000 at two pixels to the
  // unit makes 6000 pixels; slices of 3 and 3 need 6 in a box of 4; a count of 2 without {{n}} in
  // the name yields f.png twice.
  const struct {
    std::string path, text, cause;
  } cases[] = {
      {"x.svg", "<svg>\n<g></svg>", "line 2"},
      {"x.svg", svg(kDot), "a width and a height"},
      {"x.svg", svg(frame("")), "f.png: data-box is missing"},
      {"x.svg", svg(frame(R"(data-box="0 0 4")")), "must be 4 numbers"},
      {"x.svg", svg(frame(R"(data-box="0 0 4 3000")")), "6000 pixels"},
      {"x.svg", svg(frame(box + R"(data-slice="3 0 3 0")")), "data-slice does not fit"},
      {"x.svg", svg(frame(box + R"(data-count="2")")), "two frames are named f.png"},
      {"x.svg", svg(frame(box) + frame(R"(data-box="9 9 4 4")", "far.png")), "far.png: the frame is blank"},
      {"x.svg", svg(frame(box, "res/good.png")), "the image good is also in good.svg"},
      {"x.svg", picture("\n<circle r=\"{{q}}\"/>"), "line 2: {{q}}: unknown variable q"},
      {"x.svg", picture(R"(<use href="#ghost"/>)"), "nothing has the id #ghost"},
      {"x.svg", picture(kDot, R"(data-uses="ghosts")"), "there is no art/ghosts.svg"},
      {"x.layout.json", "{,}", "parse error"},
      {"x.font.json", R"({"family": "No Such Face", "style": "Bold", "sizes": [9]})", "not installed"},
      {"x.font.json", R"({"family": "Play", "style": "Bold", "sizes": [9], "characters": "翼"})",
       "has no \"翼\""},
      {"x.sound", "nonsense", "nonsense"},
  };
  // A sound neighbour to every faulty source, and the owner of the name "good" that one case tries
  // to take.
  sources.write("good.svg", picture(kDot));
  for (const auto& [path, text, cause] : cases) {
    sources.write(path, text);
    // Removed so that good.svg has to be baked in the same run as the fault, which proves that the
    // fault did not stop it.
    output.remove("good.png");
    // The second run finds the source unchanged and must still report the fault rather than pass
    // over it as done.
    for (int run = 0; run < 2; ++run) {
      EXPECT_THAT(bake().errors, ElementsAre(AllOf(StartsWith(path + ": "), HasSubstr(cause))));
    }
    EXPECT_TRUE(output.has("good.png")) << cause;
    sources.remove(path);
    // With the faulty source gone its error must go too, which also gives the next case a clean
    // start.
    EXPECT_THAT(bake().errors, IsEmpty());
  }
}

}  // namespace
}  // namespace bake
