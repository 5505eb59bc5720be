/*
 * Decides which objects the house shows for this run and moves the day counter. The set-up runs
 * once at the start in three steps: a common base, a random draw of places, then the changes for
 * the difficulty, with the later steps overriding the earlier ones. The settings come from
 * EstadoJuego, which must exist by then. The day counter works apart from this and asks
 * KnifeManager whether the knife was taken.
 */
#include "game/flow/estado_escena.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/flow/estado_juego.h"
#include "game/flow/knife_manager.h"

namespace encerrado {
namespace {

using enum EstadoJuego::Dificultad;

constexpr float vent_screamer_chance = 0.45F;

// Dereferences without a check, so an EstadoJuego has to be in place before on_start runs.
const EstadoJuego& run() {
  return *EstadoJuego::estadoJuego;
}

}  // namespace

void EstadoEscena::on_create() {
  estadoEscena = this;
  knifeManager = find<KnifeManager>();
  if (!knifeManager) log::error("KnifeManager не найден в сцене!");
}

void EstadoEscena::on_start() {
  // The order matters. The draws only switch objects on, so the hiding has to come before them,
  // and the last step takes back some of what the first one showed.
  set_up_common();
  draw_placements();
  set_up_difficulty();
}

void EstadoEscena::set_up_common() {
  // A draw shows one copy and leaves the rest as they are, so all the copies in these lists are
  // hidden first.
  for (const auto* list : {&pinzas, &martillos, &tenazas, &codigos, &llavesOxidadas, &crowbar, &random_screamer}) {
    desactivar_objetos(*list);
  }
  set_active({llaveRoja, llaveAzul, cajaDeMadera, electricidad, madera, candadoRojo, candadoAzul, soga, green_key,
              CreakExtream, NewLockPlus1, RealKitcherDoor, TextGhost, NoGhostWIP},
             false);
  set_active({vista, PisoCrujiente, need_woman}, true);
  activar_objetos_aleatoriamente(BadScenes);
  activar_objetos_aleatoriamente(screwdrivers);

  if (run().dificultad == Facil) CambiarMateriales();
  // Ghost leaves before the roll, so dorv_vent stays as the scene has it.
  if (run().dificultad == Ghost) return;
  if (chance().happens(vent_screamer_chance)) {
    // Until the 4 seconds are over these objects stay as they are; then all are hidden and one is
    // shown. When the roll fails they are hidden at once.
    start(ActivateScreamerWithDelay(dorv_vent, 4));
  } else {
    desactivar_objetos(dorv_vent);
  }
}

void EstadoEscena::draw_placements() {
  // Makes one independent pick from each list, in the order given.
  const auto draw = [](const auto&... lists) { (activar_objetos_aleatoriamente(lists), ...); };
  // Facil is left out because its case below draws its own selection, with llavesOxidadas only
  // when the extra locks are on.
  if (run().dificultad != Facil) draw(pinzas, martillos, tenazas, codigos, llavesOxidadas, codes, books);
  switch (run().dificultad) {
    case Extrema: return draw(crowbar, kitcher_key, random_screamer, car_key, gasoline, battery, class_key);
    case Dificil: return draw(crowbar, kitcher_key, random_screamer, car_key, battery, gasoline, class_key);
    case Normal: return draw(kitcher_key, random_screamer, car_key, class_key, gasoline);
    case Ghost: return draw(crowbar, kitcher_key, car_key, gasoline, battery, class_key);
    case Facil:
      draw(tenazas, codigos, codes, books, gasoline, random_screamer, car_key, class_key);
      desactivar_objetos(kitcher_key);
      if (run().bloqueosAdicionales) draw(llavesOxidadas);
  }
}

void EstadoEscena::set_up_difficulty() {
  const EstadoJuego::Dificultad level = run().dificultad;
  set_active({electricidad, candadoRojo, madera, need_car_key, need_gasoline}, true);
  destroy(green_key);
  if (level != Facil || run().bloqueosAdicionales) set_active({llaveAzul, cajaDeMadera, candadoAzul}, true);
  // Extrema, Dificil and Ghost, the same three for which draw_placements places a battery. The two
  // conditions have to stay in step, or a need would appear without its object.
  if (level != Facil && level != Normal) set_active({soga, need_battery}, true);
  if (level == Extrema) set_active(CreakExtream, true);
  if (level == Facil) {
    // Takes back what set_up_common switched on, as the Ghost branch does with vista.
    set_active(PisoCrujiente, false);
    set_active({RealKitcherDoor, nojnizi}, true);
    destroy(red_key);
  } else {
    set_active({llaveRoja, NewLockPlus1}, true);
  }
  if (level == Ghost) {
    set_active(vista, false);
    set_active({TextGhost, NoGhostWIP}, true);
  }
}

void EstadoEscena::activar_objetos_aleatoriamente(const Refs<Object>& list) {
  // An empty list has nothing to pick from, so it is skipped.
  if (!list.empty()) set_active(chance().pick(list), true);
}

// The list is taken by value because the sequence goes on using it after the wait, when the
// caller's argument may be gone.
Sequence EstadoEscena::ActivateScreamerWithDelay(Refs<Object> list, float delay) {
  co_await seconds(delay);
  desactivar_objetos(list);
  activar_objetos_aleatoriamente(list);
}

void EstadoEscena::CambiarMateriales() {
  if (objetosParaCambiarМатериал.empty()) return log::warning("Массив объектов для изменения материалов пуст.");
  for (const Ref<Object>& entry : objetosParaCambiarМатериал) {
    if (!entry) {
      log::warning("Один из объектов в массиве пустой.");
    } else if (const Ref renderer = entry->get<MeshRenderer>()) {
      // Only the first material slot is replaced; a renderer with more keeps the others.
      renderer->materials.at(0) = nuevoMaterial;
    } else {
      log::warning("У объекта {} нет компонента MeshRenderer.", entry->name());
    }
  }
  log::info("Материалы успешно изменены на лёгкой сложности.");
}

void EstadoEscena::SumarHora() {
  // The exchange runs only once the knife is taken, so the jump is used up by the first call after
  // that. With the knife taken on day 1 the counter goes to 5 and then to 6, where SinVidas
  // becomes true. Without it, 1 becomes 2.
  const bool jumps = knifeManager && knifeManager->isKnifePicked && !std::exchange(isLastDaySet, true);
  hora = jumps ? last_day : hora + 1;
}

void EstadoEscena::PlayAnimationAndSetDay() {
  set_active(psicopata, false);
  set_active(animationObject, true);
}

void EstadoEscena::StopAnim() {
  set_enabled(camera_p, true);
  set_active(psicopata, true);
  set_active(animationObject, false);
}

}  // namespace encerrado
