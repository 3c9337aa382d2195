/*
 * Exercises the loading, holding and purging of resources, with a sheet that the fixture writes to
 * the test's folder before each test. Resources are asked for under "res/", and the outcome is
 * read from the frames found, the quads drawn, the texture bytes in use and the faults logged.
 * Time moves by steps, sixty to the second, so a loading callback or a pose can be checked at an
 * exact step.
 */
#include "engine/Skeleton.h"
#include "engine/Sprite.h"
#include "engine/StageTest.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ResourcesTest : public StageTest {
 protected:
  ResourcesTest() { addSheet("sheet"); }

  Resources& resources = stage.resources();
};

TEST_F(ResourcesTest, ASheetArrivesFromTheBackgroundAndItsTextureLastsAsLongAsItsSprites) {
  bool done = false;
  resources.addSheetInBackground("res/sheet.json", [&] { done = true; });
  EXPECT_FALSE(resources.findFrame("a.png"));
  step();
  ASSERT_TRUE(done);

  auto& sprite = scene().emplace<Sprite>("a.png");
  sprite.setPosition({100, 100});
  // The purge forgets the frame's name, while the sprite keeps the texture alive until it is
  // removed.
  resources.purge();
  EXPECT_FALSE(resources.findFrame("a.png"));
  // A nine-slice is drawn as three rows of three quads.
  EXPECT_EQ(picture().quads().size(), 9);
  EXPECT_GT(device.graphics.textureUsage().bytes, 0);
  sprite.removeFromParent();
  step();
  EXPECT_EQ(device.graphics.textureUsage().bytes, 0);
}

TEST_F(ResourcesTest, ACutSpriteShowsTheBottomOfItsFrame) {
  resources.addSheet("res/sheet");
  auto& sprite = scene().emplace<Sprite>("b.png");
  sprite.cut({0, 0, 16, 4});
  EXPECT_EQ(sprite.size(), (Size{16, 4}));
  // b.png covers 32 by 32 pixels from (0, 32) of a 64 by 64 texture, at two pixels a unit. Its
  // bottom 4 units are the pixel rows 56 to 64, so v runs from 1 up to 56 / 64 = 0.875.
  EXPECT_EQ(picture().quads().at(0).corners[0].uv, (Vec2{0, 1}));
  EXPECT_EQ(picture().quads().at(0).corners[2].uv, (Vec2{0.5f, 0.875f}));
}

TEST_F(ResourcesTest, AMalformedFileIsReportedWithItsNameAndItsFault) {
  struct Case {
    std::string kind;
    std::string content;
    std::string fault;
  };
  const std::string skeleton = R"({"sheet": "res/sheet", "size": [1, 1], )";
  for (const auto& [kind, content, fault] : std::vector<Case>{
           {"sheet", "{", "parse error"},
           {"sheet", R"({"texture": "none.png"})", "texture cannot be read"},
           {"sheet", R"({"texture": "sheet.png", "frames": {"x": {"rect": [0, 0, 65, 1]}}})",
            "outside the texture"},
           {"layout", R"({"children": [{"type": "slider"}]})", "unknown type \"slider\""},
           {"layout", R"({"children": [{"name": "box", "text": "a"}]})",
            "\"box\" has the unknown member \"text\""},
           {"layout", R"({"children": [{"pos": ["half", 0]}]})", "\"half\" is not a length"},
           {"layout", R"({"styles": {"a": {"style": "a"}}, "children": [{"style": "a"}]})",
            "builds on itself"},
           {"skeleton", skeleton + R"("bones": [{"name": "a", "parent": "b"}]})", "unknown bone \"b\""},
           {"skeleton", skeleton + R"("bones": [{"name": "a", "parent": "a"}]})", "its own ancestor"},
       }) {
    addResource("bad." + kind + ".json", content);
    // Cases of one kind reuse a file name, so the purge drops what an earlier one may have left
    // loaded.
    resources.purge();
    if (kind == "sheet") resources.addSheet("res/bad");
    if (kind == "layout") ui::loadLayout(stage, "res/bad");
    if (kind == "skeleton") Skeleton(stage, "res/bad").play(0);
    // Taking the faults out leaves the log empty for the next case, and the single matcher demands
    // exactly one fault.
    EXPECT_THAT(std::exchange(device.log.faults, {}),
                ElementsAre(AllOf(HasSubstr("res/bad." + kind + ".json"), HasSubstr(fault))));
  }
}

TEST_F(ResourcesTest, ASkeletonPosesItsBonesAndReportsTheEndOfAMovement) {
  // The bones are listed children first, so a parent must be found wherever it stands in the list.
  addResource("crab.skeleton.json", R"({"sheet": "res/sheet", "size": [80, 60],
      "bones": [{"name": "tip", "parent": "claw", "pos": [0, -10]},
                {"name": "claw", "parent": "left", "pos": [10, 0], "displays": ["b.png"]},
                {"name": "left", "scale": [-1, 1]}],
      "poses": {"open": {"claw": {"pos": [30, 0]}}},
      "movements": [{"name": "unfold", "seconds": 1, "from": "", "pose": "open"},
                    {"name": "idle", "seconds": 1, "loop": true, "pose": "open",
                     "tracks": {"claw": [{"at": 0, "display": 0}, {"at": 0.5, "display": -1}]}}]})");
  auto& crab = scene().emplace<Skeleton>("res/crab");
  std::vector<std::string> completed;
  crab.onMovementComplete([&](std::string_view name) {
    completed.emplace_back(name);
    crab.play(1);
  });
  crab.setPosition({100, 100});
  crab.play(0);
  step(30);
  // Half way, the claw's x is (10 + 30) / 2 = 20, mirrored to 100 - 20 = 80, and the tip hangs 10
  // below it.
  EXPECT_EQ(crab.bone("tip")->worldPosition(), (Vec2{80, 90}));

  step(30);
  crab.bone("claw")->setExtraRotation(90);  // Clockwise on the screen, though the bone is mirrored.
  // The claw is now at x 100 - 30 = 70, and the turn swings the tip from below it to its left, at
  // 60.
  EXPECT_LT(distance(crab.bone("tip")->worldPosition(), {60, 100}), 1e-3);
  // The loop takes 60 steps and hides the claw from its 30th on, so step 90 falls in the second
  // time round.
  step(89);
  EXPECT_TRUE(crab.bone("claw")->isShown());
  step();
  EXPECT_FALSE(crab.bone("claw")->isShown());
  EXPECT_THAT(completed, ElementsAre("unfold"));
}

}  // namespace
}  // namespace engine
