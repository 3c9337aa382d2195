/*
 * Shows one level's briefing in a popup and decides what follows a press on Attack. Both kinds of
 * briefing share the figures and drops; the boss kind adds the boss's picture, the normal kind the
 * tutorial's pointer. A tap on a button or a drop ends the pointer before it acts. Attack records
 * the attempt and asks rules::checkAttack, whose answer either starts the battle or opens a dialog
 * beside the popup. The warning about weak power can put the same question again with the weakness
 * accepted.
 */
#include "app/layers/home/LevelInfoUI.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/layers/common/ItemTile.h"
#include "app/layers/common/Popup.h"
#include "app/layers/guide/Tutorial.h"
#include "app/layers/shell/PubDialog.h"
#include "app/rules/Attack.h"
#include "app/rules/Text.h"
#include "app/sprites/Boss.h"
#include "app/tables/dataBoss.h"
#include "engine/ui/Button.h"

namespace zenith {
namespace {

constexpr int kTextLineBytes = 40;
constexpr int kDepotNoticeZ = 11;
constexpr std::array<std::string_view, rules::kShownDropCount> kDropTiles{"Image_22_0", "Image_22_1",
                                                                          "Image_22_2", "Image_22"};

enum class BriefingKind { Normal, Boss };

struct BriefingWidgets {
  // The widgets are looked up once and kept as references, so this struct must not outlive the
  // panel's children.
  explicit BriefingWidgets(ui::Widget& panel)
      : attack(panel.get<ui::Button>("Button_2")),
        close(panel.get<ui::Button>("Button_1")),
        name(panel.get<ui::Label>("Label_5")),
        enemyPower(panel.get<ui::Label>("Label_21_0_1")),
        staminaCaption(panel.get<ui::Label>("Label_20_0_2")),
        staminaCost(panel.get<ui::Label>("Label_21_0_2")),
        winsLeft(panel.get<ui::Label>("Label_21_0")),
        text(panel.get<ui::Label>("Label_20_0_1")) {}
  ui::Button& attack;
  ui::Button& close;
  ui::Label& name;
  ui::Label& enemyPower;
  ui::Label& staminaCaption;
  ui::Label& staminaCost;
  ui::Label& winsLeft;
  ui::Label& text;
};

float previewScaleOf(int bossId) {
  switch (bossFamily(bossId)) {
    case 2: return 0.8f;
    case 5: return 0.7f;
    default: return 0.6f;
  }
}

class LevelInfoLayer : public Popup {
 public:
  LevelInfoLayer(MyApp& app, int level, BriefingKind kind)
      : Popup(app,
              kind == BriefingKind::Boss ? "res/cui/newui/bossguanqiaxinxi" : "res/cui/newui/guanqiaxinxi",
              "Panel_1/Panel_2", PopupStyle::PopupBounce),
        level_(dataLevel::getLevelInfo(level).value()),
        kind_(kind),
        widgets_(panel),
        attacker_{.combatPower = app.dataUser.getCombatPower()} {
    showFigures();
    showDrops();
    bind(widgets_.attack, [this] { attack(); });
    bind(widgets_.close, [this] { close(); });
    // Only a strictly stronger enemy pulses; at equal power the figure keeps its colour and no
    // update is set.
    if (attacker_.combatPower < level_.enemyPower) setUpdate([this] { changeColor(); });
    if (kind == BriefingKind::Boss) {
      showBoss();
    } else {
      after(tutorial::kDialogDelaySeconds, [this] { showGuide(); });
    }
  }

 private:
  void showFigures() {
    widgets_.name.setText(level_.name);
    widgets_.enemyPower.setText(std::to_string(level_.enemyPower));
    widgets_.staminaCaption.setText(GAME_TEXT.XHTL);
    widgets_.staminaCost.setText(std::to_string(level_.engine));
    widgets_.winsLeft.setText(
        fmt::format("{}/{}", rules::winsLeftToday(level_, app.dataUser), level_.timeLimit));
    widgets_.text.setText(rules::addLineFeedToStrBySize(level_.information, kTextLineBytes));
  }

  // The warning on a stronger enemy's power, which runs from red to white and back.
  void changeColor() {
    constexpr int kShadeStep = 5;
    constexpr int kStepsEachWay = 255 / kShadeStep + 1;
    // With 52 steps each way the cycle has 104. Steps 0 to 51 raise the shade from 0 to 255 and
    // steps 52 to 103 lower it from 255 to 0, so the result fits a byte, and red and white each
    // hold for two updates.
    const auto shade =
        static_cast<std::uint8_t>(kShadeStep * std::min(pulseStep_, 2 * kStepsEachWay - 1 - pulseStep_));
    widgets_.enemyPower.setColor({255, shade, shade});
    pulseStep_ = (pulseStep_ + 1) % (2 * kStepsEachWay);
  }

  void showBoss() {
    ui::Widget& frame = panel.get("Image_3");
    const int bossId = dataLevel::getLevel(level_.id).value().bossID();
    auto boss = newBoss(display, bossId, 1, nullptr, 0, 0);
    boss->setScale(previewScaleOf(bossId));
    boss->setPosition(frame.size().centre() + Vec2{0, 10});
    boss->showPlay(1);
    frame.add(std::move(boss));
  }

