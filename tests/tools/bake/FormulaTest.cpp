/*
 * Checks interpolate, which replaces each {{...}} in a text by its value and leaves the rest as it
 * is. The tests cover values and their printed form, the spread of rand, and the messages thrown
 * for faulty formulas.
 */
#include <gmock/gmock.h>

#include "bake/Formula.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Formula, IsReplacedByItsValue) {
  // Comparisons give 1 or 0, angles are in degrees, and -1e-9 prints as 0 without a sign. pick
  // counts from 1, so n = 3 takes the third value, whose quoted comma does not split it. The
  // unused branch of an if must not fail: at n = 3 it divides by zero.
  const std::pair<const char*, const char*> cases[] = {
      {"M{{n}} {{t}}z", "M3 0.25z"},
      {"{{1 + 2 * 3}} {{(1 + 2) * 3}} {{10 - 4 - 3}} {{24 / 4 / 2}} {{7 % n}}", "7 9 3 3 1"},
      {"{{-n * -.5}} {{100}} {{1 / 3}} {{-1e-9}}", "1.5 100 0.33333 0"},
      {"{{n < 3}}{{n <= 3}}{{n > 2 + 1}}{{n >= 3}}{{n == 3}}{{n != 3}}", "010110"},
      {"{{sin(30)}} {{cos(180)}} {{abs(-2)}} {{floor(-t)}} {{sqrt(9)}} {{pow(2, n)}}", "0.5 -1 2 -1 3 8"},
      {"{{min(4, n, 5)}} {{max(1, n)}} {{clamp(n, 0, 2)}} {{lerp(8, 16, t)}}", "3 3 2 10"},
      {"{{pick(n, 'a', 2, 'M0, 0')}} {{if(t > 1, 'far', 'near')}}", "M0, 0 near"},
      {"{{if(n == 3, 0, 1 / (n - 3))}}", "0"},
      {".p { fill: red }", ".p { fill: red }"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(interpolate(text, {{"n", 3}, {"t", 0.25}}), expected);
}

// The digits 100 say that equal seeds agree, that their order matters and that their number
// matters. Of 400 draws about 100 should fall in each quarter; a draw of 1 would add a fifth key,
// "4", and fail the last check.
TEST(Formula, RandDependsOnAllItsSeedsAndFillsTheUnitRange) {
  EXPECT_EQ(
      interpolate("{{rand(1, 2) == rand(1, 2)}}{{rand(1, 2) == rand(2, 1)}}{{rand(0) == rand(0, 0)}}", {}),
      "100");
  std::map<std::string, int> quarters;
  for (int i = 0; i < 400; ++i) ++quarters[interpolate("{{floor(4 * rand(i))}}", {{"i", i}})];
  for (const char* quarter : {"0", "1", "2", "3"}) EXPECT_NEAR(quarters[quarter], 100, 30);
  EXPECT_EQ(quarters.size(), 4U);
}

TEST(Formula, AFaultIsExplained) {
  const std::pair<const char*, const char*> cases[] = {
      {"{{k + 1}}", "{{k + 1}}: unknown variable k"},
      {"{{tan(1)}}", "unknown function tan"},
      {"{{lerp(1, 2)}}", "lerp takes 3 values"},
      {"{{pick(0, 5)}}", "no value number 0"},
      {"{{pick(2, 5)}}", "no value number 2"},
      {"{{'a' * 2}}", "'a' is not a number"},
      {"{{1 / 0}}", "not a finite number"},
      {"{{(1}}", ") is missing"},
      {"{{1 +}}", "a value is missing"},
      {"{{1 2}}", "unexpected \"2\""},
      {"{{1", "never closed"},
  };
  // No variables are passed, so k is unknown. The causes are matched as parts of the message, and
  // the first one also pins the formula quoted in front.
  for (const auto& [text, cause] : cases) {
    EXPECT_THAT([text = text] { interpolate(text, {}); },
                ThrowsMessage<std::runtime_error>(HasSubstr(cause)));
  }
}

}  // namespace
}  // namespace bake
