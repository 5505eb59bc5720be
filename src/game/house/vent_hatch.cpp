/*
 * Opens a vent hatch once its bolts are out. A VentBolt worked with the Screwdriver in hand marks
 * itself removed and then slides out and falls; the hatch reads those marks when it is used and
 * either opens or says that it is closed. OpenHatch hands the hatch to physics, and for a short
 * while its knocks are heard and reported to Psicopata. OpenVent reaches the same opening without
 * asking about bolts.
 */
#include "game/house/vent_hatch.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/player/cartera.h"
#include "game/psychopath/psicopata.h"
#include "game/text/manager_idioma.h"
#include "game/text/ui_cmanager.h"

namespace encerrado {

bool VentHatch::AreAllBoltsRemoved() const {
  // A missing bolt counts as removed, and so does an empty list. The mark is set as soon as a bolt
  // is worked, so the hatch can open while the last one is still sliding.
  return std::ranges::all_of(bolts, [](const Ref<VentBolt>& bolt) { return !bolt || bolt->isRemoved; });
}

void VentHatch::on_create() {
  Elemento::on_create();
  rb = get<Body>();
  coll = get<Collider>();
  audioSource = get<AudioSource>();
  // Added if missing, since the methods below use the source without checking it.
  if (!audioSource) audioSource = object().add<AudioSource>();
  audioSource->positional = true;
}

void VentHatch::on_start() {
  noise = find<Psicopata>();
  if (rb) rb->set_kinematic(true);
  if (uiManager) uiManager->ResetUI();
}

void VentHatch::accion_general() {
  // A use within the cooldown is dropped before it can touch the display or play a sound.
  if (!cooldown_.take(interactionCooldown)) return;
  if (uiManager) uiManager->ResetUI();
  if (hasOpened) return;
  if (AreAllBoltsRemoved()) return OpenHatch();
  if (lockedSound) audioSource->play_one_shot(lockedSound);
  if (uiManager) {
    uiManager->DisplayTextAndImage(translated(statusClosedEnglish, statusClosedEspañol), nullptr, 1);
  }
}

// Leaves the question of the bolts to its caller.
void VentHatch::OpenHatch() {
  set_active(box, false);
  set_active(deactivateOnOpen, false);
  hasOpened = true;
  canPlayCollisionSound = true;
  after(noisy_seconds, [this] { canPlayCollisionSound = false; });
  if (rb) {
    // Has to come before the impulse, which a kinematic body would not respond to.
    rb->set_kinematic(false);
    rb->add_impulse({0, force, -distance});
  }
  after(sound_delay, [this] {
    audioSource->volume = 0.3F;
    if (openSound) audioSource->play_one_shot(openSound);
  });
  set_enabled(false);
  after(gone_after, [this] { destroy(object()); });
}

void VentHatch::on_contact_enter(const Contact& /*contact*/) {
  // Knocks count only within noisy_seconds of the opening, and with no collisionSound nothing is
  // reported to Psicopata either.
  if (!canPlayCollisionSound || !collisionSound) return;
  audioSource->volume = 0.07F;
  audioSource->play_one_shot(collisionSound);
  if (noise) noise->nuevo_ruido(object(), false);
}

void VentBolt::on_create() {
  Elemento::on_create();
  rb = get<Body>();
  coll = get<Collider>();
  audioSource = get<AudioSource>();
}

void VentBolt::on_start() {
  if (rb) rb->set_kinematic(true);
}

void VentBolt::accion_general() {
  if (isRemoved || !holding<Screwdriver>()) return;
  // Marked before the slide begins, so a second use cannot start another.
  isRemoved = true;
  set_enabled(coll, false);
  if (removeSound && audioSource) audioSource->play_one_shot(removeSound);
  start(MoveBolt());
}

Sequence VentBolt::MoveBolt() {
  const Vec3 from = position();
  const Vec3 to = from + axis::back * slide;
  for (float elapsed = 0; elapsed < slide_seconds; elapsed += clock::delta()) {
    object().set_position(mix(from, to, std::clamp(elapsed / slide_seconds, 0.0F, 1.0F)));
    co_await next_frame();
  }
  // The loop ends without drawing the final step, so the end position is set here. The collider,
  // off during the slide, comes back for the fall.
  object().set_position(to);
  if (rb) rb->set_kinematic(false);
  set_enabled(coll, true);
  if (rb) rb->add_impulse(axis::down * drop_impulse);
  co_await seconds(gone_after);
  destroy(object());
}

void Screwdriver::accion_secundaria(bool expulsarHaciaAdelante) {
  Objeto::accion_secundaria(expulsarHaciaAdelante);
  if (!ObjectAttached) return;
  // Keeping the world pose leaves the object where it was in space; clearing the reference
  // afterwards makes this happen once per attachment.
  ObjectAttached->set_parent(nullptr, Keep::world_pose);
  log::info("Объект был успешно отвязан.");
  ObjectAttached = {};
}

void OpenVent::accion_general() {
  if (bolt) bolt->OpenHatch();
  for (const Ref<Object>& thing : bolts) destroy(thing);
}

}  // namespace encerrado
