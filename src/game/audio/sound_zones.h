#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "game/tags.h"

namespace encerrado {

/// Switches its object's reverb zone and looping sound on while the player is inside its box collider.
class SimpleBoxReverb : public Component {
public:
  std::string playerTag{tag::Jugador};
  Vec3 boxSize{5};
  Vec3 boxCenter{0};

  void on_create() override;
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

private:
  bool is_player(const Collider& other) const;

  Ref<ReverbZone> reverb;
  Ref<AudioSource> audioSource;
};

/// The dog, a source on the parent object, barks only while the player is in this volume.
class ZonaPerro : public Component {
public:
  void on_create() override;
  void on_trigger_enter(Collider& other) override { let_bark(other, true); }
  void on_trigger_exit(Collider& other) override { let_bark(other, false); }

private:
  void let_bark(const Collider& other, bool barking);

  Ref<AudioSource> audioSource;
};

}  // namespace encerrado
