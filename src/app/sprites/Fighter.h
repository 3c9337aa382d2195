// What the player's fighter and the showcase's have in common: guns with four weapon levels, and the powerful
// mode, in which they fire a fifth for a while.
#pragma once

#include "app/sprites/Laser.h"
#include "app/sprites/WeaponList.h"

namespace zenith {

class Fighter : public BattleActor {
 public:
  static constexpr int kTopLevel = kPowerfulLevel - 1;

  // One tick.
  virtual void run();
  // One tick of the guns. The bullets of the body come first, then the left and right wingman's and the
  // sub-weapon's.
  Bullets fire(std::optional<Vec2> target = std::nullopt);
  // Starts the powerful mode, or its time anew.
  void powerful();
  // 1 to 5.
  void setLevel(int level);
  // Builds the beams anew, so earlier results of `laser` are no longer good.
  void newLaser();

  // The powerful mode does not change it.
  int getLevel() const { return level_; }
  bool isPowerful() const { return isPowerful_; }
  // The beams that it carries just now.
  std::vector<Laser*> laser() const;

 protected:
  // The traits of a piece's bullets, or of its beam, at a level from 1 to 5.
  using TraitsAtLevel = std::function<BulletTraits(int level, const WeaponLevel&)>;

  Fighter(const Display& display, int powerfulTicks);

  // Bullets start `offsetX` beside the fighter; a beam hangs on `holder`.
  void mount(const WeaponLevels& levels, Node& holder, float offsetX, const TraitsAtLevel& traitsAt);
  virtual bool canFire() const { return true; }
  double powerfulPercentLeft() const;

 private:
  struct Firepower {
    WeaponList launchers;
    std::optional<PlayerLaserSpec> laser;
    std::optional<SkillSetting> skill;
  };
  struct Mount {
    std::vector<Firepower> levels;
    Node* holder;
    float offsetX;
    Laser* beam = nullptr;
  };

  Firepower& firepowerOf(Mount& mount) const;

  std::vector<Mount> mounts_;
  int level_ = 1;
  bool isPowerful_ = false;
  int powerfulTicks_;
  int powerfulTime_ = 0;
};

}  // namespace zenith
