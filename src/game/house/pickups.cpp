/*
 * Adds to the pick-ups whatever goes beyond being carried. Most overrides call their base first
 * and then put their own effect on top, so taking and dropping stay with Objeto. ObjectSpawner and
 * LlaveRojaControl do their work once, at the start, laying things out and handing one over.
 * CajaDeMadera instead offers separate steps, for placing, holding still and breaking, and leaves
 * their order to the caller.
 */
#include "game/house/pickups.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/audio/sonidos.h"
#include "game/house/padlocks.h"
#include "game/text/manager_idioma.h"
#include "game/text/ui_cmanager.h"

namespace encerrado {

// The blowtorch.

void Soplete::on_create() {
  Carried::on_create();
  rig = get<Body>();
}

// Needs the body that on_create looked up. Being kinematic keeps gravity from moving the torch off
// its place.
void Soplete::on_start() {
  posicion_inicial = position();
  if (rig) rig->set_kinematic(true);
}

// The pages and notes.

Objeto::HandModel Pages::hand_model() const {
  const auto index = static_cast<std::size_t>(tipo);
  // The order must follow Tipo, whose value is the index: Tipo_3 is 2 and gives page3 with
  // "E_Bottela3", while note_1 is 4 and gives note1 with no state name.
  const Refs<Object> models{ObjetosEnMano::page1, ObjetosEnMano::page2, ObjetosEnMano::page3, ObjetosEnMano::page4,
                            ObjetosEnMano::note1, ObjetosEnMano::note2, ObjetosEnMano::note3};
  const bool note = tipo >= Tipo::note_1;
  return {models.at(index), note ? std::string{} : fmt::format("E_Bottela{}", index + 1)};
}

void Pages::accion_secundaria(bool expulsarHaciaAdelante) {
  Objeto::accion_secundaria(expulsarHaciaAdelante);
  // The flag goes up before the wait, so dropping the page again within the delay does not queue a
  // second message.
  if (std::exchange(messageShown, true)) return;
  start(tell_of_the_drop());
}

Sequence Pages::tell_of_the_drop() {
  co_await seconds(messageDelay);
  if (!uiManager) {
    log::warning("UI_CManager не назначен!");
    co_return;
  }
  uiManager->DisplayCustomTextAndImage(translated(messageEnglish, messageEspañol), nullptr, 1);
}

// The helpers that lay and hand out pick-ups.

void ObjectSpawner::on_start() {
  const std::array<std::pair<const Refs<Object>*, const Refs<Object>*>, 6> groups{{
      {&primeraOctava, &primeraOctavaSpawnPoints},
      {&segundaOctava, &segundaOctavaSpawnPoints},
      {&primeraColba, &primeraColbaSpawnPoints},
      {&segundaColba, &segundaColbaSpawnPoints},
      {&terceraColba, &terceraColbaSpawnPoints},
      {&secretKey, &secretKeysPoints},
  }};
  for (const auto& [things, points] : groups) {
    // A group with no point to go to stays where it was laid.
    if (points->empty()) continue;
    // Points are not used up, so two things of a group can land on the same one. A thing may be
    // null, but the picked point is used unchecked, so the entries in the list of points must be
    // set.
    for (const Ref<Object>& thing : *things) {
      if (!thing) continue;
      // Lying as the point lies: a long thing along the shelf that it is put on.
      thing->set_pose(chance().pick(*points)->pose());
      thing->set_active(true);
    }
  }
}

void LlaveRojaControl::on_create() {
  keyRenderer = get<Renderer>();
  keyCollider = get<BoxCollider>();
}

void LlaveRojaControl::on_start() {
  set_enabled(keyRenderer, true);
  set_enabled(keyCollider, true);
  // Goes through the same call as a player's use of the key.
  if (llaveRoja) llaveRoja->accion_general();
}

void Vestimenta::accion_general() {
  Sonidos::play_at(&Sonidos::agarrar_objeto, position(), 1);
  object().set_active(false);
}

// The board.

void Board::accion_general() {
  Objeto::accion_general();
  if (!myObject) return log::warning("Объект myObject не назначен!");
  myObject->set_active(true);
}

void Board::accion_secundaria(bool expulsarHaciaAdelante) {
  Objeto::accion_secundaria(expulsarHaciaAdelante);
  if (!rb) return;
  // Replaces the whole rotation, so the heading that the board had is lost.
  object().set_euler({90, 0, 0});
  if (expulsarHaciaAdelante) rb->add_velocity(object().forward());
}

// The wooden box.

void CajaDeMadera::on_create() {
  Objeto::on_create();
  colider = get<BoxCollider>();
  body = get<Body>();
}

// Without a chest the box counts as shut in: it is neither offered nor taken.
bool CajaDeMadera::chest_open() const {
  return baul && baul->abierto;
}

void CajaDeMadera::accion_general() {
  if (chest_open()) Carried::accion_general();
}

void CajaDeMadera::colocar() {
  colocada = true;
  set_enabled(colider, false);
}

void CajaDeMadera::inmovilizar() {
  if (!body) return;
  body->set_kinematic(true);
  body->set_gravity(false);
}

void CajaDeMadera::trigger(bool on) {
  for (const Ref<Collider>& piece : box_colliders) {
    if (piece) piece->set_trigger(on);
  }
}

// Frees the pieces' own bodies, not the body that inmovilizar holds. Their colliders stay as
// trigger() last left them.
void CajaDeMadera::explotar() {
  for (const Ref<Body>& piece : trozos) {
    if (!piece) continue;
    piece->set_kinematic(false);
    piece->set_gravity(true);
  }
  Sonidos::play_at(&Sonidos::caja_rompiendose, position(), 0.15F);
}

}  // namespace encerrado
