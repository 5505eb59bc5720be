/*
 * Finds the outline of meshes as the eye sees them and builds a quad for each edge on it.
 * on_enable gathers the renderers; shape() works out a mesh's edges on first use, keeps them until
 * the next on_enable, and picks the outline anew on each call. The returned shape points at
 * lines_, which the next call refills.
 */
#include "game/effects/mesh_outline.h"

#include <map>

namespace encerrado {

MeshOutline::MeshOutline() {
  materials = {Material::make("Unlit/Color")};
  materials.front()->two_sided = true;
}

void MeshOutline::on_enable() {
  parts_.clear();
  for (const auto& renderer : object().get_all_in_children<MeshRenderer>()) {
    if (renderer->mesh) parts_.push_back({renderer, {}});
  }
}

std::vector<MeshOutline::Edge> MeshOutline::edges_of(const Mesh& mesh) {
  // By place and not by index: a mesh repeats its vertices along every crease.
  using Place = std::array<int, 3>;
  const auto place_of = [](Vec3 point) {
    // Rounds to steps of 0.0001, so 0.5 and 0.50001 both become 5000 and count as one place.
    const glm::ivec3 rounded{glm::round(point * 1e4F)};
    return Place{rounded.x, rounded.y, rounded.z};
  };
  std::map<std::pair<Place, Place>, std::size_t> known;
  std::vector<Edge> edges;
  for (const Mesh::Indices& indices : mesh.sub_meshes) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const std::array corners{mesh.positions[indices[i]], mesh.positions[indices[i + 1]],
                               mesh.positions[indices[i + 2]]};
      for (std::size_t k = 0; k < 3; ++k) {
        const Vec3 from = corners[k];
        const Vec3 to = corners[(k + 1) % 3];
        // Sorting the two ends gives an edge the same key whichever way a triangle runs along it.
        const auto [entry, fresh] = known.try_emplace(std::minmax({place_of(from), place_of(to)}), edges.size());
        if (fresh) edges.push_back({from, to, {}});
        edges[entry->second].faces.push_back(cross(corners[1] - corners[0], corners[2] - corners[0]));
      }
    }
  }
  return edges;
}

Bounds MeshOutline::bounds() const {
  Bounds all;
  for (const Part& part : parts_) {
    if (part.renderer) all.include(part.renderer->bounds());
  }
  return all;
}

Renderer::Shape MeshOutline::shape(const Pose& eye) {
  lines_.clear();
  for (Part& part : parts_) {
    if (!part.renderer || !part.renderer->mesh) continue;
    if (part.edges.empty()) part.edges = edges_of(*part.renderer->mesh);
    const Mat4 to_world = part.renderer->object().drawn_matrix();
    // Bringing the eye into the mesh's space spares transforming every normal for the test.
    const Vec3 local_eye = transform_point(inverse(to_world), eye.position);
    for (const Edge& edge : part.edges) {
      const auto seen =
          std::ranges::count_if(edge.faces, [&](Vec3 face) { return dot(face, local_eye - edge.from) > 0; });
      // One face towards the eye means a visible rim or a fold between front and back. Two mean an
      // edge inside the visible surface, none an edge on the far side.
      if (seen == 1) add_line(transform_point(to_world, edge.from), transform_point(to_world, edge.to), eye.position);
    }
  }
  return {&lines_};
}

void MeshOutline::add_line(Vec3 from, Vec3 to, Vec3 eye) {
  // Drawn a little towards the eye, which does not move it on the screen but lifts it clear of a floor that it lies on.
  constexpr float pull = 0.03F;
  from = lerp(from, eye, pull);
  to = lerp(to, eye, pull);
  const Vec3 along = normalized(to - from);
  const Vec3 aside = normalized(cross(along, from - eye));
  const float near = distance(from, eye) * width / 2;
  const float far = distance(to, eye) * width / 2;
  // Both ends reach half a width too far, so that lines meeting at a corner leave no notch.
  lines_.add_quad({from - (along + aside) * near, from - (along - aside) * near, to + (along + aside) * far,
                   to + (along - aside) * far},
                  color);
}

}  // namespace encerrado
