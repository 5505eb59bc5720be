/*
 * Gathers stitches into a single skinned mesh. `sew` joins rows of them into a surface and works
 * out the normals, while `attach` takes over a finished model and lets the caller bind it to
 * bones. Both append vertices through `add` and then refer to them by index, so existing vertices
 * must keep their places.
 */
#include "art/psychopath/tailor.h"

namespace encerrado::art::psychopath {
namespace {

Vec3 normal_at(const Tailor::Rows& rows, std::size_t row, std::size_t column) {
  const auto& ring = rows[row];
  const std::size_t last = ring.size() - 1;
  // A ring is closed when its ends coincide. Both ends then use the neighbours across the seam,
  // columns 25 and 1 in a ring of 27, and so get the same normal and show no edge.
  const bool closed = distance(ring.front().position, ring.back().position) < 0.001F;
  const bool on_seam = closed && (column == 0 || column == last);
  const std::size_t before = on_seam ? last - 1 : std::max<std::size_t>(column, 1) - 1;
  const std::size_t after = on_seam ? 1 : std::min(column + 1, last);
  const Vec3 along = ring[after].position - ring[before].position;
  const Vec3 up = rows[std::min(row + 1, rows.size() - 1)][column].position -
                  rows[std::max<std::size_t>(row, 1) - 1][column].position;
  const Vec3 normal = normalized(cross(normalized(along), normalized(up)));
  // A row drawn together to a point has no direction along it, so it faces down if it is the first
  // and up otherwise.
  if (normal != Vec3{0}) return normal;
  return row == 0 ? axis::down : axis::up;
}

}  // namespace

SkinWeights bound_to(Bone bone, Bone other, float share) {
  return {{bone, other}, {1 - share, share, 0, 0}};
}

Tailor::Tailor() {
  // `attach` writes to the first sub mesh without resizing, and `add` relies on the order of these
  // two shapes.
  mesh_->sub_meshes.resize(1);
  mesh_->blend_shapes = {{"Jaw", {}}, {"Scary", {}}};
}

void Tailor::add(const Stitch& stitch, Vec3 normal, Color color) {
  mesh_->positions.push_back(stitch.position);
  mesh_->normals.push_back(normal);
  mesh_->uv.push_back(stitch.uv);
  mesh_->colors.push_back(color);
  mesh_->skin.push_back(stitch.skin);
  mesh_->blend_shapes[0].offsets.push_back(stitch.jaw);
  mesh_->blend_shapes[1].offsets.push_back(stitch.scary);
}

// All rows need the same number of stitches and must go from bottom to top, or the surface faces
// inwards.
void Tailor::sew(const Rows& rows, Slot slot) {
  const auto index = static_cast<std::size_t>(slot);
  mesh_->sub_meshes.resize(std::max(mesh_->sub_meshes.size(), index + 1));
  Mesh::Indices& triangles = mesh_->sub_meshes[index];
  const auto width = static_cast<std::uint32_t>(rows.front().size());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < width; ++column) {
      const auto here = static_cast<std::uint32_t>(mesh_->positions.size());
      add(rows[row][column], normal_at(rows, row, column), colors::white);
      if (row == 0 || column == 0) continue;
      const std::uint32_t left = here - 1;
      // The previous row was added just before this one. With a width of 27, vertex 30 of a new
      // mesh has 29 to its left and 3 below.
      const std::uint32_t below = here - width;
      // The diagonals are mirrored about the middle, as the figure is.
      if (column <= width / 2) {
        triangles.insert(triangles.end(), {below - 1, below, left, below, here, left});
      } else {
        triangles.insert(triangles.end(), {below - 1, below, here, below - 1, here, left});
      }
    }
  }
}

void Tailor::attach(const Design& design, const Patch& patch, const std::function<void(Stitch&)>& fit) {
  const Model model = modelled(design);
  const Mesh& part = *model.body.mesh;
  const Bounds box = model.bounds();
  const auto first = static_cast<std::uint32_t>(mesh_->positions.size());
  for (std::size_t i = 0; i < part.positions.size(); ++i) {
    // The place within the bounding box picks the spot on the patch, so a design needs some extent
    // along each axis. Across the patch z counts for 0.8 and x for 0.2.
    const Vec3 share = (part.positions[i] - box.min) / box.size();
    Stitch stitch{part.positions[i], patch.uv({lerp(share.z, share.x, 0.2F), share.y})};
    // Runs before the stitch is stored, so `fit` can still change its position, skin and offsets.
    if (fit) fit(stitch);
    add(stitch, part.normals[i], part.colors[i]);
  }
  for (const Mesh::Indices& triangles : part.sub_meshes) {
    // The part's indices start at 0, so they move up by the number of vertices that were there
    // before. All its sub meshes end up in the first slot.
    for (const std::uint32_t corner : triangles) mesh_->sub_meshes[0].push_back(first + corner);
  }
}

}  // namespace encerrado::art::psychopath
