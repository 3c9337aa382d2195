/*
 * Turns one SVG source into frames that each carry a complete SVG document. readDrawing expands
 * the root's children that have data-frame into sets of variables, and Reader builds a frame from
 * each set; a source that yields no frames becomes a single picture. Both ways meet in compose,
 * which fixes the size in pixels, evaluates the formulas and adds the definitions that the result
 * refers to.
 */
#include "bake/Drawing.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "bake/Atlas.h"
#include "bake/Error.h"
#include "bake/Template.h"

namespace bake {
namespace {

constexpr double kDefaultDensity = 2;
constexpr std::string_view kImagePrefix = "res/";

bool isFrame(const Element& element) { return element.attribute("data-frame").has_value(); }

// The variables of each frame that one element stands for.
std::vector<Variables> frameVariables(const Element& element) {
  std::vector<Variables> frames;
  for (Variables& variables : repetitions(element, {})) {
    const int count = countOf(element, "data-count", variables).value_or(1);
    for (int index = 0; index < count; ++index) {
      variables["n"] = index + 1;
      // With a count of 4, t runs 0, 1/3, 2/3, 1 while phase runs 0, 0.25, 0.5, 0.75: t reaches
      // its end and phase stops one step short, as a loop needs. The lower bound of 1 keeps t at 0
      // for a lone frame instead of dividing by zero.
      variables["t"] = index / std::max(count - 1.0, 1.0);
      variables["phase"] = index / static_cast<double>(count);
      frames.push_back(variables);
    }
  }
  return frames;
}

int pixels(double points, double density) {
  const double count = std::round(points * density);
  // Checked while still a double, since converting one that int cannot hold is undefined. A side
  // of 0.2 points at density 2 rounds to 0 pixels and fails.
  if (count < 1 || count > kLargestTexture) {
    fail("a side of {} pixels is not from 1 to {}", count, kLargestTexture);
  }
  return static_cast<int>(count);
}

void checkSlice(const std::vector<double>& slice, const Box& box) {
  // Entries 0 and 2 share the width, 1 and 3 the height: in a box 40 wide, 12 and 28 just fit.
  if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > box.width || slice[1] + slice[3] > box.height) {
    fail("data-slice does not fit in data-box");
  }
}

class Reader {
 public:
  // `root` must outlive the reader, which keeps a reference to it and pointers into it.
  Reader(const Element& root, const Libraries& libraries)
      : root_(root),
        definitions_(root, libraries),
        density_(numbersOf(root, "data-density", 1).value_or(std::vector{kDefaultDensity}).front()) {}

  Frame wholePicture(const std::string& stem) const {
    const auto width = numbersOf(root_, "width", 1);
    const auto height = numbersOf(root_, "height", 1);
    if (!width || !height) fail("a picture needs either frames or a width and a height");
    Frame frame{.name = stem, .isImage = true, .box = {0, 0, width->front(), height->front()}};
    Element content{.name = "g"};
    // Left out here, since neededBy brings back the style sheets and those definitions that are in
    // use.
    std::ranges::copy_if(root_.children, std::back_inserter(content.children),
                         [](const Element& child) { return child.name != "defs" && child.name != "style"; });
    const auto view = numbersOf(root_, "viewBox", 4);
    compose(frame, view ? toBox(*view) : frame.box, density_, content, frameVariables(content).front());
    return frame;
  }

  Frame frame(const Element& element, const Variables& variables) const {
    Frame frame{.name = interpolate(element.attribute("data-frame").value_or(""), variables)};
    within(frame.name, [&] {
      const auto box = numbersOf(element, "data-box", 4, variables);
      if (!box) fail("data-box is missing");
      frame.box = toBox(*box);
      frame.slice = numbersOf(element, "data-slice", 4, variables);
      if (frame.slice) checkSlice(*frame.slice, frame.box);
      const auto density = numbersOf(element, "data-density", 1, variables);
      compose(frame, frame.box, density ? density->front() : density_, element, variables);
    });
    if (frame.name.starts_with(kImagePrefix)) {
      frame.isImage = true;
      // res/ui/logo.png becomes ui/logo; a name without a dot only loses the prefix.
      frame.name = frame.name.substr(0, frame.name.rfind('.')).substr(kImagePrefix.size());
    }
    return frame;
  }

 private:
  static Box toBox(const std::vector<double>& numbers) {
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
  }

  void compose(Frame& frame, const Box& view, double density, const Element& content,
               const Variables& variables) const {
    frame.pixelWidth = pixels(frame.box.width, density);
    frame.pixelHeight = pixels(frame.box.height, density);
    // Rounding can bend the proportions: 10.2 by 10 points at density 2 make 20 by 20 pixels.
    // preserveAspectRatio none stretches the view over all of them instead of leaving a margin.
    Element svg{
        .name = "svg",
        .attributes = {{"width", std::to_string(frame.pixelWidth)},
                       {"height", std::to_string(frame.pixelHeight)},
                       {"viewBox", fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height)},
                       {"preserveAspectRatio", "none"}}};
    for (const auto& [key, value] : root_.attributes) {
      // The values set above win over the root's own width, height and viewBox, while the rest,
      // such as namespaces, carries over.
      if (!key.starts_with("data-") && !svg.attribute(key)) svg.attributes.emplace_back(key, value);
    }
    if (!svg.attribute("font-family")) svg.attributes.emplace_back("font-family", "Play");
    svg.children.push_back(instantiate(content, variables));
    // Comes after the content is in place, because formulas may only now have produced the ids to
    // look for.
    svg.children.push_back(definitions_.neededBy(svg, variables));
    frame.svg = toXml(svg);
  }

  const Element& root_;
  Definitions definitions_;
  double density_;
};

}  // namespace

Drawing readDrawing(std::string_view source, const std::string& stem, const Libraries& libraries) {
  const Element root = parseXml(source);
  const std::string format = root.attribute("data-format").value_or("png");
  if (format != "png" && format != "jpg") fail("data-format must be png or jpg, not {}", format);

  Drawing drawing{.opaque = format == "jpg"};
  const Reader reader(root, libraries);
  std::set<std::string> names;
  for (const Element& element : root.children) {
    if (!isFrame(element)) continue;
    for (const Variables& variables : frameVariables(element)) {
      const Frame& frame = drawing.frames.emplace_back(reader.frame(element, variables));
      // Names are compared after an image has lost its prefix and ending, so res/a.png clashes
      // with a frame called a.
      if (!names.insert(frame.name).second) fail("two frames are named {}", frame.name);
    }
  }
  if (drawing.frames.empty()) drawing.frames.push_back(reader.wholePicture(stem));
  return drawing;
}

}  // namespace bake
