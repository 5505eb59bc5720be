// A modeller's places and finishes, and how its points become a mesh. The shapes are in shapes.cpp.

#include "art/modelling/modeller.h"

#include <utility>

#include "art/modelling/model.h"

namespace encerrado::art {
namespace {

// The bend between two steps of a skin, in degrees, above which the surface gets an edge instead
// of smooth shading.
constexpr float crease_angle = 48;

/// The directions in which a texture's x and y run over a flat face.
std::pair<Vec3, Vec3> texture_axes(const Path& corners, Vec3 normal, bool grained) {
  // `up` must not be parallel to the normal, or the cross product below vanishes. Floors and
  // ceilings, within about 18 degrees of level, therefore use forward.
  Vec3 up = std::abs(normal.y) > 0.95F ? axis::forward : axis::up;
  if (grained) {
    up = Vec3{0};
    // The longest edge gives the direction of the grain. The edge from the last corner back to the
    // first is not looked at, which costs nothing on a rectangle, where the opposite side is as
    // long.
    for (std::size_t i = 1; i < corners.size(); ++i) {
      if (const Vec3 edge = corners[i] - corners[i - 1]; length(edge) > length(up)) up = edge;
    }
  }
  const Vec3 right = normalized(cross(normal, up));
  return {right, cross(right, normal)};
}

float length_of(const Path& path) {
  float total = 0;
  for (std::size_t i = 1; i < path.size(); ++i) total += distance(path[i - 1], path[i]);
  return total;
}

}  // namespace

Modeller Modeller::at(Vec3 position, Vec3 euler) const {
  return at(Pose{position, from_euler(euler)});
}

Modeller Modeller::at(const Pose& pose) const {
  Modeller moved = *this;
  // The new pose is applied inside the present one, so earlier turns and scales act on it:
  // `scaled({2, 1, 1}).at({1, 0, 0})` lands at x = 2.
  moved.matrix_ = matrix_ * compose(pose.position, pose.rotation);
  return moved;
}

Modeller Modeller::scaled(Vec3 factors) const {
  Modeller stretched = *this;
  stretched.matrix_ = matrix_ * compose(Vec3{0}, no_rotation, factors);
  return stretched;
}

Modeller Modeller::with(const Finish& finish) const {
  Modeller other = *this;
  other.finish_ = finish;
  return other;
}

std::array<Modeller, 4> Modeller::corners(float x, float z) const {
  // The scale comes first so that it reflects the offset too: with side -1 and x = 0.5 the place
  // is x = -0.5, and its +x points outwards.
  const auto corner = [&](float side, float end) { return scaled({side, 1, end}).at({x, 0, z}); };
  return {corner(1, 1), corner(-1, 1), corner(1, -1), corner(-1, -1)};
}

std::vector<Modeller> Modeller::around(int count) const {
  std::vector<Modeller> all;
  for (int i = 0; i < count; ++i) all.push_back(turned(360.0F * static_cast<float>(i) / static_cast<float>(count)));
  return all;
}

Pose Modeller::pose() const {
  // The columns of the matrix are its x, y and z axes and its origin. Only the directions of y and
  // z are used, so scale is dropped, and so is a reflection in x, which no rotation can express.
  return {Vec3{matrix_[3]}, look_rotation(Vec3{matrix_[2]}, Vec3{matrix_[1]})};
}

Random Modeller::random() const {
  // The seed is the place within the model to the nearest centimetre: (0.5, 0, 0.2) gives 50 *
  // 1000003 + 20 = 50000170. Turning or tinting does not change it, so two modellers at the same
  // place draw the same numbers.
  const glm::i64vec3 centimetres{glm::round(Vec3{matrix_[3]} * 100.0F)};
  return Random{static_cast<std::uint64_t>(centimetres.x * 1000003 + centimetres.y * 10007 + centimetres.z)};
}

bool Modeller::reflected() const {
  // Negative when an odd number of axes is mirrored. Two mirrored axes make a half turn, which
  // keeps the winding.
  return glm::determinant(glm::mat3{matrix_}) < 0;
}

void Modeller::solid(Vec3 from, Vec3 to) const {
  Path corners;
  // Each bit of `i` picks `to` over `from` on one axis: 5 gives (to.x, from.y, to.z).
  for (int i = 0; i < 8; ++i) corners.push_back(glm::mix(from, to, glm::bvec3{i & 1, i & 2, i & 4}));
  solid(std::move(corners));
}

void Modeller::solid(Path corners) const {
  for (Vec3& corner : corners) corner = placed(corner);
  model_->solids.push_back(std::move(corners));
}

void Modeller::lamp(const Lamp& lamp) const {
  // Only the pose comes from this modeller. `lamp.through` is kept as given, since it is already
  // in the model's space.
  model_->lamps.push_back({pose(), lamp});
}

void Modeller::spot(std::string_view name, Vec3 position) const {
  model_->spots.push_back({std::string{name}, at(position).pose()});
}

void Modeller::panel(Vec2 size, Vec2 uv_min, Vec2 uv_max) const {
  const Vec3 normal = normalized(Vec3{matrix_[2]});
  std::vector<Vertex> vertices;
  for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
    // Seen from +z, +x is on the left, so u = 0 lies at +x. A panel of size (2, 1) starts at (1,
    // -0.5), its lower left corner.
    const Vec3 point{(0.5F - corner.x) * size.x, (corner.y - 0.5F) * size.y, 0};
    vertices.push_back({placed(point), normal, glm::mix(uv_min, uv_max, corner)});
  }
  emit(vertices, {0, 1, 2, 0, 2, 3});
}

