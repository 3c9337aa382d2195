/*
 * Gets a battle running and gives the tests a hold on it. A battle comes either from a level of
 * the game or from waves written by the test, and both ways end in waitForBattle(), which takes
 * the handle that field() and the helpers built on it go through. Harm and pickups are laid
 * straight into the field's layers, and the next step makes them count.
 */
#include "BattleTest.h"

#include "app/layers/battle/LoadingLayer.h"
#include "app/scenes/MainScene.h"
#include "app/sprites/SharedAnimations.h"
#include "app/tables/dataProp.h"
#include "app/tables/datas/Enemys.h"

namespace zenith {

BattleTest::BattleTest() {
  skipTutorial();
  enterHome();
}

int BattleTest::gunner() {
  for (const auto& [id, row] : datas::Enemys()) {
    const EnemyRecord enemy = dataEnemy::getEnemy(id).value();
    if (enemy.trace.shape != TraceShape::Straight && !enemy.weapon.empty() && enemy.laser.empty() &&
        !enemy.isDisappear) {
      return id;
    }
  }
  throw std::logic_error("the tables have no such enemy");
}

// The zero factor is for the enemies' own shots; planted bullets bring their own attack and still
// hurt.
Wave BattleTest::waveOf(std::vector<WaveSpawn> spawns, double hpFactor) {
  return {.spawns = std::move(spawns), .hpFactor = hpFactor, .bulletAttackFactor = 0};
}

// Does not leave a running battle first, as start() does.
void BattleTest::startLevel(int level, int enemyPower) {
  app().enterLoadingScene(level, enemyPower);
  waitForBattle();
}

void BattleTest::start(std::vector<Wave> waves, rules::DropAssignment drops) {
  // A battle's end empties the caches, so it must come before the next one is loaded.
  if (isInBattle()) {
    app().enterIndexScene();
    waitUntil([this] { return !isInBattle() && !stage().isChangingScene(); });
  }
  const rules::BattlePlan plan{.script = {.waves = std::move(waves)}, .drops = std::move(drops)};
  // This way goes round the loading scene, so the preloading is done here, before the scene is
  // built.
  preloadBattle(app(), plan.script);
  stage().showScene(std::make_unique<MainScene>(app(), plan), 0);
  waitForBattle();
}

// Each battle has its own director, so the handle is taken anew each time.
void BattleTest::waitForBattle() {
  waitFor("battle_hud");
  director_ = *findNode<MainLayer>();
}

const Battlefield& BattleTest::field() const {
  if (!director_) throw std::logic_error("no battle is running");
  return director_->field();
}

void BattleTest::equipTheBest() {
  for (const auto& [slot, id] :
       {std::pair{Slot::Body, 9}, {Slot::Weapon, 15}, {Slot::Wingman, 27}, {Slot::Armor, 30}}) {
    profile().getEquipped(slot).id = id;
    profile().getEquipped(slot).level = dataProp::getPlayerEquip(id).value().maxLevel;
  }
}

void BattleTest::waitForLiveEnemy() {
  // The count is tested first because firstEnemy() dereferences the start of the list, which may
  // be empty.
  waitUntil([this] { return field().enemyLayer.childCount() > 0 && firstEnemy().isLive(); });
}

// The model sets no speed, so the bullet stays put. The layer decides whom it hits:
// enemyBulletLayer harms the fighter, playerBulletLayer the enemies.
Bullet& BattleTest::plantBullet(Node& layer, Vec2 position, double attack) {
  const BulletModel model{.type = {.attack = attack}, .look = hitAnimation(app().display)};
  Bullet& bullet = layer.add(createBullet(app().display, std::make_shared<BulletModel>(model)));
  bullet.setPosition(position);
  return bullet;
}

void BattleTest::hurtFighter(double shareOfFullLife) {
  plantBullet(field().enemyBulletLayer, fighter().position(), fighter().fullHp() * shareOfFullLife);
  step();
}

void BattleTest::pickUp(RewardKind kind) {
  field().pickupLayer.add(createReward(app().display, fighter().position(), kind));
  step();
}

void BattleTest::shootDown() {
  // A hit on a shielded or inactive fighter would not bring it down, and the offer would never
  // open.
  waitUntil([this] { return fighter().state() == P_STATE_ACTIVE && !fighter().isShielded(); });
  hurtFighter(100);
  wait(kPopupSeconds);
}

void BattleTest::steerToward(Vec2 point) {
  constexpr Vec2 kGrip{320, 400};
  const Vec2 way = point - fighter().position();
  // Only the drag's length matters, not where it starts. For a way of (280, -160) the finger moves
  // by (8, -8), so a far point takes many calls.
  drag(kGrip, kGrip + Vec2{std::clamp(way.x, -8.f, 8.f), std::clamp(way.y, -8.f, 8.f)}, 0);
}

// The restart ends the battle, so references into the old field must not be used afterwards.
UserData BattleTest::savedProfile() {
  restart();
  return profile().user_data;
}

}  // namespace zenith
