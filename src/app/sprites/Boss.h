// The enemy that ends a boss level: a skeleton with mounted parts and one or two forms. It reports its life
// to the heads-up display on every step.
//
// The hit that ends a first form leaves it inactive but not `isRemove`; the director makes it active again.
#pragma once

#include "app/sprites/BossWeapon.h"
#include "app/sprites/Enemy.h"

namespace zenith {

class Boss final : public Enemy {
 public:
  Boss(const Display& display, const EnemyRecord& record, int positionId, Node* fighter, double hpFactor,
       double bulletAttackFactor);

  static std::string skeletonPath(int bossId);

  Bullets fire(Vec2 target) override;
  void byHit(double attack) override;
  void burn() override;
  void retire() override;
  bool isBoss() const override { return true; }

  // Makes it a preview, which plays that movement after a second and never fights.
  void showPlay(int movement);
  void freshHPBar() const;

 protected:
  void onExit() override;

 private:
  void playAfterEntranceDelay(int movement);
  void onMovementComplete(std::string_view name);
  void mountParts(int form);
  void turnParts();
  void changeForm();
  bool isLastForm() const;

  engine::Skeleton& body_;
  Handle<> fighter_;
  std::vector<BossWeapon> weapons_;
  bool isArmed_ = false;  // Parts have been mounted, and their loss is yet to be noticed.
  bool hasChanged_ = false;
  bool isPreview_ = false;
  bool isRetiring_ = false;
};

// A preview has no fighter. Throws for an id without a row.
std::unique_ptr<Boss> newBoss(const Display& display, int bossId, int positionId, Node* fighter,
                              double hpFactor = 1, double bulletAttackFactor = 1);

}  // namespace zenith
