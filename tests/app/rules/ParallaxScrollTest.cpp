/*
 * Drives the three scrolling layers of the map by finger and by step, and checks their bounds and
 * the glide after a release. The near layer follows the finger fully, the middle one by half and
 * the far one by a quarter. Each step() is one tick of time, which both measures how quick a drag
 * was and moves a fling along.
 */
#include "app/rules/ParallaxScroll.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zenith::rules {
namespace {

using testing::ElementsAre;
using enum ParallaxScroll::Depth;

constexpr double kTop = 16910;

// The tests index the result with Depth values, so the order here must match the enum.
std::array<double, 3> offsetsOf(const ParallaxScroll& scroll) {
  return {scroll.offset(Far), scroll.offset(Middle), scroll.offset(Near)};
}

void run(ParallaxScroll& scroll, int steps) {
  for (int i = 0; i < steps; ++i) scroll.step();
}

TEST(ParallaxScrollTest, EachLayerFollowsTheFingerWithinItsOwnBounds) {
  ParallaxScroll scroll(kTop, 190, 960);
  scroll.grab(500);
  scroll.drag(900);
  EXPECT_THAT(offsetsOf(scroll), ElementsAre(0, 0, 0));
  // Offsets are measured from where the finger went down, not from the last move: 500 to -500 is
  // -1000, whatever the drag to 900 did.
  scroll.drag(-500);
  EXPECT_THAT(offsetsOf(scroll), ElementsAre(-250, -500, -1000));
  scroll.drag(-99999);
  EXPECT_THAT(offsetsOf(scroll), ElementsAre(-4083.5, -8167, -16334));
}

TEST(ParallaxScrollTest, AStartBeyondTheBoundHoldsUntilTheFirstMove) {
  ParallaxScroll scroll(kTop, kTop, 960);
  run(scroll, 5);
  EXPECT_EQ(scroll.offset(Near), -16430);
  scroll.grab(500);
  scroll.drag(501);
  // The start sits at -16430, beyond the limit. A single pixel of drag applies the bound and makes
  // it jump to -16334.
  EXPECT_EQ(scroll.offset(Near), -16334);
}

TEST(ParallaxScrollTest, OnlyAQuickReleaseFlings) {
  const struct {
    int steps;
    double travel;
    // A fling starts at travel divided by steps, at most 60, and loses 0.2 per step: 250 in 20
    // gives 12.5, then 12.3, 12.1 and so on down to 0.1, adding up to 384.4. At full speed it
    // takes 299 steps, so the 400 below let it finish.
    double glide;
  } cases[] = {{20, 250, 384.4}, {20, -250, -384.4}, {40, 250, 0}, {0, 1, 8970}, {1, 500, 8970}, {0, 0, 0}};
  for (const auto& [steps, travel, glide] : cases) {
    ParallaxScroll scroll(kTop, 10000, 960);
    scroll.grab(0);
    run(scroll, steps);
    scroll.drag(travel);
    scroll.release(travel);
    const auto released = offsetsOf(scroll);
    run(scroll, 400);
    EXPECT_NEAR(scroll.offset(Near) - released[Near], glide, 0.01) << travel << " in " << steps;
    EXPECT_NEAR(scroll.offset(Far) - released[Far], glide / 4, 0.01) << travel << " in " << steps;
  }
}

TEST(ParallaxScrollTest, AFingerStopsAFling) {
  ParallaxScroll scroll(kTop, 0, 960);
  scroll.grab(500);
  scroll.release(400);
  run(scroll, 1);
  scroll.grab(500);
  run(scroll, 10);
  // Only the single step before the second grab moved it, by 60 less 0.2.
  EXPECT_DOUBLE_EQ(scroll.offset(Near), -59.8);
}

}  // namespace
}  // namespace zenith::rules
