/*
 * Looks through the scene's renderers, or at one given object, and reports to the log; NullEX
 * alone changes something, by switching its object on.
 */
#include "game/tools/scene_checks.h"

#include "engine/core/core.h"
#include "engine/render/renderer.h"

namespace encerrado {
namespace {

// Counts gaps, not objects: three materials, one null and one with an unknown shader, on a mesh
// renderer without a mesh make 2 + 1 = 3.
std::ptrdiff_t missing_parts(Renderer& renderer) {
  const MeshRenderer* mesh_renderer = renderer.as_mesh_renderer();
  const auto unusable = [](const std::shared_ptr<Material>& material) {
    return !material || !material->shader || !Shader::find(material->shader->name());
  };
  return std::ranges::count_if(renderer.materials, unusable) + (mesh_renderer && !mesh_renderer->mesh ? 1 : 0);
}

}  // namespace

void SerializedObjectChecker::CheckSerializedObjectErrors() {
  int total = 0;
  for (const Ref<Renderer>& renderer : find_all<Renderer>()) {
    // Writes one line for each gap, so an object with two is named twice and adds 2 to the total.
    for (auto missing = missing_parts(*renderer); missing > 0; --missing, ++total) {
      log::error("Object with missing component found: {}", renderer->object().name());
    }
  }
  if (total == 0) {
    log::info("No issues found with SerializedObjects in the scene.");
  } else {
    log::error("Total problematic objects found: {}", total);
  }
}

void FindObjectWithError::on_start() {
  for (const Ref<MeshRenderer>& renderer : find_all<MeshRenderer>()) {
    if (renderer->mesh && renderer->mesh->uv4.size() != renderer->mesh->positions.size()) {
      log::info("Object with error: {}", renderer->object().name());
    }
  }
}

void NullEX::on_start() {
  if (myObject) {
    myObject->set_active(true);
  } else {
    log::error("myObject is null!");
  }
}

}  // namespace encerrado
