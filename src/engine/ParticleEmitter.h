// A node that sheds glowing particles, as a particle file describes them (docs/resources.md). They stay
// behind when the emitter moves. It uses its own per-step update.
#pragma once

#include "engine/Node.h"
#include "engine/base/Random.h"

namespace engine {

class ParticleEmitter : public Node {
 public:
  ParticleEmitter(Stage& stage, std::string_view path);

 protected:
  void draw(DrawList& list, const Brush& brush) const override;

 private:
  struct Settings {
    FrameRef image;
    float rate = 0;   // A second.
    float life = 1;   // Seconds.
    float speed = 0;  // Points a second.
    float startSize = 0;
    float endSize = 0;
    Color startColor;
    Color endColor;
  };
  struct Particle {
    Vec2 position;  // In the parent's coordinates.
    Vec2 velocity;
    float age = 0;  // From 0 to 1.
  };

  void advance();

  Settings settings_;
  std::vector<Particle> particles_;
  float particlesOwed_ = 0;
  Random random_;  // Its own, so that decoration does not change the game's draws.
};

}  // namespace engine
