#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "game/cooldown.h"
#include "game/player/elemento.h"
#include "game/player/player_trigger.h"

// What the player presses to ride the cabin, and what rides along with it.
namespace encerrado {

class Agitacion;
class AudioSource;
class Collider;
class CustomMovement;
class ElectricalPanel;
class UI_CManager;
class VistaPsicopata;

/// What the call buttons and the panels do as they send the player: they put the player at `elevator_point`, blind
/// the psychopath and hush the chase.
struct LiftEntry {
  Ref<VistaPsicopata> Dorv_Vision;
  Ref<Agitacion> sound_agitacion;
  Ref<Object> PlayerToMove;
  Ref<Object> elevator_point;

  void hide_from_him() const;
  void step_in() const;
};

/// The power texts of the buttons.
struct NeedTubes {
  std::string statusNeedTubesEspañol = "Не установлены все колбы. Лифт не может двигаться.";
  std::string statusNeedTubesEnglish = "Not all tubes are installed. The elevator cannot move.";

  /// Wipes the display and says that the lift has no power.
  void show(const Ref<UI_CManager>& display) const;
};

/// A call button. Used, it puts the player in the cabin and sends the cabin to its stop, at most once every three
/// seconds; without power it says so.
class CallButton : public Elemento, public LiftEntry, public NeedTubes {
public:
  Ref<CustomMovement> customMovement;
  Ref<ElectricalPanel> electricalPanel;
  Sound buttonSound;
  Ref<UI_CManager> uiManager;
  static constexpr float interactionCooldown = 3;

  void accion_general() override;
  void on_start() override;

protected:
  struct Stop {
    bool first;
    std::string_view already_there;
  };
  explicit CallButton(Stop stop) : stop_{stop} {}

private:
  Cooldown cooldown_;
  Stop stop_;
  Ref<AudioSource> audioSource;
};

/// Sends the cabin to its first stop.
class button_elevator : public CallButton {
public:
  button_elevator() : CallButton{{true, "Лифт уже на первом этаже!"}} {}
};

/// Sends the cabin to its second stop.
class button_elevator2 : public CallButton {
public:
  button_elevator2() : CallButton{{false, "Лифт уже на втором этаже!"}} {}
};

/// The button in the cabin: it opens the doors, and two seconds later sends the cabin back to its first stop at once,
/// without whoever pressed it.
class elevator_button : public Elemento, public NeedTubes {
public:
  Ref<CustomMovement> customMovement;
  Ref<ElectricalPanel> electricalPanel;
  Ref<UI_CManager> uiManager;
  Sound buttonSound;
  bool canInteract = true;

  void accion_general() override;
  void on_start() override;

private:
  Sequence send_back();
  Sequence rest(float seconds);

  Ref<AudioSource> audioSource;
};

/// A lift panel: the same ride as a call button, by its own rules. The panel that sent the cabin last is stored, and
/// it does not send it again while the collider of its type is on; a ride switches `disableColliders` off for 10 s.
class panel_lift : public Elemento, public LiftEntry {
public:
  enum class PlatformType { Panel1, Panel2 };

  Ref<CustomMovement> customMovement;
  PlatformType platformType = PlatformType::Panel1;
  /// Set and cleared by the scene, as the cabin starts and ends a ride.
  bool isMoving = false;
  Refs<Collider> disableColliders;
  Ref<Collider> object1Collider;
  Ref<Collider> object2Collider;
  bool collidersEnabled = true;
  Sound buttonSound;

  void OnMoveStarted() { isMoving = true; }
  void OnMoveCompleted() { isMoving = false; }

  void accion_general() override;
  void on_start() override;

private:
  Sequence switch_colliders_off();

  Ref<AudioSource> audioSource;
};

/// A volume in the cabin that takes loose things along: one with a body is put at `teleportPoint` and rides on
/// `anchorObject` until it leaves; one without is only put there.
class ObjectTeleporter : public Component {
public:
  Ref<Object> teleportPoint;
  Ref<Object> anchorObject;
  Ref<ElectricalPanel> electricalPanel;

  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
};

/// A volume in the cabin at one stop. Whoever carries the woman can press nothing, so when they step into it with
/// her in their arms, its button is pressed for them.
class CarriedRide : public PlayerTrigger {
public:
  Ref<CallButton> button;
  /// Only while the cabin is here.
  Ref<Object> stop;

  void on_player_enter(Collider& player) override;
};

}  // namespace encerrado
