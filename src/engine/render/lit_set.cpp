#include "engine/render/lit_set.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <unordered_map>

#include "engine/render/environment.h"

namespace encerrado::detail {
namespace {

/// Smaller cells cull more closely, and take longer to go through.
constexpr float cell_size = 3;

GpuVertex placed_vertex(const Mesh& mesh, const BakedVertex& baked, const Mat4& to_world, const glm::mat3& turn) {
  GpuVertex vertex = GpuVertex::of(mesh, baked.source);
  vertex.position = transform_point(to_world, vertex.position);
  vertex.set_normal(turn * vertex.unpacked_normal());
  vertex.lightmap_uv = baked.lightmap_uv;
  std::ranges::copy(baked.light, vertex.light.begin());
  return vertex;
}

/// `vertices` are the shape's own, which begin at `first_vertex` in the set's.
void add_chunks(StaticShape& shape, std::size_t sub_mesh, const Mesh::Indices& indices, std::uint32_t first_vertex,
                const std::vector<GpuVertex>& vertices) {
  const bool mirrored = mirrors(shape.to_world);
  std::map<std::array<int, 3>, Chunk> cells;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    std::array corners{indices[i], indices[i + 1], indices[i + 2]};
    if (mirrored) std::swap(corners[1], corners[2]);
    const Triangle triangle{vertices[corners[0]].position, vertices[corners[1]].position,
                            vertices[corners[2]].position};
    for (std::uint32_t& corner : corners) corner += first_vertex;
    const glm::ivec3 cell{((triangle[0] + triangle[1] + triangle[2]) / 3.0F - shape.bounds.min) / cell_size};
    Chunk& chunk = cells[{cell.x, cell.y, cell.z}];
    chunk.sub_mesh = sub_mesh;
    chunk.indices.insert(chunk.indices.end(), corners.begin(), corners.end());
    for (const Vec3& corner : triangle) chunk.bounds.include(corner);
    if (worth_occluding(triangle)) chunk.occluders.push_back(triangle);
  }
  // They are kept for the set's life: the room that they grew into goes back.
  for (auto& [cell, chunk] : cells) {
    chunk.indices.shrink_to_fit();
    chunk.occluders.shrink_to_fit();
    shape.chunks.push_back(std::move(chunk));
  }
}

bool fits(const BakedPiece& piece, const Mesh& mesh) {
  return std::ranges::all_of(piece.vertices, [&](const BakedVertex& v) { return v.source < mesh.positions.size(); });
}

}  // namespace

LentChannels::LentChannels(Mesh& mesh, std::shared_ptr<const Geometry> batch, std::uint32_t first,
                           std::vector<std::uint16_t> sources, std::vector<Kept> kept, bool normals)
    : mesh_{mesh},
      batch_{std::move(batch)},
      first_{first},
      sources_{std::move(sources)},
      kept_{std::move(kept)},
      normals_{normals} {}

void LentChannels::give_back() {
  // The mesh lets go of this at once, so that what it reads below comes from a mesh that lends nothing.
  const std::shared_ptr<LentChannels> self = std::move(mesh_.derived.lent);
  const std::size_t count = mesh_.positions.size();
  mesh_.uv.resize(count);
  mesh_.colors.resize(count);
  if (normals_) mesh_.normals.resize(count);
  const std::vector<GpuVertex> vertices = batch_->vertices(first_, sources_.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const GpuVertex& vertex = vertices[i];
    mesh_.uv[sources_[i]] = vertex.uv;
    mesh_.colors[sources_[i]].halves = vertex.color;
    if (normals_) mesh_.normals[sources_[i]] = vertex.unpacked_normal();
  }
  for (const Kept& kept : kept_) {
    mesh_.uv[kept.index] = kept.uv;
    mesh_.colors[kept.index] = kept.color;
    if (normals_) mesh_.normals[kept.index] = kept.normal;
  }
}

bool StaticShape::describes(const MeshRenderer& renderer) const {
  const Object& object = renderer.object();
  return renderer.is_static && renderer.mesh.get() == mesh &&
         (object.pose_version() == pose_version || object.matrix() == to_world);
}

