/*
 * Moves particles on the CPU and builds their quads for the eye that looks at them. In each late
 * frame `advance_emission` turns time into a whole number of births, and `advance_particles` moves
 * the living, drops the dead, adds the newborn and measures the bounds. `shape` then reads the
 * particles without moving them, so several eyes can ask in one frame.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"
#include "engine/platform/window.h"
#include "engine/render/soft_dot.h"

namespace encerrado {
namespace {

Refs<ParticleSystem> family_of(const ParticleSystem& system) {
  return system.object().get_all_in_children<ParticleSystem>();
}

}  // namespace

ParticleSystem::ParticleSystem(Blend blend, std::shared_ptr<Texture> texture) {
  materials = {Material::unlit(texture ? texture : soft_dot(), colors::white, blend)};
}

void ParticleSystem::play() {
  for (const auto& system : family_of(*this)) {
    // A system that is already emitting keeps its place in the loop and gets no second burst.
    if (!system->emitting_) system->begin();
  }
}

void ParticleSystem::stop() {
  for (const auto& system : family_of(*this)) system->emitting_ = false;
}

void ParticleSystem::simulate(float seconds) {
  // Those born in a step all start at age 0 at its end: one step of 2 seconds at a rate of 10 adds
  // 20 together, where many short steps would spread them out.
  for (const auto& system : family_of(*this)) system->advance_particles(seconds, system->advance_emission(seconds));
}

void ParticleSystem::on_enable() {
  random_ = Random{serial()};
  if (play_on_enable) begin();
}

void ParticleSystem::on_disable() {
  emitting_ = false;
  particles_.clear();
  bounds_ = {};
}

void ParticleSystem::on_late_frame() {
  const int births = advance_emission(clock::delta());
  // Without a window the emission still keeps time, so that `emitting` ends when it should, but no
  // particles are made.
  if (installed<Window>()) advance_particles(clock::delta(), births);
}

void ParticleSystem::begin() {
  emitting_ = true;
  time_ = 0;
  // The burst is born at the next advance, not here; a fraction left from an earlier run is
  // dropped.
  owed_ = static_cast<float>(burst);
}

int ParticleSystem::advance_emission(float seconds) {
  if (!emitting_) return 0;
  // A single run emits nothing past its end: at 4.9 of 5 seconds, a step of 0.5 counts as 0.1.
  owed_ += emission_rate * (looping ? seconds : std::min(seconds, duration - time_));
  time_ += seconds;
  if (time_ >= duration) {
    emitting_ = looping;
    time_ = 0;
    if (looping) owed_ += static_cast<float>(burst);
  }
  // The fraction is carried over: at a rate of 10 and 60 frames a second, about every sixth frame
  // has a birth.
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  return due;
}

ParticleSystem::Particle ParticleSystem::new_particle() {
  const auto draw = [this](Range range) { return random_.range(range.low, range.high); };
  const Vec3 place = Vec3{random_.value(), random_.value(), random_.value()} - 0.5F;
  // Drawing the cosine evenly spreads directions evenly over the cone's cap; drawing the angle
  // would crowd them about the axis. A spread of 0 leaves straight ahead.
  const float ahead = random_.range(std::cos(radians(spread)), 1);
  const float around = random_.range(0, 2 * pi);
  const Vec3 direction{Vec2{std::cos(around), std::sin(around)} * std::sqrt(1 - ahead * ahead), ahead};
  return {.position = object().to_world(place * emitter_size),
          .velocity = object().rotation() * direction * draw(speed),
          .age = 0,
          .lifetime = draw(lifetime),
          .size = draw(size),
          .angle = random_.range(0, 360),
          .spin = draw(spin)};
}

void ParticleSystem::advance_particles(float seconds, int births) {
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // Held at 0, since a long step would otherwise turn the particle round: a drag of 4 over 0.5
    // seconds gives -1.
    particle.velocity = particle.velocity * std::max(0.0F, 1 - drag * seconds) + acceleration * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Before the births, so that the dead make room under `max_particles`. Births beyond that limit
  // are lost, not put off.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  for (int i = 0; i < births && std::ssize(particles_) < max_particles; ++i) particles_.push_back(new_particle());

  bounds_ = {};
  for (const Particle& particle : particles_) {
    bounds_.include(Bounds::around(particle.position, Vec3{particle.size * std::max(growth, 1.0F)}));
  }
}

// The quads are shared by all calls, so a result holds good until the next one.
Renderer::Shape ParticleSystem::shape(const Pose& eye) {
  quads_.clear();
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    // The spin is applied first, within the picture's own plane, and then the whole is turned to
    // the eye.
    const Quat facing = eye.rotation * turn_about(axis::forward, particle.angle);
    const float half = particle.size * lerp(1, growth, life) / 2;
    const Vec3 right = facing * axis::right * half;
    const Vec3 up = facing * axis::up * half;
    Color color = lerp(start_color, end_color, life);
    // With `fade_in` at 0 this is never true, so nothing is divided by 0. At 0.2, a life of 0.05
    // gives a quarter of the alpha.
    if (life < fade_in) color.a *= life / fade_in;
    const Vec3 at = particle.position;
    quads_.add_quad({at - right - up, at - right + up, at + right + up, at + right - up}, color);
  }
  return {&quads_};
}

}  // namespace encerrado
