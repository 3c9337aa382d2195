/*
 * Checks how readDrawing turns an SVG source and its libraries into frames, each with a name and
 * an SVG text of its own. The tests look for fragments of that text, so they depend on how
 * elements and attributes are written out.
 */
#include <gmock/gmock.h>

#include "bake/Drawing.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Over five frames n runs from 1 to 5, t from 0 to 1 and phase from 0 to 0.8, as it stops a fifth
// short of a full turn. Row 0 repeats its inner element once and row 1 twice, giving x values 00,
// then 10 and 11. The &lt; must stay escaped.
TEST(Drawing, CountedFramesRunTheirVariablesThroughRepeatsAndDefinitions) {
  const Drawing drawing = readDrawing(R"svg(<svg>
    <defs><text id="clock">{{t}} &lt; {{phase}}</text></defs>
    <g data-frame="burn{{n}}.png" data-count="5" data-box="0 0 8 8">
      <use href="#clock"/>
      <g data-repeat="2" data-index="row"><a data-repeat="{{row + 1}}" x="{{row}}{{i}}"/></g>
    </g></svg>)svg",
                                      "burn", {});
  ASSERT_EQ(drawing.frames.size(), 5U);
  EXPECT_EQ(drawing.frames.front().name, "burn1.png");
  EXPECT_THAT(drawing.frames.front().svg,
              AllOf(HasSubstr(">0 &lt; 0<"),
                    HasSubstr(R"(<g><a x="00"></a></g><g><a x="10"></a><a x="11"></a></g>)")));
  EXPECT_EQ(drawing.frames.back().name, "burn5.png");
  EXPECT_THAT(drawing.frames.back().svg, HasSubstr(">1 &lt; 0.8<"));
}

// The libraries ships and parts name each other, so following data-uses must come to an end. The
// repeat makes wing0 to wing2, and the ship's reference must find the generated wing2. The bevel
// is reached through a style rule in materials, which the drawing does not name.
TEST(Drawing, AFrameTakesOnlyWhatItRefersToAndTheNearestOfTwoDefinitions) {
  const Libraries libraries{
      {"materials", R"svg(<svg><defs><style>.p { filter: url(#bevel) }</style>
         <filter id="bevel"/><g id="spare"/></defs></svg>)svg"},
      {"ships", R"svg(<svg data-uses="parts"><defs>
         <g id="ship"><use href="#wing2" fill="url(#paint)"/><g id="paint" by="library"/></g></defs></svg>)svg"},
      {"parts", R"(<svg data-uses="ships"><defs><g data-repeat="3" id="wing{{i}}"/></defs></svg>)"}};
  const Drawing drawing = readDrawing(R"(<svg data-uses="ships" width="8" height="8">
    <defs><g id="paint" by="drawing"/></defs><use href="#ship"/></svg>)",
                                      "ship", libraries);
  const std::string& svg = drawing.frames.at(0).svg;
  EXPECT_THAT(svg, AllOf(HasSubstr(R"(id="wing2")"), HasSubstr(R"(id="bevel")"), Not(HasSubstr("spare"))));
  EXPECT_LT(svg.find(R"(by="drawing")"), svg.find(R"(by="library")"));  // a renderer takes the first
}

}  // namespace
}  // namespace bake
