/*
 * Shows each task with its state and pays rewards on request. The rows keep no state of their own:
 * each is filled from the profile, so a claim only has to change the profile, refresh the list and
 * tell the opener and the top bar. The tasks and their order are settled when the sheet is built.
 */
#include "app/layers/store/TaskLayer.h"

#include <fmt/printf.h>

#include "app/layers/shell/Toast.h"
#include "app/layers/shell/TopLayer.h"
#include "app/layers/store/StoreSheet.h"
#include "app/rules/Tasks.h"
#include "app/rules/Text.h"

namespace zenith {
namespace {

using rules::Task;
using rules::TaskState;

constexpr float kToastSeconds = 1;

// The reward starts a line.
std::string getStringForTask(std::string_view describe) {
  constexpr std::string_view kWord = "reward";
  std::string text(describe);
  // The inserted break moves the word one place on, so the search resumes behind it; otherwise it
  // would find the same word for ever. In "Win, reward 5" the word is found at 5 and the search
  // goes on from 12.
  for (auto at = text.find(kWord); at != std::string::npos; at = text.find(kWord, at + 1 + kWord.size())) {
    text.insert(at, 1, '\n');
  }
  return text;
}

// The first match wins, so a row with stamina mentions nothing else. 100 coins and no diamonds
// take the second text, 5 diamonds and no coins the third, and both together the last.
std::string getRewardTips(const TaskSetting& row) {
  if (row.energy > 0) return fmt::sprintf(GAME_MSG_TEXT.TEXT_26, row.energy);
  if (row.diamond == 0) return fmt::sprintf(GAME_MSG_TEXT.TEXT_43, row.coins);
  if (row.coins == 0) return fmt::sprintf(GAME_MSG_TEXT.TEXT_25, row.diamond);
  return rules::addLineFeedToStrBySize(fmt::sprintf(GAME_MSG_TEXT.TEXT_44, row.coins, row.diamond), 25);
}

std::string_view emblemOf(Task task) {
  switch (task) {
    case Task::ClearStage: return "task_flag.png";
    case Task::ThreeStars: return "task_stars.png";
    case Task::EquipmentLevel: return "task_rank.png";
    case Task::FirstConsolidation:
    case Task::MoreConsolidations: return "task_consolidate.png";
    case Task::FirstAdvance:
    case Task::MoreAdvances: return "task_advance.png";
    case Task::TreasureHunt: return "task_hunt.png";
    case Task::NormalStages: return "task_normal.png";
    case Task::EliteStages: return "task_elite.png";
    // Boss stages share the return after the switch, which also covers values outside the
    // enumeration. With no default label, compilers can warn of a task that has no case.
    case Task::BossStages: break;
  }
  return "task_boss.png";
}

// Holds references only, so it can be dropped once the row is filled. `claim` must stay declared
// before the two widgets that are looked up inside it.
struct TaskRowWidgets {
  explicit TaskRowWidgets(ui::Widget& row)
      : text(row.get<ui::Label>("Label_11_0")),
        emblem(row.get<ui::Image>("emblem")),
        dailyTag(row.get("Image_74")),
        mainTag(row.get("Image_75")),
        pendingNote(row.get("pending")),
        claim(row.get<ui::Button>("Button_1")),
        claimCaption(claim.get("BitmapLabel_8")),
        claimedTick(claim.get("claimed")) {}

  // A claimed row's button is grey, with a tick in place of its caption.
  void setBtnEnabled(bool enabled) const {
    claim.setEnabled(enabled);
    claimCaption.setVisible(enabled);
    claimedTick.setVisible(!enabled);
  }

  ui::Label& text;
  ui::Image& emblem;
  ui::Widget& dailyTag;
  ui::Widget& mainTag;
  ui::Widget& pendingNote;
  ui::Button& claim;
  ui::Widget& claimCaption;
  ui::Widget& claimedTick;
};

class TaskLayer : public StoreSheet {
 public:
  TaskLayer(MyApp& app, TaskListParam param)
      : StoreSheet(app, "res/cui/newui/renwu"), param_(std::move(param)) {
    panel.get<ui::Label>("Label_18_0_1_0_1").setText(GAME_MSG_TEXT.TEXT_24);
    const std::vector<Task> tasks = rules::taskList(app.dataUser);
    setRowsFromLayout("res/cui/newui/renwu1", tasks.size(),
                      [this, tasks](ui::Widget& row, std::size_t index) { showTask(row, tasks[index]); });
  }

 private:
  void showTask(ui::Widget& row, Task task) {
    const auto [setting, state] = rules::statusOf(app.dataUser, task);
    const TaskRowWidgets widgets(row);
    widgets.text.setText(getStringForTask(setting.describe));
    widgets.emblem.setPicture(emblemOf(task));
    widgets.dailyTag.setVisible(rules::isDaily(task));
    widgets.mainTag.setVisible(!rules::isDaily(task));

    // An unfinished task shows the note in place of the button. A finished one shows the button,
    // enabled until the reward has been claimed.
    widgets.pendingNote.setVisible(state == TaskState::NotDone);
    widgets.claim.setVisible(state != TaskState::NotDone);
    widgets.setBtnEnabled(state != TaskState::Claimed);
    onClick(widgets.claim, [this, task] { claim(task); });
  }

  void claim(Task task) {
    // The setting is copied before the claim, so the message names the reward as it stood at the
    // press, whatever the payment does to the status.
    const TaskSetting row = rules::statusOf(app.dataUser, task).row;
    switch (rules::claimTask(app.dataUser, task)) {
      case rules::Claim::Paid: Toast::show(app, getRewardTips(row), kToastSeconds); break;
      case rules::Claim::StaminaFull: Toast::show(app, GAME_MSG_TEXT.TEXT_19, kToastSeconds); break;
      case rules::Claim::NotClaimable: break;
    }
    // These steps run after every outcome, even one that paid nothing, so the row and the badge
    // always match the profile.
    list.refresh();
    // The handler must be set, since calling an empty `std::function` throws.
    param_.handler2();
    TopLayer::fresh(app);
  }

  const TaskListParam param_;
};

}  // namespace

std::unique_ptr<Node> createTaskLayer(MyApp& app, TaskListParam param) {
  return std::make_unique<TaskLayer>(app, std::move(param));
}

}  // namespace zenith
