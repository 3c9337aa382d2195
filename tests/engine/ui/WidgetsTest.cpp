/*
 * Tests layouts, buttons, lists, pages and labels by loading small layouts and playing touches on
 * them. load wraps a test's widgets in a file with two common styles and adds the resulting panel
 * to the scene, and drag plays a touch that moves once per step. The outcome is read from the
 * widgets' bounds, from what their callbacks record and from the faults logged. The y axis points
 * up, on a stage 640 wide.
 */
#include "engine/StageTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"

namespace ui {
namespace {

using testing::ElementsAre;

class WidgetsTest : public engine::StageTest {
 protected:
  Panel& load(const std::string& children) {
    addResource("test.layout.json", R"({"styles": {"key": {"type": "button", "size": [100, 80]},
        "framed": {"style": "key", "children": [{"name": "inner"}]}}, "children": [)" +
                                        children + "]}");
    return scene().add(loadLayout(stage, "res/test.json"));
  }

  void drag(Vec2 from, Vec2 eachStep, int steps, int stepsHeld = 0) {
    stage.touchDown({.position = from});
    for (int i = 0; i < steps; ++i) {
      stage.touchMove({.position = from += eachStep});
      step();
    }
    // Holding still before the release takes the speed out of a drag, so that it does not end in a
    // fling.
    step(stepsHeld);
    stage.touchUp({.position = from});
  }

  // A list from y 200 to 600, of 1000 rows 100 high.
  ListView& loadList() {
    auto& list = load(R"({"name": "list", "type": "list", "size": [640, 400], "pos": [320, 400]})")
                     .get<ListView>("list");
    list.setRows(1000, 100, [this](std::size_t index) {
      auto row = std::make_unique<Widget>(stage);
      row->setSize({640, 100});
      row->onTap([this, index] { taps.push_back(index); });
      return row;
    });
    return list;
  }

  std::vector<std::size_t> taps;
};

TEST_F(WidgetsTest, ALayoutPlacesWidgetsBySharesAndStylesAndFindsTheNearestName) {
  Panel& root = load(R"({"name": "a", "size": ["100%-40", "50%"], "children": [
                          {"name": "b", "style": "framed", "pos": ["25%+10", "100%"]}]},
                        {"name": "b"})");
  // a is 640 - 40 = 600 wide and half of 960 high, and it is centred, so its left edge is at 20
  // and its top at 720. The centre of b is then at x 20 + 600 / 4 + 10 = 180 and y 720, and its
  // corner lies half its size before that.
  EXPECT_EQ(root.get<Button>("a/b").worldBounds(), (Rect{130, 680, 100, 80}));
  EXPECT_EQ(root.get("inner").size(), (Size{100, 80}));
  // The b inside a comes first in the file, but the root's own child is nearer.
  EXPECT_EQ(root.get("b").parent(), &root);
  EXPECT_THAT(device.log.faults, testing::IsEmpty());

  // This b is no button, so get logs a fault and returns a hidden button.
  EXPECT_FALSE(root.get<Button>("b").isVisible());
  EXPECT_EQ(device.log.faults.size(), 1);
}

TEST_F(WidgetsTest, AButtonActsOnReleaseWithinItAndOnlyWhileLive) {
  Panel& root = load(R"({"name": "key", "style": "key", "size": [20, 20], "pos": [100, 100]})");
  int count = 0;
  root.get("key").onTap([&] { ++count; });
  tap({130, 100});  // A small button is still a finger wide.
  EXPECT_EQ(count, 1);

  // Neither leaving the button before the release nor entering it during a touch counts as a tap.
  drag({100, 100}, {50, 0}, 1);
  drag({150, 100}, {-50, 0}, 1);
  stage.touchDown({.position = {100, 100}});
  // Disabling the root reaches the button below it, even in the middle of a touch.
  root.setEnabled(false);
  stage.touchUp({.position = {100, 100}});
  tap({100, 100});
  EXPECT_EQ(count, 1);
}

TEST_F(WidgetsTest, AHeldButtonDoesNotActThroughADialogThatOpensOverIt) {
  Panel& root = load(R"({"name": "key", "style": "key", "pos": [100, 100]})");
  int count = 0;
  root.get("key").onTap([&] { ++count; });
  for (const bool blocksTouches : {false, true}) {
    // The first cover lets touches through, so the button acts once; the second blocks them and
    // the count stays at 1.
    stage.touchDown({.position = {100, 100}});
    auto& cover = scene().emplace<Panel>();
    cover.setSize({400, 400});
    cover.setTouchable(blocksTouches);
    stage.touchUp({.position = {100, 100}});
    EXPECT_EQ(count, 1);
  }
}

TEST_F(WidgetsTest, StylesMayUseEachOther) {
  // The two files use each other, so loading must not follow them in circles. The layout gets the
  // style from b by way of a.
  addResource("a.styles.json", R"({"uses": ["res/b"]})");
  addResource("b.styles.json", R"({"uses": ["res/a"], "styles": {"named": {"name": "found"}}})");
  addResource("both.layout.json", R"({"uses": ["res/a"], "children": [{"style": "named"}]})");
  EXPECT_TRUE(loadLayout(stage, "res/both")->find("found"));
}

