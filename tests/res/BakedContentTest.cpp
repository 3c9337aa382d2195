// The baked files themselves: no picture is blank and no sound is silent.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "support/BakedFiles.h"

namespace zenith {
namespace {

using nlohmann::json;

// A picture decoded to four bytes a pixel, whatever the file holds, and freed together with this
// object. Its height is not kept, so the rectangles asked about must lie within the picture.
class Bitmap {
 public:
  explicit Bitmap(const std::string& file) {
    int ignored = 0;
    pixels_.reset(stbi_load(file.c_str(), &width_, &ignored, &ignored, kChannels));
    if (!pixels_) throw std::runtime_error("cannot read " + file);
  }

  // Whether something in the rectangle would stand out on black.
  bool showsSomething(const json& rect) const {
    // The brightest channel is weighed by alpha. An opaque pixel needs a value above 12, and one
    // with alpha 128 needs 24, as 24 * 128 = 3072 is more than 3060.
    constexpr int kFaintest = 12 * 255;
    const auto [left, top, width, height] = rect.get<std::array<int, 4>>();
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) {
        const stbi_uc* pixel = pixels_.get() + (static_cast<std::ptrdiff_t>(y) * width_ + x) * kChannels;
        if (std::max({pixel[0], pixel[1], pixel[2]}) * pixel[3] > kFaintest) return true;
      }
    }
    return false;
  }

 private:
  static constexpr int kChannels = 4;

  int width_ = 0;
  std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels_{nullptr, stbi_image_free};
};

class BakedContentTest : public testing::Test {
 protected:
  // Gives the paths on disk of the baked files with this ending. There must be at least one, or
  // the tests that loop over them would pass without checking anything.
  std::vector<std::string> filesEndingIn(const std::string& ending) const {
    std::vector<std::string> files = bakedPaths(device, ending);
    EXPECT_FALSE(files.empty()) << ending;
    for (std::string& file : files) {
      file = fmt::format("{}/{}{}", device.options.resourceFolder, engine::Resources::stemOf(file), ending);
    }
    return files;
  }

  // The texture is named relative to its index, so "fonts/a.glyphs.json" with the texture "a.png"
  // gives "fonts/a.png".
  static Bitmap textureOf(const std::string& indexFile, const json& index) {
    return Bitmap(indexFile.substr(0, indexFile.rfind('/') + 1) + index.at("texture").get<std::string>());
  }

  platform::HeadlessPlatform device;
};

TEST_F(BakedContentTest, NoFrameIsBlank) {
  for (const std::string& file : filesEndingIn(".sheet.json")) {
    const json index = json::parse(std::ifstream(file));
    const Bitmap texture = textureOf(file, index);
    for (const auto& [name, frame] : index.at("frames").items()) {
      EXPECT_TRUE(texture.showsSomething(frame.at("rect"))) << name << " of " << file;
    }
  }
}

TEST_F(BakedContentTest, NoGlyphButTheSpaceIsBlank) {
  for (const std::string& file : filesEndingIn(".glyphs.json")) {
    const json index = json::parse(std::ifstream(file));
    const Bitmap texture = textureOf(file, index);
    for (const json& strike : index.at("strikes")) {
      for (const auto& [character, glyph] : strike.at("glyphs").items()) {
        EXPECT_TRUE(character == " " || texture.showsSomething(glyph.at("rect")))
            << character << " of " << file;
      }
    }
  }
}

TEST_F(BakedContentTest, NoSoundIsSilent) {
  // The samples are taken to be 16 bits wide and to start right after a plain 44-byte header.
  constexpr int kHeaderBytes = 44;
  constexpr int kAudible = 32768 / 16;  // -24 dBFS.
  for (const std::string& file : filesEndingIn(".wav")) {
    std::ifstream stream(file, std::ios::binary);
    stream.ignore(kHeaderBytes);
    std::int16_t sample = 0;
    // Reading stops at the first audible sample or at the end of the file. At the end, sample
    // holds the last one read, or 0 if there was none, so a silent or empty file fails below.
    while (std::abs(sample) < kAudible && stream.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
    }
    EXPECT_GE(std::abs(sample), kAudible) << file;
  }
}

}  // namespace
}  // namespace zenith
