/*
 * Puts the stored skin's materials on the renderer of its own object at start, using skin 0 when
 * none is stored.
 */
#include "game/menu/dorv_target_m.h"

#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"
#include "game/settings/preference_keys.h"

namespace encerrado {

void dorv_target_m::on_start() {
  ChangeMaterial(preferences::get_int(preference_keys::SelectedSkinIndex, 0));
}

void dorv_target_m::ChangeMaterial(int index) {
  if (materials.empty()) return;
  // A negative index becomes huge here and fails the same range test; the warning still prints the
  // number as given.
  const auto skin = static_cast<std::size_t>(index);
  if (skin >= materials.size()) {
    return log::warning("Попытка установить скин с индексом ({}), которого нет в списке. Смена скина проигнорирована.",
                        index);
  }
  const Ref<Renderer> renderer = get<Renderer>();
  if (!renderer || renderer->materials.empty()) return;
  renderer->materials[0] = materials[skin];
  // Eyes are optional: with a single slot, or a shorter eye list, only the first material changes.
  if (renderer->materials.size() > 1 && skin < eyeMaterials.size()) renderer->materials[1] = eyeMaterials[skin];
}

}  // namespace encerrado
