// The base of the battle's tests. They fight waves of their own, whose factors make the enemies' figures
// moot.
#pragma once

#include "app/layers/battle/MainLayer.h"
#include "support/GameTest.h"

namespace zenith {

class BattleTest : public GameTest {
 protected:
  static constexpr double kFrail = 1e-9;  // Life factors.
  static constexpr double kTough = 1e9;
  static constexpr int kOneFormBoss = 100001;
  static constexpr int kTwoFormBoss = 110001;
  static constexpr int kNever = 1'000'000;  // A spawn time.

  static constexpr std::string_view kPause = "battle_hud/Button_3";
  static constexpr std::string_view kBomb = "battle_hud/Button_1";
  static constexpr std::string_view kShield = "battle_hud/Button_2";
  static constexpr std::string_view kResume = "pause/Button_1";
  static constexpr std::string_view kAbandon = "pause/Button_2";
  static constexpr std::string_view kAccept = "buchongxingdongli/Button_3";
  static constexpr std::string_view kDecline = "buchongxingdongli/Button_2";
  static constexpr std::string_view kCloseShortfall = "xingzuanbuzu_0/Button_10";
  static constexpr std::string_view kWinScreen = "chenggo";
  static constexpr std::string_view kLoseScreen = "shibai";

  // At home, with the tutorial and the tips behind it.
  BattleTest();

  // An enemy that stays on the screen, shoots bullets only, and takes them along when it dies.
  static int gunner();
  // Its bullets do no harm.
  static Wave waveOf(std::vector<WaveSpawn> spawns, double hpFactor = kFrail);
  static Wave endlessCalm() { return waveOf({{.positionID = 12, .time = kNever, .enemyID = gunner()}}); }
  static Wave bossWave(int boss, double hpFactor) {
    return waveOf({{.positionID = 12, .enemyID = boss}}, hpFactor);
  }

  // Both return as soon as the battle takes input.
  void startLevel(int level, int enemyPower);
  void start(std::vector<Wave> waves, rules::DropAssignment drops = {});
  void equipTheBest();

  // Throws once the battle has been left.
  const Battlefield& field() const;
  Player& fighter() const { return field().fighter; }
  bool isInBattle() const { return static_cast<bool>(director_); }
  Enemy& firstEnemy() const { return *field().enemies().begin(); }
  void waitForLiveEnemy();

  // Lays a still bullet into one of the field's layers.
  Bullet& plantBullet(Node& layer, Vec2 position, double attack);
  // Both take a step.
  void hurtFighter(double shareOfFullLife);
  void pickUp(RewardKind kind);
  // Until the revive offer has opened.
  void shootDown();
  // One step, in which a drag moves the fighter toward the point.
  void steerToward(Vec2 point);

  // What a restart would find.
  UserData savedProfile();

 private:
  void waitForBattle();

  Handle<MainLayer> director_;
};

}  // namespace zenith
