#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "game/cooldown.h"
#include "game/house/pickups.h"
#include "game/text/ui_cmanager.h"

// The vent's hatch, held shut by bolts that the screwdriver takes out one by one.
namespace encerrado {

class AudioSource;
class Body;
class Collider;
class Psicopata;
class VentBolt;

/// Knocked off once every bolt is out; it flies off noisily and is gone after a while, and the message display with it.
class VentHatch : public Elemento, public MessageSource {
public:
  static constexpr float interactionCooldown = 3;
  static constexpr float noisy_seconds = 1;
  static constexpr float sound_delay = 0.2F;
  static constexpr float gone_after = 5;

  Refs<VentBolt> bolts;
  float force = 5;
  float distance = 3;
  Sound openSound;
  Sound collisionSound;
  Sound lockedSound;
  Ref<Object> box;
  Ref<Object> deactivateOnOpen;
  Ref<UI_CManager> uiManager;
  std::string statusClosedEspañol = "Люк закрыт. Мне нужна отвертка";
  std::string statusClosedEnglish = "Hatch is closed. I need a screwdriver";

  bool hasOpened = false;
  bool canPlayCollisionSound = false;

  /// A bolt that is gone altogether counts as out.
  bool AreAllBoltsRemoved() const;
  void OpenHatch();

  void accion_general() override;
  void on_contact_enter(const Contact& contact) override;
  void on_create() override;
  void on_start() override;

private:
  Cooldown cooldown_;
  Ref<Body> rb;
  Ref<Collider> coll;
  Ref<AudioSource> audioSource;
  Ref<Psicopata> noise;
};

/// One bolt of the hatch: with the screwdriver in hand it slides out and drops.
class VentBolt : public Elemento {
public:
  static constexpr float slide = 0.1F;
  static constexpr float slide_seconds = 0.5F;
  static constexpr float drop_impulse = 5;
  static constexpr float gone_after = 2;

  bool isRemoved = false;
  Sound removeSound;

  void accion_general() override;
  void on_create() override;
  void on_start() override;

private:
  Sequence MoveBolt();

  Ref<Body> rb;
  Ref<Collider> coll;
  Ref<AudioSource> audioSource;
};

class Screwdriver : public Carried<ObjetosEnMano::screwdriver, hand_state::none> {
public:
  /// Hangs from the screwdriver until it is put down.
  Ref<Object> ObjectAttached;

  void accion_secundaria(bool expulsarHaciaAdelante) override;
};

/// From the far side: knocks the hatch off whatever its bolts, and takes away what goes with it.
class OpenVent : public Elemento {
public:
  Ref<VentHatch> bolt;
  Refs<Object> bolts;

  void accion_general() override;
};

}  // namespace encerrado
