/*
 * Sheds particles and draws them with a glow. The constructor reads the settings and installs
 * `advance` as the update only when the picture was found; without it no particle arises, so
 * `draw` never reaches a null image. Each step moves, ages and drops the old particles before it
 * sheds new ones.
 */
#include "engine/ParticleEmitter.h"

#include "engine/Json.h"
#include "engine/Stage.h"
#include "engine/Time.h"

namespace engine {

ParticleEmitter::ParticleEmitter(Stage& stage, std::string_view path) : Node(stage) {
  Resources& resources = stage.resources();
  const auto source = resources.document(path, "particles");
  if (!source) return;
  resources.parsing(path, "particles", [&] {
    // A missing or malformed value throws before the assignment, so `settings_` keeps its null
    // image and the emitter stays idle.
    settings_ = {.image = resources.picture(source->at("image").get<std::string>()),
                 .rate = source->at("rate"),
                 .life = source->at("life"),
                 .speed = source->at("speed"),
                 .startSize = source->at("size").at(0),
                 .endSize = source->at("size").at(1),
                 .startColor = readColor(source->at("color").at(0)),
                 .endColor = readColor(source->at("color").at(1))};
  });
  if (settings_.image) setUpdate([this] { advance(); });
}

void ParticleEmitter::advance() {
  for (Particle& particle : particles_) {
    particle.position += particle.velocity * kSecondsPerStep;
    // Age is the share of life used up: with a life of 2 seconds it reaches 1 after two seconds'
    // worth of steps.
    particle.age += kSecondsPerStep / settings_.life;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });

  // Fractions carry over. At 0.4 particles a step the debt runs 0.4, 0.8, 1.2; the third step
  // sheds one and keeps 0.2.
  particlesOwed_ += settings_.rate * kSecondsPerStep;
  while (particlesOwed_ >= 1) {
    particlesOwed_ -= 1;
    particles_.push_back({position(), along(static_cast<float>(random_.between(0, 359))) * settings_.speed});
  }
}

void ParticleEmitter::draw(DrawList& list, const Brush& brush) const {
  for (const Particle& particle : particles_) {
    const auto channel = [&](std::uint8_t Color::*member) {
      return static_cast<std::uint8_t>(
          std::lerp(settings_.startColor.*member, settings_.endColor.*member, particle.age));
    };
    const Color color{channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
    const float size = std::lerp(settings_.startSize, settings_.endSize, particle.age);
    list.addFrame({brush.transform, brush.color * color, Blend::Additive},
                  Rect::around(particle.position - position(), {size, size}), *settings_.image);
  }
}

}  // namespace engine
