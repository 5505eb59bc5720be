#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/layer.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/player/player_trigger.h"

// Small pieces that the scenes combine: volumes that switch, show, hide, destroy or move things, a timed list of
// switches, a cone that sees, and helpers that turn, place, parent or push what they sit on.
namespace encerrado {

class Animator;
class Body;
class CharacterController;
class MeshRenderer;

/// Switches its objects on, off or away after their delays, each time it is switched on.
class TimedObjectActivator : public Component {
public:
  enum class Action { Activate, Deactivate, Destroy, ReloadLevel, Call };

  struct Entry {
    Ref<Object> target;
    Action action = Action::Activate;
    float delay = 0;
  };

  struct Entries {
    std::vector<Entry> entries;
  };

  Entries entries;
  Task activateCoroutine;
  Task deactivateCoroutine;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  Sequence Activate(Entry entry);
  Sequence Deactivate(Entry entry);
  static Sequence ReloadLevel(Entry entry);

private:
  /// The switches, again; the destroys and reloads are the first time's alone.
  void start_switches();
  bool created_ = false;
};

/// Hands its own list to the timed activator beside it when the player or he walks in, and starts its switches.
class TriggerObjectActivator : public Component {
public:
  Ref<TimedObjectActivator> timedObjectActivator;
  /// Kept for the scenes; the tags that count are the player's and his.
  std::string triggerTag = "Jugador";
  bool enableJugadorActions = true;
  bool enablePsicopataActions = true;
  std::vector<TimedObjectActivator::Entry> triggerActions;

  void on_create() override;
  void on_trigger_enter(Collider& other) override;

  void HandleActions(Collider& other, std::string_view tag);
  static std::vector<TimedObjectActivator::Entry> AddEntryToArray(std::vector<TimedObjectActivator::Entry> array,
                                                                  TimedObjectActivator::Entry entry);
};

/// Shows some meshes and hides others when the player walks in.
class TriggerMeshController : public PlayerTrigger {
public:
  struct MeshRendererList {
    Refs<Object> objects;
  };

  std::vector<MeshRendererList> enabledLists;
  std::vector<MeshRendererList> disabledLists;
  bool playerInsideTrigger = false;
  std::vector<Task> ongoingCoroutines;
  float delay = 0.005F;

  void on_player_enter(Collider& player) override;

  static Sequence ToggleMeshRenderer(Ref<Object> object, bool targetVisible, float duration);
};

/// Shows its meshes one after another when the player walks in, so that a room fills in rather than pops.
class SmoothObjectVisibility : public PlayerTrigger {
public:
  std::vector<Refs<MeshRenderer>> enableLists;
  std::vector<Refs<MeshRenderer>> disableLists;
  bool playerInsideTrigger = false;
  /// Seconds between two meshes.
  float smoothingSpeed = 0.1F;

  void AddEnableList(Refs<MeshRenderer> renderers) { enableLists.push_back(std::move(renderers)); }
  void AddDisableList(Refs<MeshRenderer> renderers) { disableLists.push_back(std::move(renderers)); }

  void on_player_enter(Collider& player) override;

  Sequence EnableGridRendering();
  Sequence DisableGridRendering();
  Sequence EnableObjectWithDelay(Refs<MeshRenderer> renderers);
  Sequence DisableObjectWithDelay(Refs<MeshRenderer> renderers);

private:
  Sequence switch_in_turn(Refs<MeshRenderer> renderers, bool on);
};

/// One of a pair of volumes: what walks or falls into one comes out of the other, and is not sent back until it has
/// left there. The player's every step into it is an awkward moment.
class Teleporter : public Component {
public:
  bool teleported = false;
  Ref<Teleporter> destination;

  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
};

/// A cone that looks for what is on its target layers, five times a second, and plays the screamer once it sees it
/// clear of what blocks.
class FieldOfView : public Component {
public:
  static constexpr float check_every = 0.2F;

