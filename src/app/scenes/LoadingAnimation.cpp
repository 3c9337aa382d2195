/*
 * Plays the loading animation's three movements in turn and tells its owner when it has opened,
 * begins to close and has closed.
 */
#include "app/scenes/LoadingAnimation.h"

namespace zenith {
namespace {

constexpr std::size_t kOpening = 0;
constexpr std::size_t kIdling = 1;
constexpr std::size_t kClosing = 2;
constexpr float kIdleSeconds = 2;

void tell(const std::function<void()>& moment) {
  if (moment) moment();
}

}  // namespace

LoadingAnimation::LoadingAnimation(engine::Stage& stage, Moments moments)
    : Skeleton(stage, "res/animation/loading"), moments_(std::move(moments)) {
  setPosition({320, 480});
  onMovementComplete([this](std::string_view movement) { movementCompleted(movement); });
  play(kOpening);
}

// Other movements are ignored, so the end of the idle movement changes nothing: the timer alone
// decides when closing begins.
void LoadingAnimation::movementCompleted(std::string_view movement) {
  if (movement == "loading3") return tell(moments_.closed);
  if (movement != "loading1") return;
  play(kIdling);
  tell(moments_.opened);
  after(kIdleSeconds, [this] {
    play(kClosing);
    tell(moments_.closing);
  });
}

}  // namespace zenith