TEST_F(WidgetsTest, ADragOnARowScrollsTheListAndCancelsTheTap) {
  ListView& list = loadList();
  // Moving by 10 is still a tap, on row (600 - 450) / 100 = 1, while moving by 150 scrolls
  // instead.
  drag({320, 450}, {0, 5}, 2);
  drag({320, 250}, {0, 15}, 10, 30);
  step(30);
  EXPECT_FLOAT_EQ(list.offset(), 150);
  // With the offset at 150, y 590 is 160 below the top of the content, which is row 1 again.
  tap({320, 590});
  tap({320, 610});  // The same row, where it is clipped.
  EXPECT_THAT(taps, ElementsAre(1, 1));
}

TEST_F(WidgetsTest, AFlungListGlidesHoldsOnlyTheRowsInSightAndIsCaughtWithoutATap) {
  ListView& list = loadList();
  drag({320, 250}, {0, 30}, 10);
  step(10);
  tap({320, 400});
  const float caughtAt = list.offset();
  step(10);
  // The drag itself accounts for 300, so more than 150 was covered by gliding.
  EXPECT_GT(caughtAt, 450);
  EXPECT_EQ(list.offset(), caughtAt);
  EXPECT_THAT(taps, testing::IsEmpty());

  list.scrollToRow(999);
  // The list is 400 high, so only four rows of 100 exist at its end.
  EXPECT_EQ(list.content().childCount(), 4);
  list.setRows(0, 100, nullptr);
  EXPECT_EQ(list.offset(), 0);
}

TEST_F(WidgetsTest, APageViewTurnsOnASwipeAndReportsEveryRest) {
  auto& view = load(R"({"name": "pages", "type": "pages"})").get<PageView>("pages");
  for (int page = 0; page < 3; ++page) view.addPage();
  std::vector<int> rests;
  view.onSettled([&] { rests.push_back(view.currentPage()); });

  view.jumpToPage(1);
  // Moving 75 and stopping falls back to page 1, and moving 125 without a stop turns to page 2.
  // The last swipe finds no further page and settles on 2 again.
  for (const auto& [speed, stepsHeld] : {std::pair{-15.f, 30}, {-25.f, 0}, {-25.f, 0}}) {
    drag({500, 400}, {speed, 0}, 5, stepsHeld);
    step(60);
  }
  EXPECT_THAT(rests, ElementsAre(1, 1, 2, 2));
}

TEST_F(WidgetsTest, ALabelWrapsBetweenWordsShrinksToFitAndReportsAMissingGlyph) {
  addTexture("fonts/system.png");
  addResource("fonts/system.glyphs.json", R"({"texture": "system.png", "density": 2, "strikes": [
      {"size": 20, "lineHeight": 24, "ascent": 18, "glyphs": {
        "a": {"rect": [0, 0, 16, 20], "left": 1, "top": 10, "advance": 10},
        "、": {"rect": [0, 0, 4, 4], "left": 1, "top": 1, "advance": 10},
        " ": {"rect": [0, 0, 0, 0], "left": 0, "top": 0, "advance": 10}}}]})");
  auto& label = scene().emplace<Label>("aa a、 aaa \n a\n");
  // The trailing space and the last line break take no room, which leaves nine advances of 10 and
  // two lines of 24.
  EXPECT_EQ(label.size(), (Size{90, 48}));
  label.setWrapWidth(50);
  EXPECT_EQ(label.size(), (Size{50, 72}));
  // At size 12 the first line would need 9 * 6 = 54 and wrap; at 11 it takes 49.5.
  label.setFitSize({50, 30});
  EXPECT_FLOAT_EQ(label.size().height, 26.4f);  // Two lines at size 11.
  EXPECT_THAT(device.log.faults, testing::IsEmpty());

  label.setText("b");
  EXPECT_THAT(device.log.faults, ElementsAre(testing::HasSubstr("no glyph for \"b\"")));
}

TEST_F(WidgetsTest, AHeldButtonDoesNotActFromUnderWhatHasCoveredIt) {
  load(R"({"name": "key", "style": "key", "pos": [100, 100]})").get("key").onTap([this] {
    taps.push_back(0);
  });
  // A cover 200 wide at x 100 lies over the button, while one at 400 starts at 300 and leaves it
  // free.
  for (const float coverX : {100.f, 400.f}) {
    stage.touchDown({1, {100, 100}});
    auto& cover = scene().emplace<Widget>();
    cover.setSize({200, 200});
    cover.setPosition({coverX, 100});
    cover.setTouchable(true);
    stage.touchUp({1, {100, 100}});
    EXPECT_EQ(taps.size(), coverX == 100 ? 0 : 1);
    cover.removeFromParent();
  }
}

}  // namespace
}  // namespace ui