  float radius = 10;
  /// The whole cone, in degrees.
  float angle = 90;
  Ref<Object> Screamer;
  Ref<Animator> animator;
  Ref<Object> _transform;
  Vec3 _directionToTarget{0};
  float _distanceToTarget = 0;
  LayerMask targetMask;
  LayerMask obstructionMask;
  bool canSeePlayer = false;

  void on_start() override;

  Sequence FOVRoutine();
  void FieldOfViewCheck();
};

/// Switches things on the first run of the game alone; later runs keep the scene as it is made.
class OneTimeActivation : public Component {
public:
  static constexpr std::string_view ActivationKey = "ActivationPerformed";

  Ref<Object> objectToActivate;
  Refs<Object> objectsToDeactivate;

  void on_start() override;
};

/// Calls the scene's event the first time that the player walks in.
class TriggerEvent : public PlayerTrigger {
public:
  Event<> triggerEvent;
  bool isPlayed = false;

  void on_player_enter(Collider& player) override;
};

/// Calls the scene's event the first time that a bucket comes in.
class TriggerWatter : public Component {
public:
  Event<> triggerEvent;
  bool isPlayed = false;

  void on_trigger_enter(Collider& other) override;
};

/// Puts the player back on a point when he falls into it.
class TeleportOnFall : public PlayerTrigger {
public:
  Ref<Object> teleportPoint;
  Ref<CharacterController> characterController;

  void on_player_enter(Collider& player) override;
};

/// Takes its objects away the first time that something of its tag walks in.
class DestroyObjectsOnEnter : public Component {
public:
  std::string playerTag = "Player";
  Refs<Object> objectsToDelete;
  bool hasBeenTriggered = false;

  void on_trigger_enter(Collider& other) override;
};

/// A short-lived thing that breaks on what it hits, unless it has touched an enemy's volume.
class DeleteOnCollision : public Component {
public:
  static constexpr float lifetime = 4;

  bool touchedEnemyTrigger = false;

  void on_start() override;
  void on_trigger_enter(Collider& other) override;
  void on_contact_enter(const Contact& contact) override;
};

/// Switches its objects on or off as the scene starts.
class ToggleObjectsOnStart : public Component {
public:
  Refs<Object> objectsToToggle;
  bool activateOnStart = true;

  void on_start() override;
};

/// One thing on and one off as the scene starts.
class event_start : public Component {
public:
  Ref<Object> myEvent_on;
  Ref<Object> myEvent_off;

  void on_start() override;
};

/// Its object is on exactly while this is enabled.
class FunctionalityController : public Component {
public:
  Ref<Object> objectToControl;

  void on_enable() override;
  void on_disable() override;
};

/// Faces its target at every physics step.
class LookAtTarget : public Component {
public:
  Ref<Object> target;
  bool isActive = true;

  void on_physics_step() override;
};

/// Turns towards its target a share of the way each frame.
class Mirar : public Component {
public:
  Ref<Object> objetivo;
  float suavidad = 0.1F;

  void on_frame() override;
};

/// Takes the place or the heading of its target, when the scene asks.
class Posicionar : public Component {
public:
  Ref<Object> objetivo;
  bool copiarPosicion = true;
  bool copiarRotacion = true;

  void Copiar();
};

/// Hangs its object on a parent at a set place as soon as it is made.
class Guardado : public Component {
public:
  Ref<Object> padre;
  Vec3 posicion_local{0};
  Vec3 rotacion_local{0};

  void on_create() override;
};

/// Turns about its own axes, in degrees a second; one that would stand still turns slowly about its upright.
class AutoRotate : public Component {
public:
  static constexpr float still_upright_speed = 10;

  float XSpeed = 0;
  float YSpeed = 0;
  float ZSpeed = 0;

  void on_start() override;
  void on_frame() override;
};

/// Puts its object at the world's origin as the scene starts.
class MyScript : public Component {
public:
  Ref<Object> myTransform;

  void on_create() override;
  void on_start() override;
};

/// Pushes its body once, away along the world's depth.
class SimplePush : public Component {
public:
  float pushForce = 8;
  Ref<Body> _rb;

  void on_start() override;
};

}  // namespace encerrado