  void showDrops() {
    const std::vector<ItemId> drops = rules::shownDrops(level_.prop, app.platform.log);
    for (std::size_t i = 0; i < kDropTiles.size(); ++i) {
      auto& tile = panel.get<ui::Image>(kDropTiles[i]);
      // With two drops, tiles 0 and 1 show, and tiles 2 and 3 are hidden and get no tap handler.
      // The same test keeps drops[i] below within range.
      tile.setVisible(i < drops.size());
      if (!tile.isVisible()) continue;
      const ItemInfo item = itemInfoOf(drops[i]);
      showDropTile(tile, item);
      onClick(tile, [this, item] {
        endGuide();
        add(PubDialog::newItemInfoDialog(app, item), kOverlayZ);
      });
    }
  }

  // The boss briefing's buttons are silent.
  void bind(ui::Button& button, std::function<void()> action) {
    button.onTap([this, action = std::move(action)] {
      if (kind_ == BriefingKind::Normal) app.audioUtil.playEffect(GAME_SOUND.TOUCH_EFFECT);
      // This comes before the action, because the action may take this layer out of the scene, as
      // offerStamina does.
      endGuide();
      action();
    });
  }

  void attack() {
    // Refused attempts are recorded too. Recording here and not in answerAttack keeps an attack
    // despite the warning from being recorded twice.
    rules::recordAttempt(app.dataUser, level_.id);
    answerAttack(attacker_);
  }

  void answerAttack(const rules::Attacker& attacker) {
    switch (rules::checkAttack(level_, app.dataUser, attacker)) {
      case rules::Refusal::Stamina: return offerStamina();
      case rules::Refusal::WinsUsedUp: return showWinsUsedUp();
      case rules::Refusal::WeakPower: return warnOfWeakPower();
      case rules::Refusal::DepotFull: return showDepotFull();
      case rules::Refusal::None: return start();
    }
  }

  void offerStamina() {
    // The dialog must be added first: once removed, this layer has no parent to add it to.
    parent()->add(PubDialog::newStaminaOffer(app));
    removeFromParent();
  }

  void showWinsUsedUp() {
    parent()->add(PubDialog::newConditionDialog(app, {.str = std::string(GAME_MSG_TEXT.TEXT_3)}));
  }

  void warnOfWeakPower() {
    // The dialog lives beside the briefing and may outlast it, hence the handle, which is tested
    // before use. The whole check runs again, so another refusal can still follow.
    const auto attackAnyway = [briefing = Handle(*this), power = attacker_.combatPower] {
      if (briefing) briefing->answerAttack({.combatPower = power, .acceptsWeakPower = true});
    };
    parent()->add(PubDialog::newNormalDialog(app, {.str1 = GAME_MSG_TEXT.TEXT_5,
                                                   .str2 = GAME_MSG_TEXT.TEXT_6,
                                                   .diamondImg = false,
                                                   .handler = attackAnyway}));
    // A normal briefing hides behind its warning but stays in the scene, so the handler can still
    // reach it. MapLayer does not count a hidden popup as open and lets another level be chosen.
    setVisible(kind_ == BriefingKind::Boss);
  }

  void showDepotFull() {
    // Added to the parent, so that the notice does not go with the briefing that closes below.
    parent()->add(
        PubDialog::newNormalDialog(app, {.str1 = GAME_MSG_TEXT.TEXT_4, .str2 = "  ", .diamondImg = false}),
        kDepotNoticeZ);
    close();
  }

  void start() {
    app.umengEvent(fmt::format("{}{}", UMENG_EVENT_ID.EVENT_LEVEL, level_.id));
    app.enterLoadingScene(level_.id, level_.enemyPower);
  }

  void showGuide() {
    using tutorial::Step;
    const Step step = tutorial::currentStep(app, Step::FirstBattle);
    // This runs after a delay, so a control may have been used already; pointing now would put the
    // highlight over whatever that opened.
    if (wasUsed_ || (step != Step::FirstBattle && step != Step::Advance)) return;
    highlight_ = tutorial::pointAt(app, *this, widgets_.attack, tutorial::kScreenArrowTag);
  }

  // Whatever a control opens would lie under the highlight, where the player could not answer it.
  void endGuide() {
    wasUsed_ = true;
    highlight_.remove();
  }

  const LevelInfo level_;
  const BriefingKind kind_;
  BriefingWidgets widgets_;
  const rules::Attacker attacker_;
  Handle<> highlight_;
  bool wasUsed_ = false;
  int pulseStep_ = 0;
};

}  // namespace

std::unique_ptr<Node> LevelInfoUI::newLevelInfoLayer(MyApp& app, int level) {
  return std::make_unique<LevelInfoLayer>(app, level, BriefingKind::Normal);
}

std::unique_ptr<Node> LevelInfoUI::newBossLevelInfoLayer(MyApp& app, int level) {
  return std::make_unique<LevelInfoLayer>(app, level, BriefingKind::Boss);
}

}  // namespace zenith
