/*
 * Drives the app by hand: a step advances the device's clock and then the stage, and the waits and
 * drags are built on such steps. Lookups start from widgets(), which collects what is in sight;
 * find picks from it by path, and require turns a miss into an exception before anything is
 * tapped. Taps and the back key go straight to the stage without a step, so their effects may need
 * a wait before they can be checked.
 */
#include "support/Game.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "app/layers/guide/Tutorial.h"
#include "engine/Time.h"

namespace zenith {
namespace {

// Rounds up, so that a wait is not cut short: 2.1 steps become 3.
int wholeSteps(double seconds) { return static_cast<int>(std::ceil(engine::toSteps(seconds))); }

std::string withoutBlanks(std::string_view text) {
  std::string kept(text);
  std::erase_if(kept, [](char character) { return character == ' ' || character == '\n'; });
  return kept;
}

}  // namespace

// `device` is declared before `app_`, so it is ready when restart launches the app, and it
// outlives the app on destruction.
Game::Game(const platform::HeadlessOptions& options) : device(options) { restart(); }

Game::~Game() = default;

void Game::restart() {
  // The old app must be gone before the new one is built; the assignment alone would destroy it
  // only after the launch.
  app_.reset();
  app_ = std::make_unique<MyApp>(device.launch());
  app_->run();
}

void Game::step(int steps) {
  for (int i = 0; i < steps; ++i) {
    device.clock.step();
    stage().step();
  }
}

void Game::wait(double seconds) { step(wholeSteps(seconds)); }

void Game::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is tested before the first step, so one that already holds costs no time, and
  // once more after the last: a limit of 2 steps gives 3 tests.
  for (int stepsLeft = wholeSteps(limitSeconds); !condition(); --stepsLeft) {
    if (stepsLeft == 0) throw std::runtime_error(fmt::format("still waiting after {} s", limitSeconds));
    step();
  }
}

void Game::waitFor(std::string_view path, double limitSeconds) {
  try {
    waitUntil([&] { return !stage().isChangingScene() && has(path); }, limitSeconds);
  } catch (const std::runtime_error& error) {
    // Adds the path to the message, as in: still waiting after 30 s for "bar_top".
    throw std::runtime_error(fmt::format("{} for \"{}\"", error.what(), path));
  }
}

void Game::tap(Vec2 point) {
  stage().touchDown({.position = point});
  stage().touchUp({.position = point});
}

void Game::tap(std::string_view path) { tap(require(path).worldBounds().centre()); }

void Game::tapAndSettle(std::string_view path) {
  tap(path);
  wait(kPopupSeconds);
}

void Game::drag(Vec2 from, Vec2 to, double seconds) {
  // At least one step, so that a drag of 0 seconds still moves. Over 4 steps from x 0 to 100 the
  // moves are at 25, 50, 75 and 100, which ends them where the touch is lifted.
  const int steps = std::max(1, wholeSteps(seconds));
  stage().touchDown({.position = from});
  for (int done = 1; done <= steps; ++done) {
    stage().touchMove(
        {.position = from + (to - from) * static_cast<float>(done) / static_cast<float>(steps)});
    step();
  }
  stage().touchUp({.position = to});
}

void Game::back() { stage().pressBackKey(); }

std::vector<ui::Widget*> Game::widgets() {
  std::vector<ui::Widget*> inSight;
  stage().tidy();
  scene().forEachShown([&](Node& node) {
    auto* widget = dynamic_cast<ui::Widget*>(&node);
    // A widget partly outside its clip rectangle counts while its centre is inside, and the centre
    // is where a tap by path lands.
    if (widget && widget->clipRect().contains(widget->worldBounds().centre())) inSight.push_back(widget);
  });
  return inSight;
}

// Matches from the right: the last name must be the node's own, and the rest may match an ancestor
// at whatever height. For "a/b/c", when the nearest "b" has no "a" above it, the search goes on to
// a farther "b". Without a slash, npos + 1 wraps to 0 and the whole path is the name.
bool Game::hasPath(const Node& node, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const auto* widget = dynamic_cast<const ui::Widget*>(&node);
  if (!widget || widget->name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
    if (hasPath(*ancestor, path.substr(0, slash))) return true;
  }
  return false;
}

ui::Widget* Game::find(std::string_view path) {
  const auto all = widgets();
  const auto found =
      std::find_if(all.rbegin(), all.rend(), [&](const ui::Widget* each) { return hasPath(*each, path); });
  return found == all.rend() ? nullptr : *found;
}

ui::Widget& Game::require(std::string_view path) {
  if (ui::Widget* widget = find(path)) return *widget;
  throw std::runtime_error(fmt::format("\"{}\" is not on screen", path));
}

bool Game::shows(std::string_view words) {
  const auto all = widgets();
  // Blanks and line breaks are dropped on both sides, so "Level up" is found in "Level\nup". The
  // words must all lie in one label.
  return std::any_of(all.begin(), all.end(), [wanted = withoutBlanks(words)](const ui::Widget* widget) {
    const auto* label = dynamic_cast<const ui::Label*>(widget);
    return label && withoutBlanks(label->text()).find(wanted) != std::string::npos;
  });
}

void Game::shot(const std::string& file) {
  engine::DrawList list;
  stage().draw(list);
  if (!platform::HeadlessGraphics::savePng(list, file)) throw std::runtime_error("cannot write " + file);
}

void Game::skipTutorial() {
  for (const char* tip : {"FightingGuide", "ProtectTip", "BombTip", "BaoZouTip"}) store().setInteger(tip, 0);
  tutorial::advanceTo(app(), tutorial::Step::Done);
}

void Game::enterHome() {
  waitFor("start_prompt");
  tap("start_prompt");
  waitFor("bar_top");
}

}  // namespace zenith
