#pragma once

#include "engine/render/particle_system.h"

// Components that hold particles and physics within what a phone can do.
namespace encerrado {

class MobileParticleOptimizer : public Component {
public:
  /// The object's own if unset.
  Ref<ParticleSystem> particleSystem;
  int maxParticlesMobile = 100;
  float emissionRateMobile = 10;

  void on_start() override;
};

class ParticleOptimizer : public Component {
public:
  Ref<ParticleSystem> particleSystemToOptimize;
  int maxParticles = 50;
  float emissionRate = 5;

  void on_start() override;
};

/// Steps its object's particles by a whole period in each frame that falls just after the start of one.
class ParticleFPSLimit : public Component {
public:
  float targetFrameRate = 30;

  void on_start() override;
  void on_frame() override;

private:
  Ref<ParticleSystem> particleSystem;
  float timeBetweenUpdates = 0;
};

/// Sets the physics step, and lifts to height 0 an element that sinks below it into this trigger volume.
class MobilePhysicsManager : public Component {
public:
  void on_start() override;
  void on_trigger_enter(Collider& other) override;
};

}  // namespace encerrado
