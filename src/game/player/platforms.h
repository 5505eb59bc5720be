#pragma once

#include "engine/core/core.h"

namespace encerrado {

class Animator;
class AudioSource;

/// Adopts the player for as long as they touch it.
class Platform : public Component {
public:
  void on_contact_enter(const Contact& contact) override { carry(contact, object()); }
  void on_contact_exit(const Contact& contact) override { carry(contact, nullptr); }

private:
  static void carry(const Contact& contact, const Ref<Object>& carrier);
};

/// Holds the player on the origin of the platform that carries them.
class PlayerStabilizer : public Component {
public:
  Ref<Object> platform;

  void on_physics_step() override;
};

/// Makes its object a child of the volume tagged "Platform" that it is in.
class PlatformAttachment : public Component {
public:
  Ref<Object> attachedPlatform;

  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
};

/// Reports its body's velocity in each physics step in which it moves.
class MovingPlatform : public Component {
public:
  Event<Vec3> OnSurfaceVelocityChanged;

  void on_physics_step() override;
};

/// Reacts when something tagged "Player" lands on it hard.
class PlayerController : public Component {
public:
  Ref<AudioSource> impactSound;
  Ref<Animator> playerAnimator;
  float fallVelocityThreshold = 10;

  void on_contact_enter(const Contact& contact) override;
};

}  // namespace encerrado
