#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/render/gpu_object.h"
#include "engine/render/mesh.h"

namespace encerrado::detail {

/// A mesh's vertex as shaders get it; vertex.glsl names the attributes.
struct GpuVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Vec2 lightmap_uv;
  Vec4 color;
  Vec2 uv4;
  /// Baked light that multiplies the lightmap's, on the same scale.
  std::array<std::uint8_t, 4> light{128, 128, 128, 255};

  static GpuVertex of(const Mesh& mesh, std::size_t index);
};

/// Whether the transform turns triangles inside out.
inline bool mirrors(const Mat4& transform) {
  return glm::determinant(glm::mat3{transform}) < 0;
}

/// Vertices and indices in the graphics context.
class Geometry {
public:
  bool uploaded() const { return static_cast<bool>(array_); }
  void set_vertices(std::span<const GpuVertex> vertices);
  void set_indices(std::span<const std::uint32_t> indices);
  void draw(std::size_t first_index, std::size_t index_count) const;

private:
  void bind();

  GpuObject array_;
  GpuObject vertices_;
  GpuObject indices_;
};

}  // namespace encerrado::detail