LitSet::LitSet(const BakedLighting& lighting, const LightBake& bake, std::shared_ptr<Texture> lightmap)
    : probes{bake.probes} {
  std::unordered_map<std::uint64_t, const BakedPiece*> pieces;
  for (const BakedPiece& piece : bake.pieces) pieces.emplace(piece.key, &piece);
  std::vector<std::pair<MeshRenderer*, const BakedPiece*>> placed;
  std::size_t vertex_count = 0;
  for (MeshRenderer* renderer : static_renderers_of(lighting)) {
    const auto found = pieces.find(placement_key(*renderer));
    if (found == pieces.end() || !fits(*found->second, *renderer->mesh)) continue;
    placed.emplace_back(renderer, found->second);
    vertex_count += found->second->vertices.size();
  }
  // The vertices go to the device a renderer at a time: held whole here as well, a house's would be megabytes more
  // at the moment of its loading.
  geometry.reserve_vertices(vertex_count);
  auto& lightmaps = environment().lightmaps;
  std::uint32_t first_vertex = 0;
  for (const auto& [renderer, piece] : placed) {
    add(*renderer, *piece, first_vertex);
    first_vertex += static_cast<std::uint32_t>(piece->vertices.size());
    renderer->lightmap_index = static_cast<int>(lightmaps.size());
  }
  lightmaps.push_back(std::move(lightmap));
  // Only now, since the same mesh may be drawn by more than one of the set's renderers.
  for (Lending& lending : lendings_) {
    Mesh& mesh = *lending.mesh;
    if (mesh.derived.lent) continue;
    mesh.derived.lent = std::make_shared<LentChannels>(
        mesh, shared_geometry_, lending.first, std::move(lending.sources), std::move(lending.kept), lending.normals);
    std::vector<Vec2>{}.swap(mesh.uv);
    std::vector<VertexColor>{}.swap(mesh.colors);
    if (lending.normals) std::vector<Vec3>{}.swap(mesh.normals);
  }
  lendings_ = {};
}

LitSet::~LitSet() {
  for (const Ref<MeshRenderer>& renderer : members_) {
    if (renderer) renderer->batched = nullptr;
  }
}

void LitSet::add(MeshRenderer& renderer, const BakedPiece& piece, std::uint32_t first_vertex) {
  renderer.mesh->whole();
  const Object& object = renderer.object();
  StaticShape& shape = shapes_.emplace_back(this, renderer.mesh.get(), object.matrix(), object.pose_version());
  const glm::mat3 turn = glm::transpose(inverse(glm::mat3{shape.to_world}));
  std::vector<GpuVertex> vertices;
  vertices.reserve(piece.vertices.size());
  for (const BakedVertex& baked : piece.vertices) {
    shape.bounds.include(vertices.emplace_back(placed_vertex(*shape.mesh, baked, shape.to_world, turn)).position);
  }
  for (std::size_t i = 0; i < piece.sub_meshes.size(); ++i) {
    add_chunks(shape, i, piece.sub_meshes[i], first_vertex, vertices);
  }
  shape.chunks.shrink_to_fit();
  geometry.write_vertices(first_vertex, vertices);
  renderer.batched = &shape;
  members_.emplace_back(renderer);
  if (renderer.mesh->sheds_into_batch) plan_lending(*renderer.mesh, shape, piece, first_vertex, vertices);
}

void LitSet::plan_lending(Mesh& mesh, const StaticShape& shape, const BakedPiece& piece, std::uint32_t first_vertex,
                          const std::vector<GpuVertex>& vertices) {
  const std::size_t count = mesh.positions.size();
  if (count == 0 || count > std::numeric_limits<std::uint16_t>::max() + std::size_t{1} || mesh.uv.size() != count ||
      mesh.colors.size() != count) {
    return;
  }
  // Its normals come back from the batch's only if they are drawn from there as they were from the mesh: in the same
  // space, and to the same step.
  bool normals = mesh.normals.size() == count && glm::mat3{shape.to_world} == glm::mat3{1};
  // What the batch does not hold as the mesh had it is kept here: vertices that the light's layout left out with a
  // triangle of no area, and normals that would come back a step off.
  std::vector<bool> keep(count, true);
  Lending lending{.mesh = &mesh, .first = first_vertex};
  lending.sources.reserve(piece.vertices.size());
  for (std::size_t i = 0; i < piece.vertices.size(); ++i) {
    const std::uint32_t source = piece.vertices[i].source;
    lending.sources.push_back(static_cast<std::uint16_t>(source));
    GpuVertex own;
    own.set_normal(normals ? mesh.normals[source] : Vec3{0});
    GpuVertex returned;
    returned.set_normal(normals ? vertices[i].unpacked_normal() : Vec3{0});
    keep[source] = keep[source] && own.normal != returned.normal;
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    if (keep[i]) lending.kept.push_back({i, normals ? mesh.normals[i] : Vec3{0}, mesh.uv[i], mesh.colors[i]});
  }
  lending.normals = normals;
  lendings_.push_back(std::move(lending));
}

}  // namespace encerrado::detail
