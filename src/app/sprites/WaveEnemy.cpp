/*
 * Builds an ordinary enemy's picture, box and life bar, and plays out its hits. `byHit` takes the
 * life, updates the bar and then either flashes the picture or goes on to `burn`. `burn` leaves an
 * explosion on the scene and marks the ship inactive and due for removal, after which further hits
 * do nothing.
 */
#include "app/sprites/WaveEnemy.h"

#include <fmt/core.h>

#include "app/sprites/SharedAnimations.h"
#include "configofgame.h"
#include "engine/ui/ProgressBar.h"

namespace zenith {
namespace {

constexpr float kBoxShareOfPicture = 0.8f;
constexpr float kExplosionScale = 3;
constexpr Color kHitTint{255, 150, 150};

std::unique_ptr<Sprite> newPicture(const Display& display, std::string_view texture) {
  constexpr int kFirstOnSheet = 12;
  // The number follows one leading character: "e7" is the file 7.png, while "e12" is the sheet's
  // frame e12.png. `stoi` throws if there is no number.
  const int number = std::stoi(std::string(texture.substr(1)));
  if (number < kFirstOnSheet) return display.newSprite(fmt::format("res/enemy/newplane/{}.png", number));
  display.addSpriteFramesWithFile(GAME_IMAGE.ENEMY_PLANE_FILE);
  return display.newSprite(fmt::format("#{}.png", texture));
}

}  // namespace

WaveEnemy::WaveEnemy(const Display& display, const EnemyRecord& record, int positionId, double hpFactor,
                     double bulletAttackFactor)
    : Enemy(display, record, positionId, hpFactor, bulletAttackFactor),
      picture_(add(newPicture(display, record.texture.texture))) {
  // For a picture 100 points wide and a record scale of 0.5 the box is 40 wide.
  boxSize_ = picture_.size() * (kBoxShareOfPicture * record.scale);
  addLifeBar(record);

  // Ships are drawn nose down, so one that is turned to its heading needs a half turn more.
  const float turn = record.trace.shape == TraceShape::Straight ? 180 : 0;
  picture_.setRotation(turn);
  for (EnemyLaser* beam : laser()) {
    beam->setPosition({});
    beam->setRotation(turn);
  }
}

void WaveEnemy::addLifeBar(const EnemyRecord& record) {
  const auto image = [&](int part) {
    return fmt::format("res/enemy/hpBar/hpBar{}_{}.png", record.hpBar, part);
  };
  const float height = picture_.size().height;
  // The bar sits at -0.45 of the picture's height, so at -45 for 100 points. Its inverse scale is
  // there to cancel the record's.
  hpBar0_ = &add(display.newSprite(image(0), {0, height / 20 - height / 2}));
  hpBar0_->setScale(1 / record.scale);
  hpBar0_->setVisible(false);
  hpBar1_ = &hpBar0_->emplace<ui::ProgressBar>(image(1));
  hpBar1_->setPosition(hpBar0_->size().centre());
}

void WaveEnemy::byHit(double attack) {
  if (state_ != E_STATE_ACTIVE) return;
  hp_ -= attack;
  hpBar0_->setVisible(hp_ > 0);
  hpBar1_->setPercent(static_cast<float>(lifePercent()));
  if (hp_ <= 0) return burn();
  flash();
}

void WaveEnemy::flash() {
  // Several hits in one step start one flash. The optional is empty at first, so the first hit
  // flashes at any step count.
  if (std::exchange(lastFlashStep_, stage().stepCount()) == stage().stepCount()) return;
  picture_.runAction(act::sequence(
      {act::tintTo(0.016f, kHitTint), act::delay(0.07f), act::tintTo(0.016f, Display::COLOR_WHITE)}));
}

void WaveEnemy::burn() {
  if (state_ != E_STATE_ACTIVE) return;
  explode(display, position(), kExplosionScale);
  state_ = E_STATE_INACTIVE;
  isRemove_ = true;
}

std::unique_ptr<WaveEnemy> newEnemy(const Display& display, int enemyId, int positionId, double hpFactor,
                                    double bulletAttackFactor) {
  return std::make_unique<WaveEnemy>(display, dataEnemy::getEnemy(enemyId).value(), positionId, hpFactor,
                                     bulletAttackFactor);
}

}  // namespace zenith
