/*
 * Offers the pouring spots while the gasoline is in the hand and keeps which of them are done.
 * `GasolineManager` looks at the hand each frame and sets the collider, action and outline of its
 * places to match; a use of a place sets `isUsed`, and from then on the manager passes it by.
 * Nothing here clears that flag, so pouring is final.
 */
#include "game/house/gasoline_place.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/search.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "game/effects/mesh_outline.h"
#include "game/player/objetos_en_mano.h"
#include "game/text/manager_idioma.h"
#include "game/text/ui_cmanager.h"

namespace encerrado {

void GasolinePlace::on_create() {
  Elemento::on_create();
  outline = get<MeshOutline>();
  EnableOutline(false);
}

void GasolinePlace::EnableInteraction(bool enable) {
  // The flag is checked here as well, so no caller can offer a poured place again.
  const bool offered = enable && !isUsed;
  set_enabled(interactionCollider, offered);
  asignar_accion(offered ? Accion::Agarrar : Accion::SinAccion);
}

// Unlike `EnableInteraction` this does not look at `isUsed`; the caller has to.
void GasolinePlace::EnableOutline(bool enable) {
  set_enabled(outline, enable);
}

void GasolinePlace::accion_general() {
  if (isUsed) {
    if (uiManager) uiManager->DisplayTextAndImage(translated(actionTextEnglish, actionTextEspañol), nullptr, 1);
    log::info("{} уже использовано.", object().name());
    return;
  }
  isUsed = true;
  log::info("{} теперь отмечено как использованное.", object().name());
  if (renderMesh) {
    for (auto& material : renderMesh->materials) {
      if (!material) continue;
      // The copy takes the original's slot in the renderer. Without it, the new alpha would also
      // show on whatever else shares that material.
      material = material->copy();
      material->set_color(material->color().with_alpha(1));
    }
  }
  // Withdrawn at once, without waiting for the manager's next frame.
  set_enabled(interactionCollider, false);
  EnableOutline(false);
  asignar_accion(Accion::SinAccion);
  if (pouring) pouring->play();
  if (audioSource && interactionSound) audioSource->play_one_shot(interactionSound);
}

void GasolineManager::on_create() {
  if (!Instance) Instance = this;
  // A list filled beforehand is kept as it is. The search includes inactive places, so one that is
  // switched on later is known too.
  if (gasolinePlaces.empty()) {
    for (const Ref<GasolinePlace>& place : find_all<GasolinePlace>(Inactive::include)) gasolinePlaces.push_back(place);
    log::info("GasolineManager: Найдено {} объектов GasolinePlace.", gasolinePlaces.size());
  }
}

void GasolineManager::on_start() {
  log::info("Проверка списка gasolinePlaces...");
  if (gasolinePlaces.empty()) {
    log::error("СПИСОК gasolinePlaces ПУСТ! ПРОВЕРЬ, ЧТО ВСЕ ОБЪЕКТЫ ДОБАВЛЕНЫ В ИНСПЕКТОРЕ!");
    return;
  }
  for (std::size_t i = 0; i < gasolinePlaces.size(); ++i) {
    const Ref<GasolinePlace>& place = gasolinePlaces[i];
    if (place) log::info("GasolinePlace [{0}]: {1}, isUsed = {2}", i, place->object().name(), place->isUsed);
  }
}

void GasolineManager::on_frame() {
  if (ObjetosEnMano::shows(ObjetosEnMano::gasoline)) {
    ActivateGasolineMode();
  } else {
    DeactivateGasolineMode();
  }
  if (AreAllGasolinePlacesUsed()) {
    log::info("Все точки бензина использованы.");
    log::info("Все точки бензина использованы! ");
  }
}

void GasolineManager::ActivateGasolineMode() {
  for (const Ref<GasolinePlace>& place : gasolinePlaces) {
    if (!place) continue;
    place->EnableInteraction(!place->isUsed);
    place->EnableOutline(!place->isUsed);
  }
}

void GasolineManager::DeactivateGasolineMode() {
  for (const Ref<GasolinePlace>& place : gasolinePlaces) {
    if (!place) continue;
    place->EnableInteraction(false);
    place->EnableOutline(false);
  }
}

bool GasolineManager::AreAllGasolinePlacesUsed() const {
  // A missing entry counts as poured, so it cannot hold up the rest: two poured places and one
  // missing give true.
  return std::ranges::all_of(gasolinePlaces, [](const Ref<GasolinePlace>& place) { return !place || place->isUsed; });
}

}  // namespace encerrado
