/*
 * Turns presses on the call buttons, the cabin's button and the panels into rides of a
 * `CustomMovement`, and takes loose things along. Each control first decides by its own rules
 * whether to act; a call button and a panel then also place the player in the cabin and hide them
 * from the psychopath. The controls only ask for a ride, and the cabin carries it out by itself.
 * They switch the psychopath's sight off and never back on.
 */
#include "game/house/elevator/lift_controls.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/platform/preferences.h"
#include "game/house/elevator/custom_movement.h"
#include "game/house/need_woman.h"
#include "game/layers.h"
#include "game/player/cartera.h"
#include "game/player/fp_controller.h"
#include "game/psychopath/agitacion.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/text/manager_idioma.h"
#include "game/text/ui_cmanager.h"

namespace encerrado {
namespace {

// A source already on the object is reused and its clip replaced, so a later `play()` needs no
// clip of its own.
Ref<AudioSource> own_source(Component& owner, const Sound& clip) {
  Ref source = owner.get<AudioSource>();
  if (!source) source = owner.object().add<AudioSource>();
  source->clip = clip;
  return source;
}

}  // namespace

void LiftEntry::hide_from_him() const {
  if (Dorv_Vision) {
    Dorv_Vision->set_enabled(false);
    // Cleared by hand, so that a sighting made just before the switch-off does not linger.
    Dorv_Vision->see = false;
  }
  if (sound_agitacion) sound_agitacion->Deactivation();
}

void LiftEntry::step_in() const {
  if (PlayerToMove && elevator_point) PlayerToMove->set_pose(elevator_point->pose());
}

void NeedTubes::show(const Ref<UI_CManager>& display) const {
  if (!display) return;
  display->ResetUI();
  display->DisplayTextAndImage(translated(statusNeedTubesEnglish, statusNeedTubesEspañol));
}

void CallButton::on_start() {
  audioSource = own_source(*this, buttonSound);
}

// The cooldown is taken before the other checks, so a refused press spends it too: after one
// refused for lack of power, another two seconds later does nothing. The refusals all come before
// the ride is asked for, and so leave the player and the psychopath as they were.
void CallButton::accion_general() {
  if (!cooldown_.take(interactionCooldown)) return;
  if (uiManager) uiManager->ResetUI();
  if (!lift_powered(electricalPanel)) return show(uiManager);

  const Object& stop = stop_.first ? *customMovement->target1 : *customMovement->target2;
  if (customMovement->IsAtTarget(stop)) return log::info("{}", stop_.already_there);
  if (customMovement->IsMoving()) return log::info("Лифт в движении. Ждите!");
  if (stop_.first) {
    customMovement->MoveToTarget1();
  } else {
    customMovement->MoveToTarget2();
  }
  step_in();
  hide_from_him();
  audioSource->play();
}

void elevator_button::on_start() {
  audioSource = own_source(*this, buttonSound);
}

void elevator_button::accion_general() {
  if (!canInteract) return;
  if (lift_powered(electricalPanel)) {
    if (const Ref doors = customMovement->doors()) doors->play("doors_elevator");
    start(send_back());
    return;
  }
  if (uiManager) {
    show(uiManager);
    audioSource->play_one_shot(buttonSound);
  }
  // Without power the button rests for three seconds, so the text is not wiped and shown again at
  // every press.
  start(rest(3));
}

Sequence elevator_button::send_back() {
  customMovement->door_open_source()->play();
  canInteract = false;
  co_await seconds(2);
  // Asked only after the wait, because another control may have started a ride in those two
  // seconds; the cabin is then left to it.
  if (!customMovement->IsMoving()) {
    customMovement->TeleportToTarget1();
    // The cabin leaves without whoever pressed: nothing else would give them their legs back.
    set_enabled(customMovement->player, true);
  }
  canInteract = true;
}

Sequence elevator_button::rest(float seconds_off) {
  canInteract = false;
  co_await seconds(seconds_off);
  canInteract = true;
}

void panel_lift::on_start() {
  audioSource = own_source(*this, buttonSound);
  // 0 is also the number of `Panel1`, so at the start that panel counts as the last one used:
  // while its collider is on, it sends nothing until `Panel2` has sent the cabin.
  preferences::set_int("LastPressedPanel", 0);
}

// The order settles what a refused press still does. During a ride it hides the player and sounds,
// but moves nobody; a repeat on the same panel also puts the player in the cabin, and only the
// ride is left out.
void panel_lift::accion_general() {
  hide_from_him();
  audioSource->play();
  if (isMoving) return;
  step_in();

  const int type = static_cast<int>(platformType);
  const Ref<Collider>& own = platformType == PlatformType::Panel1 ? object1Collider : object2Collider;
  if (preferences::get_int("LastPressedPanel", 0) == type && own && own->enabled()) return;
  // One switch-off at a time: with sends at 0 and 6 seconds the colliders come back at 10, and the
  // second starts no count of its own.
  if (collidersEnabled) start(switch_colliders_off());
  if (platformType == PlatformType::Panel2) {
    customMovement->MoveToTarget2();
  } else {
    customMovement->MoveToTarget1();
  }
  preferences::set_int("LastPressedPanel", type);
}

Sequence panel_lift::switch_colliders_off() {
  for (const Ref<Collider>& collider : disableColliders) set_enabled(collider, false);
  collidersEnabled = false;
  co_await seconds(10);
  for (const Ref<Collider>& collider : disableColliders) set_enabled(collider, true);
  collidersEnabled = true;
}

void ObjectTeleporter::on_trigger_enter(Collider& other) {
  if (other.is_trigger()) return;  // another volume, such as the player's sense of being watched, is nothing to carry
  const std::string& name = other.object().name();
  if (!lift_powered(electricalPanel)) {
    return log::info("Телепорт заблокирован: не все колбы установлены. Объект {} проигнорирован.", name);
  }
  // Either the tag or the layer is enough; only a thing with neither is turned away.
  if (!other.object().has_tag(tag::Object) && other.object().layer() != layer::Elemento) {
    return log::warning("Object {} does not have the correct tag or layer.", name);
  }
  if (const Ref body = other.body()) {
    log::info("Object {} with a Rigidbody is teleported and attached to the anchor.", name);
    body->object().set_position(teleportPoint->position());
    other.object().set_parent(anchorObject);
  } else {
    log::info("Object {} is missing Rigidbody. Only teleporting.", name);
    other.object().set_position(teleportPoint->position());
  }
}

void ObjectTeleporter::on_trigger_exit(Collider& other) {
  // The anchor is tested first, since a missing one would equal the missing parent of a thing that
  // hangs on nothing. Things under another parent are left alone.
  if (!anchorObject || other.object().parent() != anchorObject) return;
  log::info("Object {} exited trigger. Detaching from anchor.", other.object().name());
  other.object().set_parent(nullptr);
}

void CarriedRide::on_player_enter(Collider& /*player*/) {
  if (!button || !holding<Woman>() || need_woman::abierto) return;
  if (stop && !button->customMovement->IsAtTarget(*stop)) return;
  // Goes through the button's own action, so power, cooldown and the cabin's state count here as
  // for a press by hand.
  button->accion_general();
}

}  // namespace encerrado
