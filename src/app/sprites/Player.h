// The fighter that the player steers, built from the four equipped pieces. It reports its life and its
// powerful mode to the heads-up display.
#pragma once

#include "app/sprites/Fighter.h"
#include "app/sprites/Shield.h"
#include "app/tables/RewardKind.h"
#include "app/tables/dataUser.h"

namespace zenith {

enum PlayerState {
  P_STATE_ACTIVE = 1,
  P_STATE_INACTIVE,   // Dead, after its explosion.
  P_STATE_BURN,       // Exploding, or the level is won: it neither fires nor steps.
  P_STATE_INVISIBLE,  // Invulnerable after a hit or a revive.
};

struct Loadout {
  EquipSlotData body;
  EquipSlotData armor;
  EquipSlotData wingman;
  EquipSlotData weapons;
};

class Player final : public Fighter {
 public:
  // Its nominal size.
  static constexpr float w = 150;
  static constexpr float h = 150;

  Player(const Display& display, const Loadout& loadout, std::optional<double> enemyPower);

  void run() override;
  // False when it is ignored: while shielded, invulnerable, burning or dead.
  bool byHit(double attack);
  void getReward(RewardKind type);
  void setProtectTime(int time) { protect_->setTime(time); }
  // Revives it; it flies in from below.
  void cbtLife();
  void invisible();
  void burn();
  // The director sets `P_STATE_BURN` when the level is won.
  void setState(PlayerState state);
  void hideGunPoints();
  // At a win. Its steps end, so the beams and the shield go off: they would stay frozen on the screen.
  void standDown();
  void freshHPBar() const;
  void freshPowerBar() const;

  PlayerState state() const { return state_; }
  // Active or invulnerable: it can be steered, fires and collects.
  bool isFlying() const { return state_ == P_STATE_ACTIVE || state_ == P_STATE_INVISIBLE; }
  HitBox getBox() const;
  double hp() const { return hp_; }
  double fullHp() const { return fullHp_; }
  double getPower() const { return power_; }
  // The bomb's damage to each enemy in each tick.
  double bbAttack() const { return bbAttack_; }
  bool isShielded() const { return protect_->isVisible(); }
  const Shield& protect() const { return *protect_; }

 private:
  bool canFire() const override { return isFlying(); }
  void buildLook(const Loadout& loadout);
  void mountGuns(const Loadout& loadout, double damageFactor);
  void takeDamage(double attack);
  void raiseLevel(int levels);
  void runInvulnerability();
  void shakeScene(float x) const;
  void showFittings(bool shown);

  PlayerState state_ = P_STATE_ACTIVE;
  int series_;
  double fullHp_;
  double hp_;
  double power_;
  double bbAttack_ = 0;
  std::optional<SkillSetting> armorSkill_;
  int invulnerableTime_ = 0;
  Sprite* body_ = nullptr;
  Shield* protect_ = nullptr;
  std::array<Node*, 2> wingmen_{};
};

// The menus' demos give no enemy power.
std::unique_ptr<Player> createPlayer(const Display& display, const DataUser& profile,
                                     std::optional<double> enemyPower = std::nullopt);

}  // namespace zenith
