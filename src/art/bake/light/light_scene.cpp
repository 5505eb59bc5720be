/*
 * Copies a set's static renderers and baked lights into world-space pieces and sources, and can
 * sum up their values in one number. Capture goes from renderer to piece to faces, and one Albedos
 * serves all pieces so that a texture is averaged once. A piece's positions must be filled before
 * its faces are added, as the faces look their corners up there.
 */
#include "art/bake/light/light_scene.h"

#include <map>

#include "engine/render/fingerprint.h"
#include "engine/render/geometry.h"
#include "engine/render/light_bake.h"

namespace encerrado::art {
namespace {

Vec3 linear(Color color) {
  return color.rgb() * color.rgb();
}

/// Whether it is shown whenever the set's root is.
bool switched_on(const Component& component, const Object& root) {
  // The component has to be on the root or beneath it, since the walk ends only there. The root's
  // own state is not looked at.
  for (const Object* object = &component.object(); object != &root; object = object->parent().get()) {
    if (!object->active_self()) return false;
  }
  return component.enabled();
}

class Albedos {
public:
  /// Its colour as it is seen and not squared, which bounces more light than is true and suits dark rooms. It is
  /// coarse, so that retouching a texture seldom calls for a new bake.
  Vec3 of(const Material& material, Color tint) {
    const auto texture = material.texture();
    const auto [entry, fresh] = averages_.try_emplace(texture.get(), 1);
    // Without a texture the entry stays at the white it was made with. An average of 0.4 becomes 6
    // / 16 = 0.375.
    if (fresh && texture) entry->second = glm::round(texture->read().average().rgb() * 16.0F) / 16.0F;
    // No channel gives back more than 0.7 of its light, so repeated bounces die away.
    return glm::min(entry->second * (material.color() * tint).rgb(), 0.7F);
  }

private:
  std::map<const Texture*, Vec3> averages_;
};

void add_faces(Piece& piece, const MeshRenderer& renderer, std::uint32_t sub_mesh, bool casts, Albedos& albedos) {
  const Mesh& mesh = *renderer.mesh;
  const Material* material = sub_mesh < renderer.materials.size() ? renderer.materials[sub_mesh].get() : nullptr;
  const bool lit = material && material->shader && !material->shader->name().starts_with("Unlit");
  // A mirroring matrix reverses the winding of the corners, and the sign turns the normal back to
  // the front.
  const float facing = detail::mirrors(renderer.object().matrix()) ? -1 : 1;
  const Mesh::Indices& indices = mesh.sub_meshes[sub_mesh];
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Face face{.corners = {indices[i], indices[i + 1], indices[i + 2]}, .sub_mesh = sub_mesh, .lit = lit};
    const auto [a, b, c] = piece.corners_of(face);
    const Vec3 doubled_area = cross(b - a, c - a) * facing;
    face.area = length(doubled_area) / 2;
    // Slivers are dropped before the division by their area, so a face's index here need not match
    // its triangle's in the mesh.
    if (face.area < 1e-10F) continue;
    face.normal = doubled_area / (2 * face.area);
    face.blocks_light = casts && lit && material->blend == Blend::opaque;
    if (face.blocks_light) {
      face.albedo =
          albedos.of(*material, mesh.colors.empty() ? colors::white : static_cast<Color>(mesh.colors[indices[i]]));
      face.two_sided = material->two_sided;
    }
    piece.faces.push_back(face);
  }
}

Piece piece_of(const MeshRenderer& renderer, const BakedLighting& set, Albedos& albedos) {
  const Mesh& mesh = *renderer.mesh;
  mesh.whole();  // its colours are read
  const Mat4& to_world = renderer.object().matrix();
  // The inverse transpose keeps normals square to stretched surfaces: a stretch of 2 along x turns
  // (1, 1, 0) into (0.5, 1, 0) before it is normalized.
  const glm::mat3 turn = glm::transpose(inverse(glm::mat3{to_world}));
  Piece piece{.key = detail::placement_key(renderer),
              .sub_mesh_count = mesh.sub_meshes.size(),
              .texels_per_metre = set.texels_per_metre * renderer.lightmap_detail};
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    piece.positions.push_back(transform_point(to_world, mesh.positions[i]));
    // A zero normal marks a vertex without one, and the layout then uses the face's.
    piece.normals.push_back(i < mesh.normals.size() ? normalized(turn * mesh.normals[i]) : Vec3{0});
  }
  // A renderer that casts no shadow or is switched off still gets its faces, but they stop no
  // rays.
  const bool casts = renderer.casts_shadow && switched_on(renderer, set.object());
  for (std::uint32_t i = 0; i < mesh.sub_meshes.size(); ++i) add_faces(piece, renderer, i, casts, albedos);
  return piece;
}

Source source_of(const Light& light) {
  Vec4 beyond{0};
  if (light.through) {
    const Quat turned = light.object().rotation();
    const Vec3 normal = turned * (light.through->rotation * axis::forward);
    // The offset makes points of the plane give 0. With the normal (0, 0, 1) through z = 3 it is
    // -3, and a point at z = 5 gives 2, on the lit side.
    beyond = Vec4{normal, -dot(normal, light.position() + turned * light.through->position)};
  }
  return {.directional = light.kind == Light::Kind::directional,
          .position = light.position(),
          .direction = light.object().forward(),
          .power = linear(light.color) * light.intensity,
          .range = light.range,
          .softness = light.softness,
          .cone = light.cone(),
          .beyond = beyond};
}

}  // namespace

LightScene LightScene::capture(const BakedLighting& set) {
  LightScene scene{.sky = linear(set.sky), .fill = linear(set.fill)};
  Albedos albedos;
  for (const MeshRenderer* renderer : detail::static_renderers_of(set)) {
    scene.pieces.push_back(piece_of(*renderer, set, albedos));
  }
  // Inactive lights are listed too and then judged by switched_on, so an inactive root does not by
  // itself leave them out.
  for (const auto& light : set.object().get_all_in_children<Light>(Inactive::include)) {
    const bool member = light->object().get_in_parents<BakedLighting>() == &set;
    if (member && light->baked() && switched_on(*light, set.object())) scene.sources.push_back(source_of(*light));
  }
  return scene;
}

std::uint64_t LightScene::fingerprint() const {
  detail::Fingerprint sum;
  sum.add(sky);
  sum.add(fill);
  for (const Piece& piece : pieces) {
    sum.add(piece.key);
    sum.add(piece.texels_per_metre);
    for (const Vec3& normal : piece.normals) sum.add(normal);
    for (const Face& face : piece.faces) {
      sum.add(face.albedo);
      sum.add(Vec3{face.lit, face.blocks_light, face.two_sided});
    }
  }
  for (const Source& source : sources) {
    sum.add(Vec4{source.position, source.range});
    sum.add(Vec4{source.direction, source.softness});
    sum.add(Vec4{source.power, source.directional});
    sum.add(source.cone.outer_cosine);
    sum.add(source.beyond);
  }
  return sum.value();
}

}  // namespace encerrado::art
