/*
 * Checks transforms, random draws and date arithmetic against values worked out beforehand.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/DateTime.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"

namespace engine {
namespace {

TEST(Geometry, TransformsTurnClockwiseAndInvert) {
  const Transform transform = Transform::from({10, 20}, 90, {2, 3});
  // (0, 1) scales to (0, 3), turns to (3, 0) and moves to (13, 20).
  EXPECT_LT(distance(transform.apply({0, 1}), {13, 20}), 1e-4);
  EXPECT_LT(distance(transform.unapply(transform.apply({4, 5})), {4, 5}), 1e-4);
  // A scale of 0 has no inverse, so the result must not land near the origin and pass for a hit.
  EXPECT_FALSE((Rect{-1, -1, 2, 2}.contains(Transform::from({}, 0, {0, 0}).unapply({}))));
}

TEST(Random, DrawsCoverBothEndsAndAreTheSameEverywhere) {
  Random random(5489);
  EXPECT_EQ(random.between(0, 999), 814);
  std::set<int> seen;
  for (int draw = 0; draw < 100; ++draw) seen.insert(random.between(-1, 1));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

TEST(DateTime, CountsAcrossALeapDay) {
  const DateTime before{2028, 2, 28, 23, 50, 0};
  // 87600 seconds are a day and 20 minutes, and the day leads to February 29.
  EXPECT_EQ(DateTime::fromSeconds(before.toSeconds() + 87600), (DateTime{2028, 3, 1, 0, 10, 0}));
}

}  // namespace
}  // namespace engine
