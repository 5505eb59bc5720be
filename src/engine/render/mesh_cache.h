#pragma once

#include <optional>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/occlusion.h"

namespace encerrado::detail {

/// A run of a geometry's indices.
struct IndexRange {
  std::size_t first = 0;
  std::size_t count = 0;
};

/// What the renderer works out from a mesh, each thing when first asked for.
class MeshCache {
public:
  static MeshCache& of(const Mesh& mesh);
  explicit MeshCache(const Mesh& mesh) : mesh_{mesh} {}

  void invalidate();

  const Geometry& geometry();
  /// Past the last sub-mesh, the whole mesh.
  IndexRange range(std::size_t sub_mesh) const;
  const std::vector<Triangle>& occluders();
  /// Of the shape alone, to a tenth of a millimetre.
  std::uint64_t fingerprint();

private:
  const Mesh& mesh_;
  Geometry geometry_;
  bool geometry_stale_ = true;
  /// Hashes of the bytes last uploaded: a pose changes the vertices alone.
  std::size_t uploaded_vertices_ = 0;
  std::size_t uploaded_indices_ = 0;
  std::optional<std::vector<Triangle>> occluders_;
  std::optional<std::uint64_t> fingerprint_;
};

}  // namespace encerrado::detail
