/*
 * Builds and edits a mesh's vertex lists and looks after what is derived from them: bounds, the
 * cache and channels lent to a static batch. Bounds are worked out when first asked for and
 * dropped by `changed`, which also invalidates the cache, so whoever edits the lists directly has
 * to call it. Lent channels are absent from the mesh until `whole` or a copy puts them back.
 */
#include "engine/render/mesh.h"

#include <glm/gtc/packing.hpp>

#include "engine/render/lit_set.h"
#include "engine/render/mesh_cache.h"

namespace encerrado {

// Half floats keep colours brighter than 1, at reduced precision: a colour read back may differ
// slightly from the one stored.
VertexColor::VertexColor(const Color& color)
    : halves{glm::packHalf1x16(color.r), glm::packHalf1x16(color.g), glm::packHalf1x16(color.b),
             glm::packHalf1x16(color.a)} {}

VertexColor::operator Color() const {
  return {glm::unpackHalf1x16(halves[0]), glm::unpackHalf1x16(halves[1]), glm::unpackHalf1x16(halves[2]),
          glm::unpackHalf1x16(halves[3])};
}

// Copies nothing, since what is lent refers to the other mesh. It only refills that mesh, and so
// has to run before the channels are copied, or the copy would get them empty.
Mesh::Derived::Derived(const Derived& other) {
  if (other.lent) other.lent->give_back();
}

Mesh::Derived& Mesh::Derived::operator=(const Derived& other) {
  if (&other == this) return *this;
  if (other.lent) other.lent->give_back();
  // What this mesh had lent is the old content's, which the copy replaces.
  lent.reset();
  // Both describe the old content; they are made anew when next needed.
  bounds = {};
  cache.reset();
  return *this;
}

std::shared_ptr<Mesh> Mesh::quad(Vec2 size) {
  const Vec2 half = size / 2.0F;
  auto mesh = std::make_shared<Mesh>();
  // The corners run from lower left through upper left, which makes the normal point along -z: for
  // a size of 2 by 2, the cross product of (0, 2, 0) and (2, 2, 0) is (0, 0, -4).
  mesh->add_quad({Vec3{-half, 0}, Vec3{-half.x, half.y, 0}, Vec3{half, 0}, Vec3{half.x, -half.y, 0}});
  return mesh;
}

void Mesh::add_quad(const std::array<Vec3, 4>& corners, Color color, Vec2 uv_min, Vec2 uv_max) {
  const auto first = static_cast<std::uint32_t>(positions.size());
  positions.insert(positions.end(), corners.begin(), corners.end());
  // Taken from the first three corners, so the fourth is expected in their plane and those three
  // not in one line.
  normals.insert(normals.end(), 4, normalized(cross(corners[1] - corners[0], corners[2] - corners[0])));
  uv.insert(uv.end(), {uv_min, {uv_min.x, uv_max.y}, uv_max, {uv_max.x, uv_min.y}});
  colors.insert(colors.end(), 4, color);
  if (sub_meshes.empty()) sub_meshes.emplace_back();
  // Two triangles share the diagonal from corner 0 to 2. With four vertices already there, the
  // indices are 4, 5, 6 and 4, 6, 7.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) sub_meshes.front().push_back(first + corner);
  changed();
}

void Mesh::clear() {
  // Dropped rather than given back, as the content is going anyway.
  derived.lent.reset();
  positions.clear();
  normals.clear();
  uv.clear();
  colors.clear();
  lightmap_uv.clear();
  uv4.clear();
  skin.clear();
  blend_shapes.clear();
  // The sub-meshes themselves stay, emptied, so their number still matches the materials.
  for (Indices& indices : sub_meshes) indices.clear();
  changed();
}

void Mesh::shrink_to_fit() {
  positions.shrink_to_fit();
  normals.shrink_to_fit();
  uv.shrink_to_fit();
  colors.shrink_to_fit();
  lightmap_uv.shrink_to_fit();
  uv4.shrink_to_fit();
  for (Indices& indices : sub_meshes) indices.shrink_to_fit();
  sub_meshes.shrink_to_fit();
  skin.shrink_to_fit();
}

void Mesh::changed() {
  derived.bounds = {};
  if (derived.cache) derived.cache->invalidate();
}

const Bounds& Mesh::bounds() const {
  // Empty stands for not yet worked out; a mesh without positions stays empty and costs nothing to
  // ask again.
  if (derived.bounds.empty()) {
    for (const Vec3& position : positions) derived.bounds.include(position);
  }
  return derived.bounds;
}

void Mesh::whole() const {
  if (derived.lent) derived.lent->give_back();
}

// The first match wins if a name occurs twice; -1 means none.
int Mesh::blend_shape_index(std::string_view name) const {
  const auto found = std::ranges::find(blend_shapes, name, &BlendShape::name);
  return found == blend_shapes.end() ? -1 : static_cast<int>(found - blend_shapes.begin());
}

}  // namespace encerrado
