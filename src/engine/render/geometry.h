#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu_object.h"
#include "engine/render/mesh.h"

namespace encerrado::detail {

/// A mesh's vertex as shaders get it; vertex.glsl names the attributes. Everything but the position and the texture
/// coordinates is packed, into normalized integers or half floats: 44 bytes a vertex, where floats throughout would
/// take 64.
struct GpuVertex {
  Vec3 position;
  /// A direction in signed 16-bit steps; the fourth is padding.
  std::array<std::int16_t, 4> normal{};
  Vec2 uv;
  /// In [0, 1], in 16-bit steps, as the light baker lays them out.
  std::array<std::uint16_t, 2> lightmap_uv{};
  /// The mesh's colour in half floats, since a tint may be brighter than white.
  std::array<std::uint16_t, 4> color{};
  /// Baked light that multiplies the lightmap's, on the same scale.
  std::array<std::uint8_t, 4> light{128, 128, 128, 255};

  /// Mesh channels that the shaders never read (`uv4`) are left out.
  static GpuVertex of(const Mesh& mesh, std::size_t index);
  void set_normal(Vec3 normal);
  Vec3 unpacked_normal() const;
  void set_lightmap_uv(Vec2 uv);
};
static_assert(sizeof(GpuVertex) == 44);

/// Whether the transform turns triangles inside out.
inline bool mirrors(const Mat4& transform) {
  return glm::determinant(glm::mat3{transform}) < 0;
}

/// Vertices and indices in the graphics context.
class Geometry {
public:
  bool uploaded() const { return static_cast<bool>(array_); }
  /// All of them at once: room for them, then them.
  void set_vertices(std::span<const GpuVertex> vertices);
  /// Room on the device for `count` vertices, in place of what it held, to be written a run at a time.
  void reserve_vertices(std::size_t count);
  void write_vertices(std::size_t first, std::span<const GpuVertex> vertices);
  void set_indices(std::span<const std::uint32_t> indices);
  /// What was written, from the device: for the rare reader of data that is kept nowhere else.
  std::vector<GpuVertex> vertices(std::size_t first, std::size_t count) const;
  void draw(std::size_t first_index, std::size_t index_count) const;

private:
  void bind();

  GpuObject array_;
  GpuObject vertices_;
  GpuObject indices_;
};

}  // namespace encerrado::detail