void Modeller::flat(Path corners, std::vector<std::uint32_t> triangles) const {
  for (Vec3& corner : corners) corner = placed(corner);
  // The sum of the cross products points along the normal even if some triangles have no area. If
  // it is all but zero there is no normal to find, and the face is left out.
  Vec3 area{0};
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const Vec3 first = corners[triangles[i]];
    area += cross(corners[triangles[i + 1]] - first, corners[triangles[i + 2]] - first);
  }
  if (length(area) < 1e-9F) return;

  // Placing the corners in a reflected space has turned their winding round, so the sum points
  // inwards and is negated here. `emit` swaps the indices to match.
  const Vec3 normal = glm::normalize(reflected() ? -area : area);
  const auto [right, up] = texture_axes(corners, normal, finish_.look == Finish::Look::grained);
  std::vector<Vertex> vertices;
  vertices.reserve(corners.size());
  for (const Vec3& corner : corners) {
    // Texture coordinates come from the position in the model, so neighbouring faces in one plane
    // continue each other's pattern. With `metres` = 2, a corner 3 along `right` gets u = 1.5.
    // `metres` has to be above 0 here.
    vertices.push_back({corner, normal, Vec2{dot(corner, right), dot(corner, up)} / finish_.metres});
  }
  emit(vertices, triangles);
}

void Modeller::skin(std::vector<Path> rows, bool creased) const {
  // Placed first, so that lengths and bends below are measured in the model, after any scaling.
  for (Path& row : rows) {
    for (Vec3& point : row) point = placed(point);
  }
  std::vector<Path> band;
  float start = 0;
  float run = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    band.push_back(rows[i]);
    if (i == 0) continue;
    const Vec3 step = rows[i][0] - rows[i - 1][0];
    run += length(step);
    // Only the first point of each row is used to judge the bend. A cylinder of radius 0.18 and
    // height 0.04 bends by 90 degrees twice, giving three bands that start at 0, 0.18 and 0.22
    // along the texture.
    if (i + 1 == rows.size() || (creased && angle_between(step, rows[i + 1][0] - rows[i][0]) > crease_angle)) {
      smooth_band(band, std::exchange(start, run));
      // The row at the bend also begins the next band. Each band makes its own vertices there,
      // with their own normals, and that is what shows as an edge.
      band = {rows[i]};
    }
  }
}

