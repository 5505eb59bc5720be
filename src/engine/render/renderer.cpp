/*
 * Tracks when a renderer was last in view and gives it private copies of shared materials on
 * request. The mesh renderer adds its bounds and the shape to draw, both taken from its object's
 * place.
 */
#include "engine/render/renderer.h"

#include "engine/core/clock.h"

namespace encerrado {

bool Renderer::seen_lately() const {
  // The starting value of -2 keeps a new renderer unseen even in frame 0, as 0 - (-2) is 2.
  return clock::frame() - seen_in_frame_ <= 1;
}

void Renderer::mark_seen() {
  seen_in_frame_ = clock::frame();
}

Material& Renderer::own_material(std::size_t slot) {
  std::shared_ptr<Material>& material = materials.at(slot);
  if (!material) throw std::logic_error{object().path() + " has no material to copy"};
  std::erase_if(copies_, [](const auto& copy) { return copy.expired(); });
  // A slot that already holds one of this renderer's copies is left alone, so repeated calls
  // return the same material. The list holds weak pointers and so keeps no replaced copy alive.
  if (std::ranges::none_of(copies_, [&](const auto& copy) { return copy.lock() == material; })) {
    material = material->copy();
    copies_.emplace_back(material);
  }
  return *material;
}

const Materials& Renderer::own_materials() {
  for (std::size_t slot = 0; slot < materials.size(); ++slot) {
    // Empty slots are skipped because `own_material` throws on them.
    if (materials[slot]) own_material(slot);
  }
  return materials;
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, Materials materials) : mesh{std::move(mesh)} {
  this->materials = std::move(materials);
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : MeshRenderer{std::move(mesh), Materials{std::move(material)}} {}

Bounds MeshRenderer::bounds() const {
  return mesh && !mesh->positions.empty() ? mesh->bounds().transformed(object().matrix()) : Bounds{};
}

Renderer::Shape MeshRenderer::shape(const Pose& /*eye*/) {
  return {mesh.get(), object().drawn_matrix()};
}

void set_static(Object& root, bool is_static) {
  for (const auto& renderer : root.get_all_in_children<MeshRenderer>(Inactive::include)) {
    renderer->is_static = is_static;
  }
}

}  // namespace encerrado
