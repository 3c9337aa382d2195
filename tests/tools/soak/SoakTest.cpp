// A short share of the random play that `soak` runs for hours, and proof that its checks can fail.
#include "soak/Soak.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/layers/guide/Tutorial.h"

namespace zenith::soak {
namespace {

class SoakTest : public testing::TestWithParam<std::uint32_t> {};

// One seed for each saved game.
INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, testing::Range<std::uint32_t>(0, kStarts.size()));

TEST_P(SoakTest, RandomPlayBreaksNothingAndTrapsNobody) {
  Soak soak(GetParam());
  SCOPED_TRACE(soak.description());
  soak.run(60);
}

TEST(SoakChecks, EachKindOfFaultIsFound) {
  struct Case {
    std::function<void(Game&)> sabotage;
    std::string_view finding;
  };
  for (const auto& [sabotage, finding] : std::initializer_list<Case>{
           {[](Game& game) { game.app().display.newSprite("#nothing.png"); }, "nothing.png"},
           {[](Game& game) { game.profile().user_data.boomNum = -1; }, "a balance is negative"},
           {[](Game& game) { game.device.files().write("data5.dat", "{}"); }, "would not load"},
           {[](Game& game) {
              tutorial::pointAt(game.app(), game.scene(), Rect{0, 500, 5, 5});
            },
            "trapped"}}) {
    Soak soak(0);
    soak.game().skipTutorial();
    soak.game().enterHome();
    sabotage(soak.game());
    EXPECT_THAT([&] { soak.run(0); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(finding)));
  }
}

}  // namespace
}  // namespace zenith::soak
