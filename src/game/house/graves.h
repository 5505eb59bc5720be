#pragma once

#include <vector>

#include "engine/core/template.h"
#include "game/house/pickups.h"

// The graves in the yard: one of them, drawn afresh in each run, holds a reward; the others hold gas.
namespace encerrado {

class AchievementTracker;
class Animator;
class Camera;
class Canvas;
class Controlador;
class FP_CameraLook;
class FP_Controller;
class Hole;
class Jugador;
class PlayerDamage;
class PlayerConsequences;
class Renderer;

/// Numbers the graves from 1 and draws the right one before the first frame.
class GraveManager : public Component {
public:
  static inline Ref<GraveManager> Instance;

  /// In numbering order.
  Refs<Hole> graves;
  Ref<Hole> correctGrave;
  int correctIndex = 0;

  void on_create() override;
  void on_start() override;
  /// Done once, before the hint reads it; `on_start` does it if nothing asked for it before.
  void draw();

private:
  bool drawn_ = false;
};

/// Shows the hint that names the right grave: entry k belongs to grave k + 1.
class HintActivator : public Component {
public:
  static inline Ref<HintActivator> Instance;

  Refs<Object> textPodskazki;
  int correctIndex = 0;

  void on_start() override;
};

/// One grave, dug with the shovel in hand.
class Hole : public Elemento {
public:
  static constexpr float first_sink = 0.01F;
  static constexpr float second_sink = 0.1F;
  static constexpr float dig_step_seconds = 2;
  static constexpr float deadly_gas_seconds = 5;
  /// Set once a wrong grave has gassed the player, in any run; nothing clears it.
  static constexpr char consequences_key[] = "ConsequencesTriggered";

  bool isDug = false;
  Ref<Object> holeObject;
  Ref<Object> objectToActivate;
  Template particlePrefab;
  Ref<Object> publicObjectToActivate;
  int graveIndex = 0;
  Ref<Jugador> player;
  Ref<Object> spawnPoint;
  Ref<Object> shovelObject;
  Ref<FP_Controller> controll;
  Ref<FP_CameraLook> camera_look;
  Ref<AchievementTracker> achievementTracker;
  Ref<PlayerDamage> pla_da;
  Ref<PlayerConsequences> playerConsequences;
  Ref<Controlador> controlador;

  bool right_grave() const;

  void accion_general() override;
  void on_create() override;
  void on_frame() override;
  /// The tracker outlives the scene, so each new house reaches the first one.
  void on_start() override;

private:
  Sequence DigHoleAnimation();
  Sequence ActivateWrongGraveEffect();

  Ref<Renderer> holeRenderer;
};

/// The wake-up after the first gassing: the player comes to somewhere else.
class PlayerConsequences : public Component {
public:
  static constexpr float out_seconds = 8;
  static constexpr float rising_seconds = 3;

  Vec3 newPosition{0};
  /// Euler angles, degrees.
  Vec3 newRotation{0};
  Ref<FP_Controller> fpController;
  Ref<FP_CameraLook> fpCameraLook;
  Ref<Animator> animator;
  Ref<Object> playerObject;
  Ref<Object> objectToActivate;
  Ref<Object> location;
  Ref<Object> timeline_return;
  Ref<Camera> publicCamera;
  Ref<Canvas> cavnas_main;
  Ref<Object> time_line_gas;

  void ExecuteConsequences();
  Sequence wake_up();
};

/// The shovel never lies where it is dropped: it goes back against the wall that it was leant on.
class Shovel : public Carried<ObjetosEnMano::Shovel, hand_state::none> {
public:
  Vec3 initialPosition{0};
  Quat initialRotation{1, 0, 0, 0};

  void accion_secundaria(bool expulsarHaciaAdelante) override;
  void on_create() override;
};

}  // namespace encerrado
