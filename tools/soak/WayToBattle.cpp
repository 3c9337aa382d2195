/*
 * Finds a battle one tap at a time, with no memory of the taps before. Each look gathers the
 * controls in reach once, tries a ranked list of choices on them and falls back on the point that
 * the game's own guide gives. The loop taps the answer, waits and looks afresh, so a job of
 * several taps, such as selling from the depot, is spread over several looks, each judging only by
 * what is then on the screen.
 */
#include "soak/WayToBattle.h"

#include <algorithm>
#include <stdexcept>

#include "app/tables/dataLevel.h"
#include "engine/ui/CheckBox.h"
#include "pilot/Pilot.h"
#include "soak/Controls.h"

namespace zenith::soak {
namespace {

constexpr double kSecondsPerLook = 0.5;
// At half a second's wait after each look, this gives the menus 200 seconds before the player
// counts as trapped.
constexpr int kMostLooks = 400;

// Out of each dialog, list and page, and on to the map and the attack.
constexpr std::array kWaysOn{"pause/Panel_1/Button_1",
                             "xingzuanbuzu_0/Button_10",
                             "xingxingshubuzu/Button_1",
                             "buchongxingdongli/Button_2",
                             "equipment_info/Button_1",
                             "item_info/Button_1",
                             "sell/Button_3_0",
                             "kuochongcangkudialog/Button_14",
                             "depot/Button_8",
                             "equipment_list/Button_1",
                             "slot_info/Button_1",
                             "renwu/Button_1",
                             "shangcheng/Button_1",
                             "chongzhi/Button_1",
                             "guanqiaxinxi/Button_2",
                             "bossguanqiaxinxi/Button_2",
                             "guanqia/Button_1",
                             "consolidate/Button_3",
                             "advance/Button_3",
                             "hangar/Button_1",
                             "close",
                             "treasure_hunt/Button_11",
                             "chenggo/Button_2",
                             "shibai/Button_2",
                             "btn_start",
                             "start_prompt"};

// One look at the screen, and the tap that it calls for.
class Look {
 public:
  explicit Look(Game& game) : game_(game), controls_(controlsInReach(game)) {}

  // The first choice with a point wins, so the order matters. attackAnyway and makeRoom must come
  // before wayOn, which would tap the other button of the same dialog or leave the depot by its
  // Button_8.
  std::optional<Vec2> nextTap() const {
    for (const auto choice : {&Look::attackAnyway, &Look::makeRoom, &Look::earliestLevel, &Look::wayOn}) {
      if (const auto point = (this->*choice)()) return point;
    }
    return guidedPoint(game_);
  }

 private:
  // Controls without a widget are passed over, and of several matches the first in the list wins.
  std::optional<Vec2> firstThat(const std::function<bool(const ui::Widget&)>& matches) const {
    const auto found = std::ranges::find_if(
        controls_, [&](const Control& control) { return control.widget && matches(*control.widget); });
    return found == controls_.end() ? std::nullopt : std::optional(found->point);
  }

  std::optional<Vec2> pointOf(std::string_view path) const {
    return firstThat([path](const ui::Widget& widget) { return Game::hasPath(widget, path); });
  }

  std::optional<Vec2> attackAnyway() const {
    const auto confirm = pointOf("buchongxingdongli/Button_3");
    // The dialog can show other texts. With those this gives nothing, and wayOn taps the dialog's
    // Button_2 instead.
    return confirm && game_.text("buchongxingdongli/Label_27_2_3") == GAME_MSG_TEXT.TEXT_6 ? confirm
                                                                                           : std::nullopt;
  }

  // In a full depot it sells a piece, or else a resource.
  std::optional<Vec2> makeRoom() const {
    const DataUser& profile = game_.profile();
    const auto sell = pointOf("depot/Button_2");
    // A depot with 30 props and room for 30 counts as full, and one with 29 does not. When it is
    // not full, wayOn is left to go out of it.
    if (!sell || profile.getPropCount() < profile.getDepotMaxCapacity()) return std::nullopt;
    const auto boxThatIs = [this](bool ticked) {
      return firstThat([ticked](const ui::Widget& widget) {
        const auto* box = dynamic_cast<const ui::CheckBox*>(&widget);
        return box && box->isTicked() == ticked;
      });
    };
    // Reads the steps of a sale backwards: sell if a box is ticked, else tick one, else open a
    // list that may have boxes. Successive looks therefore open, tick and sell.
    if (boxThatIs(true)) return sell;
    if (const auto box = boxThatIs(false)) return box;
    return pointOf(profile.user_data.depot.equipment.empty() ? "depot/Button_6" : "depot/Button_5");
  }

  // A locked level is always the last, with cleared ones in sight below it.
  std::optional<Vec2> earliestLevel() const {
    // Counts upward, so a locked level is tapped only if no lower one is in reach.
    for (int level = 1; level <= dataLevel::getLevelCnt(); ++level) {
      if (const auto node = pointOf("level_" + std::to_string(level))) return node;
    }
    return std::nullopt;
  }

  // When several entries are in reach together, the earlier one in the table is tapped.
  std::optional<Vec2> wayOn() const {
    for (const char* path : kWaysOn) {
      if (const auto point = pointOf(path)) return point;
    }
    return std::nullopt;
  }

  Game& game_;
  std::vector<Control> controls_;
};

// With guns too weak for the level, good dodging can last for ever. Then the player stops dodging.
void finishBattle(Game& game) {
  // The second fight happens only if the first leaves the outcome open.
  for (const pilot::Skill& skill : {pilot::kPractised, pilot::kMotionless}) {
    if (pilot::fight(game, skill).outcome != Outcome::Open) return;
  }
  throw std::runtime_error("a battle does not end");
}

}  // namespace

std::optional<Vec2> tapTowardBattle(Game& game) { return Look(game).nextTap(); }

void reachAndFinishBattle(Game& game, const std::function<void()>& beforeEachTap) {
  // A battle that was already under way proves nothing about the menus. It is fought out, and the
  // search goes on until a battle is met after the top bar has been seen.
  bool hasBeenInMenus = false;
  for (int look = 0; look < kMostLooks; ++look) {
    hasBeenInMenus = hasBeenInMenus || game.has("bar_top");
    if (isInFlight(game)) {
      finishBattle(game);
      if (hasBeenInMenus) return;
    } else if (const auto point = tapTowardBattle(game)) {
      beforeEachTap();
      game.tap(*point);
    }
    // Also waits when there was nothing to tap, which gives the screen time to change by itself.
    game.wait(kSecondsPerLook);
  }
  throw std::runtime_error("the player is trapped");
}

}  // namespace zenith::soak
