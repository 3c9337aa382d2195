// An SVG source, taken apart into frames that can each be rendered alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/Definitions.h"

namespace bake {

struct Box {
  double x, y, width, height;
};

struct Frame {
  std::string name;  // of an image, its stem
  bool isImage = false;
  Box box{};
  std::optional<std::vector<double>> slice;
  int pixelWidth = 0;
  int pixelHeight = 0;
  std::string svg;  // a whole, plain document
};

struct Drawing {
  bool opaque = false;
  std::vector<Frame> frames;
};

// `stem` names the image of a source that has no frames.
Drawing readDrawing(std::string_view source, const std::string& stem, const Libraries& libraries);

}  // namespace bake
