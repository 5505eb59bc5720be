/*
 * Gathers flat triangles into one mesh and draws them together, which keeps their order. A batch
 * ends when the texture changes, when the clip is set or when `paint` finishes. `paint` sets up
 * the material, the sub-mesh and the destination that the other methods use, so drawing is asked
 * for from within its event.
 */
#include "engine/render/overlay.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/material.h"
#include "engine/render/render_target.h"

namespace encerrado {

void Painter::triangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices) {
  // One material draws the whole batch, so what is gathered must be drawn before its texture
  // changes.
  if (texture != material_->texture()) {
    flush();
    material_->set_texture(texture);
  }
  // The corners that two triangles of a quad share are shaded once: a page of letters is mostly quads.
  constexpr std::size_t looked_back = 4;
  for (const Vertex& vertex : vertices) {
    const VertexColor color = vertex.color;
    const std::size_t count = batch_.positions.size();
    std::size_t index = count;
    // The `min` keeps the unsigned subtraction from wrapping while the batch holds fewer than four
    // vertices. A rectangle's six corners become four vertices in an empty batch, with indices 0,
    // 1, 2, 0, 2, 3.
    for (std::size_t earlier = count; earlier > count - std::min(count, looked_back); --earlier) {
      const std::size_t at = earlier - 1;
      if (batch_.positions[at] == Vec3{vertex.position, 0} && batch_.uv[at] == vertex.uv &&
          batch_.colors[at] == color) {
        index = at;
        break;
      }
    }
    batch_.sub_meshes.front().push_back(static_cast<std::uint32_t>(index));
    if (index < count) continue;
    batch_.positions.emplace_back(vertex.position, 0);
    batch_.uv.push_back(vertex.uv);
    batch_.colors.push_back(color);
  }
}

void Painter::rectangle(const std::shared_ptr<Texture>& texture, Box place, Color color, Box uv) {
  if (color.a <= 0) return;
  const Vertex low{place.min, uv.min, color};
  const Vertex high{place.max, uv.max, color};
  const Vertex top_left{{place.min.x, place.max.y}, {uv.min.x, uv.max.y}, color};
  const Vertex bottom_right{{place.max.x, place.min.y}, {uv.max.x, uv.min.y}, color};
  triangles(texture, std::array{low, top_left, high, low, high, bottom_right});
}

void Painter::set_clip(std::optional<Box> clip) {
  // What was asked for earlier still belongs to the old clip.
  flush();
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const glm::ivec2 corner{glm::round(clip->min)};
  // Taken between rounded edges, so that boxes that share an edge neither overlap nor leave a gap:
  // 10.4 to 20.6 starts at 10 and is 11 wide, and the next starts at 21. A box turned inside out
  // becomes empty, as `glScissor` refuses a negative size.
  const glm::ivec2 size = glm::max(glm::ivec2{glm::round(clip->max)} - corner, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
}

void Painter::paint(RenderTarget& destination, const Event<Painter&>& paint) {
  if (!material_) {
    material_ = Material::make("Hidden/Overlay");
    material_->blend = Blend::alpha;
    batch_.sub_meshes.resize(1);
  }
  destination_ = &destination;
  paint(*this);
  // Draws the last batch while `destination_` is still set, and ends a clip that a handler left
  // on.
  set_clip(std::nullopt);
  destination_ = nullptr;
}

void Painter::flush() {
  if (batch_.positions.empty()) return;
  const Vec2 size = destination_->size().vec();
  material_->set_keyword("PLAIN", !material_->texture());
  draw_mesh(batch_, glm::ortho(0.0F, size.x, 0.0F, size.y), *material_, *destination_);
  batch_.clear();
}

}  // namespace encerrado
