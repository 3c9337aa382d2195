// An ordinary enemy: one picture, and a life bar from its first hit on.
#pragma once

#include "app/sprites/Enemy.h"

namespace ui {
class ProgressBar;
}

namespace zenith {

class WaveEnemy final : public Enemy {
 public:
  WaveEnemy(const Display& display, const EnemyRecord& record, int positionId, double hpFactor,
            double bulletAttackFactor);

  void byHit(double attack) override;
  void burn() override;

 private:
  void addLifeBar(const EnemyRecord& record);
  void flash();

  Sprite& picture_;
  Node* hpBar0_ = nullptr;             // The life bar's frame,
  ui::ProgressBar* hpBar1_ = nullptr;  // and its fill.
  std::optional<std::uint64_t> lastFlashStep_;
};

// Throws for an id without a row.
std::unique_ptr<WaveEnemy> newEnemy(const Display& display, int enemyId, int positionId, double hpFactor = 1,
                                    double bulletAttackFactor = 1);

}  // namespace zenith
