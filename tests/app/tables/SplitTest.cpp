/*
 * Checks that split drops empty runs and treats each given character as a separator, and that
 * splitIds also drops runs that are not whole numbers.
 */
#include <gmock/gmock.h>

#include "app/tables/Split.h"

namespace zenith {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Split, KeepsOnlyTheRunsBetweenSeparators) {
  EXPECT_THAT(split("", ";"), IsEmpty());
  EXPECT_THAT(split("34", ";"), ElementsAre("34"));
  EXPECT_THAT(split(";3;;4;", ";"), ElementsAre("3", "4"));
  EXPECT_THAT(split("a,b;c", ";,"), ElementsAre("a", "b", "c"));
  EXPECT_THAT(split("a b\tc"), ElementsAre("a b", "c"));
  EXPECT_THAT(splitIds("622;;6x;623;"), ElementsAre(622, 623));
}

}  // namespace
}  // namespace zenith
