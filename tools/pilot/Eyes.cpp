/*
 * Lists what is on screen at each tick and keeps the lists back until they are old enough for the
 * pilot. Every new view is matched against the newest one before it, which yields motion, swerve
 * and age, so `look` has to run each tick without gaps. The views wait in a deque, and `view()`
 * hands out its front.
 */
#include "pilot/Eyes.h"

#include <algorithm>

namespace zenith::pilot {
namespace {

constexpr float kSwerveKept = 0.97f;  // From one tick to the next.

// Adds what is in sight to a list, and finds each thing's motion from the list of the tick before.
class Tracker {
 public:
  Tracker(const Rect& screen, const std::vector<Sighting>& before, std::vector<Sighting>& now)
      : screen_(screen), next_(before.begin()), end_(before.end()), now_(now) {
    now_.reserve(before.size());
  }

  void see(const Node& node, const Rect& box) {
    if (!screen_.intersects(box)) return;
    Sighting sighting{.identity = &node, .position = box.centre(), .size = box.size()};
    // Things keep their order from tick to tick, so the search need never go back.
    if (const auto earlier = std::ranges::find(next_, end_, &node, &Sighting::identity); earlier != end_) {
      sighting.motion = sighting.position - earlier->position;
      // A thing seen only once before has no motion yet, just the zero default. Comparing with
      // that would make a steady flier seem to swerve, so swerve starts at the third sighting.
      if (earlier->age > 0) {
        // A sudden change of 10 points counts as 9.7 a tick later and about 4 after thirty ticks.
        sighting.swerve = std::max(distance(sighting.motion, earlier->motion), earlier->swerve * kSwerveKept);
      }
      sighting.age = earlier->age + 1;
      // A newcomer is not found and leaves `next_` where it was, so those after it still find
      // their match.
      next_ = earlier + 1;
    }
    now_.push_back(sighting);
  }

 private:
  Rect screen_;
  std::vector<Sighting>::const_iterator next_;
  std::vector<Sighting>::const_iterator end_;
  std::vector<Sighting>& now_;
};

View viewOf(const Battlefield& field, const View& before) {
  const Rect screen = Rect::of(field.display.size);
  View view{.fighter = field.fighter.position(), .isShielded = field.fighter.isShielded()};

  Tracker bullets(screen, before.bullets, view.bullets);
  for (const Bullet& bullet : field.enemyBullets()) {
    if (bullet.state() == B_STATE_ACTIVE) bullets.see(bullet, Rect::around(bullet.position(), {}));
  }

  Tracker enemies(screen, before.enemies, view.enemies);
  Tracker beams(screen, before.beams, view.beams);
  for (const Enemy& enemy : field.enemies()) {
    if (enemy.state() != E_STATE_ACTIVE) continue;
    enemies.see(enemy, enemy.getBox());
    for (const EnemyLaser* beam : enemy.laser()) {
      if (beam->isOn() || beam->isWarning()) beams.see(*beam, beam->getBox());
    }
  }

  Tracker gems(screen, before.gems, view.gems);
  Tracker powerUps(screen, before.powerUps, view.powerUps);
  for (const Reward& pickup : field.pickups()) {
    if (pickup.scale().x > 0) (isGem(pickup.type()) ? gems : powerUps).see(pickup, pickup.bounds());
  }
  return view;
}

}  // namespace

Eyes::Eyes(Game& game, const Battlefield& field, int delayTicks) : field_(field), delayTicks_(delayTicks) {
  for (const char* band : {"ProgressBar_9_0", "ProgressBar_9", "ProgressBar_9_1"}) {
    lifeBars_.push_back(&game.get<ui::ProgressBar>(band));
  }
}

void Eyes::look() {
  View view = views_.empty() ? viewOf(field_, {}) : viewOf(field_, views_.back());
  view.lifePercent = std::ranges::max(lifeBars_, {}, &ui::ProgressBar::percent)->percent();
  views_.push_back(std::move(view));
  // With a delay of 12, thirteen views are kept, and the front is 12 ticks older than the back.
  if (views_.size() > delayTicks_ + 1) views_.pop_front();
}

}  // namespace zenith::pilot