void Modeller::smooth_band(const std::vector<Path>& rows, float start) const {
  const auto columns = static_cast<std::uint32_t>(rows[0].size());
  float width = 0;
  // The longest row sets the width for all of them, so columns of the texture stay in line and
  // draw together where the surface narrows.
  for (const Path& row : rows) width = std::max(width, length_of(row));

  std::vector<Vertex> vertices;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) start += distance(rows[i - 1][0], rows[i][0]);
    for (std::uint32_t j = 0; j < columns; ++j) {
      const Vec2 share = Vec2{j, i} / Vec2{columns - 1, rows.size() - 1};
      // A picture has `metres` 0 and is spread once over the whole band instead.
      const Vec2 uv = finish_.metres > 0 ? Vec2{share.x * width, start} / finish_.metres : share;
      vertices.push_back({.position = rows[i][j], .uv = uv});
    }
  }

  std::vector<std::uint32_t> triangles;
  const auto add_triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 area = cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    // Where a row shrinks to a point, one triangle of each quad has no area and is dropped.
    if (length(area) > 1e-9F) triangles.insert(triangles.end(), {a, b, c});
  };
  for (std::uint32_t a = 0; a + columns < vertices.size(); ++a) {
    // The last point of a row has no neighbour to its right. With 9 columns, 8 is skipped, or its
    // quad would reach into the next row.
    if ((a + 1) % columns == 0) continue;
    const std::array quad{a, a + columns, a + columns + 1, a + 1};
    add_triangle(quad[0], quad[1], quad[2]);
    add_triangle(quad[0], quad[2], quad[3]);
    // The cross product of the diagonals gives a normal even when one side of the quad has shrunk
    // to a point. It is normalised, so large quads weigh no more than small ones.
    const Vec3 area = cross(vertices[quad[2]].position - vertices[a].position,
                            vertices[quad[3]].position - vertices[quad[1]].position);
    if (length(area) < 1e-9F) continue;
    for (const std::uint32_t corner : quad) vertices[corner].normal += glm::normalize(area);
  }

  for (std::size_t first = 0; first < vertices.size(); first += columns) {
    Vertex& last = vertices[first + columns - 1];
    // A closed row has two vertices at its seam, needed for their different texture coordinates.
    // Both get the sum of their normals, so that no edge shows.
    const bool closed = distance(vertices[first].position, last.position) < 1e-5F;
    if (closed) vertices[first].normal = last.normal = vertices[first].normal + last.normal;
  }
  const float outwards = reflected() ? -1 : 1;
  for (Vertex& vertex : vertices) vertex.normal = normalized(vertex.normal) * outwards;
  emit(vertices, triangles);
}

void Modeller::emit(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& triangles) const {
  Model::Part& part = finish_.casts_shadow() ? model_->body : model_->shadowless;
  Mesh& mesh = *part.mesh;
  const std::shared_ptr<Material> material = finish_.material();
  // Materials and sub-meshes grow together, so one index serves both. Tints go into the vertex
  // colours, which lets finishes of one texture and look share a slot.
  const std::size_t slot = std::ranges::find(part.materials, material) - part.materials.begin();
  if (slot == part.materials.size()) {
    part.materials.push_back(material);
    mesh.sub_meshes.emplace_back();
  }

  // All sub-meshes index the same vertex arrays, so new indices are shifted past the vertices
  // already there.
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  for (const Vertex& vertex : vertices) {
    mesh.positions.push_back(vertex.position);
    mesh.normals.push_back(vertex.normal);
    mesh.uv.push_back(vertex.uv);
    mesh.colors.push_back(finish_.tint);
  }
  // In a reflected space the last two corners of each triangle change places, (0, 2, 1) for (0, 1,
  // 2), to keep its front outside.
  const std::size_t second = reflected() ? 2 : 1;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    for (const std::size_t corner : {i, i + second, i + 3 - second}) {
      mesh.sub_meshes[slot].push_back(base + triangles[corner]);
    }
  }
}

}  // namespace encerrado::art
