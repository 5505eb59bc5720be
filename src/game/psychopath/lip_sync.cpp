/*
 * Drives blend shapes towards random weights while the owner speaks and lets them sink back to
 * zero afterwards. The start checks the setup through missing() and turns shape names into mesh
 * indices; the frame update then works on that list alone. A failed check leaves the list empty,
 * so later frames do nothing. The subclasses decide what counts as speech.
 */
#include "game/psychopath/lip_sync.h"

#include "engine/audio/audio_source.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/psychopath/voz.h"

namespace encerrado {

void LipSync::on_start() {
  std::string_view fault = missing();
  if (fault.empty() && !renderersToAnimate.front()->mesh) fault = "у основного рендерера нет меша.";
  if (!fault.empty()) return log::error("{}: {}", class_name(typeid(*this)), fault);

  for (const ConfiguracionBlendShape& range : configuraciones) {
    const int index = renderersToAnimate.front()->mesh->blend_shape_index(range.nombre);
    if (index < 0) {
      log::warning("Блендшейп с именем '{}' не найден на меше.", range.nombre);
    } else {
      shapes_.push_back({range, index});
    }
  }
}

void LipSync::on_frame() {
  // The list is tested first because speaking() dereferences what missing() has checked.
  const bool talking = !shapes_.empty() && speaking();
  for (MovingShape& shape : shapes_) {
    if (!talking && shape.weight <= 0) continue;
    if (talking) shape.timer -= clock::delta();
    if (talking && shape.timer <= 0) {
      shape.target = chance().range(shape.range.valorMinimo, shape.range.valorMaximo);
      shape.timer = chance().range(intervaloCambioMin, intervaloCambioMax);
    }
    // At the default 250 a second, a 0.02 s frame moves a shape by up to 5. A target 60 away is
    // therefore replaced after 0.15 s at the latest, before it is reached.
    shape.weight = move_towards(shape.weight, talking ? shape.target : 0, velocidadAnimacion * clock::delta());
    for (const Ref<SkinnedMeshRenderer>& renderer : renderersToAnimate) {
      if (renderer) renderer->set_blend_shape_weight(shape.index, shape.weight);
    }
  }
}

std::string_view ImitacionHabla::missing() const {
  if (renderersToAnimate.empty() || !voz) return "не назначены рендереры или голос.";
  return voz->fuente ? "" : "у объекта голоса нет источника звука в поле 'fuente'.";
}

bool ImitacionHabla::speaking() const {
  return voz->isPlayingAudio && voz->fuente && voz->fuente->playing();
}

std::string_view AnimacionPorAudio::missing() const {
  return renderersToAnimate.empty() || !audioSource ? "не назначены рендереры или источник звука." : "";
}

bool AnimacionPorAudio::speaking() const {
  return audioSource->playing();
}

}  // namespace encerrado
