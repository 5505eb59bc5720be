/*
 * Writes limits once at the start, and during play makes two checks: a timed particle step and a
 * lift for sunken objects.
 */
#include "game/tools/mobile_limits.h"

#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "game/layers.h"

namespace encerrado {

void MobileParticleOptimizer::on_start() {
  if (!particleSystem) particleSystem = get<ParticleSystem>();
  particleSystem->max_particles = maxParticlesMobile;
  particleSystem->emission_rate = emissionRateMobile;
}

void ParticleOptimizer::on_start() {
  particleSystemToOptimize->max_particles = maxParticles;
  particleSystemToOptimize->emission_rate = emissionRate;
}

void ParticleFPSLimit::on_start() {
  particleSystem = get<ParticleSystem>();
  timeBetweenUpdates = 1 / targetFrameRate;
}

void ParticleFPSLimit::on_frame() {
  constexpr float window = 0.01F;
  // At 30 a second the period is 33.3 ms: a frame at 1.005 s is 5 ms into one and steps, a frame
  // at 1.02 s is 20 ms in and does not.
  if (wrap(clock::now(), timeBetweenUpdates) < window) particleSystem->simulate(timeBetweenUpdates);
}

void MobilePhysicsManager::on_start() {
  clock::set_physics_step(0.02F);
}

void MobilePhysicsManager::on_trigger_enter(Collider& other) {
  Object& sunken = other.object();
  // The lowest point of the bounds decides, but the origin is what moves: one at -0.4 goes to 0,
  // one at 0.2 stays.
  if (sunken.layer() != layer::Elemento || other.bounds().min.y >= 0) return;
  Vec3 place = sunken.position();
  place.y = std::max(place.y, 0.0F);
  sunken.set_position(place);
  log::info("Поднял объект {} на высоту {}", sunken.name(), place.y);
}

}  // namespace encerrado
