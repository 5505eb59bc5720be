#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace encerrado {

namespace detail {
class MeshCache;
class LentChannels;
}  // namespace detail

/// The bones that move one vertex. The weights add up to 1.
struct SkinWeights {
  std::array<std::uint8_t, 4> bones{};
  std::array<float, 4> weights{1, 0, 0, 0};
};

/// Where each vertex moves when the shape has its full weight of 100.
struct BlendShape {
  std::string name;
  std::vector<Vec3> offsets;
};

/// A vertex's colour as the device reads it: half floats, since a tint may be brighter than white. Half the bytes of a
/// `Color`, for meshes that hold hundreds of thousands of vertices.
struct VertexColor {
  /// 1.0 in each channel.
  std::array<std::uint16_t, 4> halves{0x3C00, 0x3C00, 0x3C00, 0x3C00};

  constexpr VertexColor() = default;
  /// Both ways without a cast, so that a mesh's colours are given and read as `Color`s.
  VertexColor(const Color& color);
  operator Color() const;
  constexpr bool operator==(const VertexColor&) const = default;
};

/// Triangles. The front of a, b, c is the side that cross(b - a, c - a) points to: seen from there they run clockwise.
/// A channel other than `positions` holds one entry for each vertex, or none.
struct Mesh {
  using Indices = std::vector<std::uint32_t>;

  /// For the renderer: what it has worked out from this mesh. A copy starts without, and a mesh that is copied takes
  /// back first what it has lent (which is why this comes before the channels that are copied after it).
  struct Derived {
    Derived() = default;
    Derived(const Derived& other);
    Derived& operator=(const Derived& other);

    Bounds bounds;
    std::shared_ptr<detail::MeshCache> cache;
    /// The channels that a static batch holds in its place (see `sheds_into_batch`).
    std::shared_ptr<detail::LentChannels> lent;
  };
  mutable Derived derived;

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uv;
  /// Multiplies the material's colour.
  std::vector<VertexColor> colors;
  /// For a lightmap that is assigned by hand; baked light lays out its own.
  std::vector<Vec2> lightmap_uv;
  /// For a shader's own use.
  std::vector<Vec2> uv4;
  /// Three indices a triangle; each list is drawn with the renderer's material of the same index.
  std::vector<Indices> sub_meshes;

  std::vector<SkinWeights> skin;
  /// For each bone, from the mesh's space to the bone's.
  std::vector<Mat4> bind_poses;
  std::vector<BlendShape> blend_shapes;

  /// A rectangle about the origin that faces back (-z), and so is seen by a camera that looks forward.
  static std::shared_ptr<Mesh> quad(Vec2 size = Vec2{1});
  /// Adds to the first sub-mesh: bottom left, top left, top right, bottom right.
  void add_quad(const std::array<Vec3, 4>& corners, Color color = colors::white, Vec2 uv_min = Vec2{0},
                Vec2 uv_max = Vec2{1});
  void clear();
  /// Gives back the room that the channels grew into while the mesh was made: a third of its bytes, at times.
  void shrink_to_fit();

  /// To be called after an edit, once the mesh has been measured or drawn.
  void changed();
  const Bounds& bounds() const;
  /// -1 if there is none of that name.
  int blend_shape_index(std::string_view name) const;

  /// Made anew for one scene and kept by its renderer alone, as a room's furniture is. Once a static batch holds it,
  /// its uv, colours and (where they come back to the same step) normals stay only in the batch's copy on the device,
  /// and come back from there when something else is to read them (`whole`): the batch is rebuilt, or the renderer
  /// leaves it. Such a mesh is not edited once it is drawn.
  bool sheds_into_batch = false;
  /// Brings back what a static batch holds for it, if it holds anything.
  void whole() const;
};

}  // namespace encerrado
