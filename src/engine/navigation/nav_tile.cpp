/*
 * Builds one square of a navigation mesh from collider triangles with Recast and packs it for
 * Detour. TileBuilder runs its stages in a fixed order, each feeding the next: triangles fill
 * voxels_, these become the open space_, and from that come the polygons_ and the finer heights_
 * that pack turns into bytes. All lengths in cells derive from cell_side, so tile_side and
 * tile_border agree with the grid that the builder lays. A failed stage throws, and a tile without
 * polygons yields empty data.
 */
#include "engine/navigation/nav_tile.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace encerrado::detail {
namespace {

// With a radius of 0.3 m a cell is 0.1 m, so a tile is 6.4 m wide and its border 0.6 m.
constexpr int cells_a_side = 64;
/// Coarser cells close doorways.
constexpr int cells_a_radius = 3;
// Erosion also eats inwards from the edge of the grid by cells_a_radius. The border must be wider
// than that, or the loss would reach the tile's own square and part it from its neighbours.
constexpr int border_cells = cells_a_radius + 3;
constexpr float cell_height = 0.05F;
constexpr float smallest_island = 0.5F;  // square metres
constexpr float outline_error = 1.1F;    // cells
constexpr int corners_a_polygon = 6;
constexpr float height_sample_spacing = 0.5F;
constexpr float height_error = 0.08F;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Dividing the radius into whole cells lets erosion, which counts in cells, take off exactly the
// radius.
float cell_side(const NavSettings& settings) {
  return settings.radius / cells_a_radius;
}

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error{"a tile of the navigation mesh could not be built"};
}

/// Takes one tile through Recast's stages.
class TileBuilder {
public:
  // Headroom rounds up and climb rounds down, so neither grants more than the settings do. The
  // 0.01 absorbs float error: a step of 0.3 m over 0.05 m may come out as 5.9999 and must still
  // give 6.
  TileBuilder(const NavTile& tile, const NavSettings& settings)
      : tile_{tile},
        settings_{settings},
        cell_{cell_side(settings)},
        headroom_{static_cast<int>(std::ceil(settings.height / cell_height - 0.01F))},
        climb_{static_cast<int>(settings.step / cell_height + 0.01F)} {}

  NavTileData build() {
    fill_voxels();
    find_walkable_space();
    make_polygons();
    // Detour refuses a mesh without polygons, which would make pack throw for a tile that merely
    // has no floor.
    return polygons_->npolys > 0 ? pack() : NavTileData{};
  }

private:
  Bounds extent() const {
    Bounds all;
    for (const NavSource* source : tile_.sources) all.include(source->bounds);
    const float side = tile_side(settings_);
    const float border = tile_border(settings_);
    // Off the round heights, which is where floors lie and where rounding would go either way.
    const float bottom = (std::floor(all.min.y / cell_height) - 0.9F) * cell_height;
    // With a side of 6.4 m and a border of 0.6 m, column 2 starts at 12.2 m and the box is 7.6 m
    // wide, which is the 76 cells that fill_voxels asks for.
    const Vec3 low{static_cast<float>(tile_.column) * side - border, bottom,
                   static_cast<float>(tile_.row) * side - border};
    return {low, {low.x + side + 2 * border, all.max.y + settings_.height, low.z + side + 2 * border}};
  }

  void fill_voxels() {
    constexpr int width = cells_a_side + 2 * border_cells;
    const Bounds box = extent();
    require(rcCreateHeightfield(&context_, voxels_, width, width, &box.min.x, &box.max.x, cell_, cell_height));
    // The upward part of a unit normal is the cosine of the slope: at a limit of 60 degrees it
    // must be at least 0.5. Taking its absolute value below makes the winding of a triangle
    // irrelevant.
    const float flattest_wall = std::cos(radians(settings_.slope));
    for (const NavSource* source : tile_.sources) {
      const auto& [points, indices] = source->mesh;
      for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = points[indices[i]];
        const Vec3& b = points[indices[i + 1]];
        const Vec3& c = points[indices[i + 2]];
        const bool walkable = source->floor && std::abs(normalized(cross(b - a, c - a)).y) >= flattest_wall;
        // Triangles that can't be walked on go in as well, since they still block the way and
        // limit the headroom. The final 1 lets a walkable surface win where two tops lie within
        // one cell of height.
        require(
            rcRasterizeTriangle(&context_, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, voxels_, 1));
      }
    }
  }

  void find_walkable_space() {
    // This may turn a low obstacle into walkable ground, so it comes before the headroom filter.
    // The other way round, it could bring back spots that the filter had just ruled out.
    rcFilterLowHangingWalkableObstacles(&context_, climb_, voxels_);
    rcFilterWalkableLowHeightSpans(&context_, headroom_, voxels_);
    require(rcBuildCompactHeightfield(&context_, headroom_, climb_, voxels_, *space_));
    // Cuts come before erosion, so that an agent's radius is kept clear around them too. Each
    // reaches one step lower than its box, to catch a floor that lies slightly beneath it.
    for (const Bounds& cut : tile_.cuts) {
      const Vec3 low = cut.min - axis::up * settings_.step;
      rcMarkBoxArea(&context_, &low.x, &cut.max.x, RC_NULL_AREA, *space_);
    }
    require(rcErodeWalkableArea(&context_, cells_a_radius, *space_));
  }

  void make_polygons() {
    // The area becomes a count of cells: with cells of 0.125 m, half a square metre is 32.
    const int smallest_region = static_cast<int>(smallest_island / (cell_ * cell_));
    require(rcBuildLayerRegions(&context_, *space_, border_cells, smallest_region));
    const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    // The zero leaves long edges whole instead of splitting them at a greatest length.
    require(rcBuildContours(&context_, *space_, outline_error, 0, *outlines));
    require(rcBuildPolyMesh(&context_, *outlines, corners_a_polygon, *polygons_));
    require(rcBuildPolyMeshDetail(&context_, *polygons_, *space_, height_sample_spacing, height_error, *heights_));
  }

  NavTileData pack() {
    // Detour's query filter passes over a polygon that has no flag set.
    std::fill_n(polygons_->flags, polygons_->npolys, walkable_flag);
    dtNavMeshCreateParams params{.verts = polygons_->verts,
                                 .vertCount = polygons_->nverts,
                                 .polys = polygons_->polys,
                                 .polyFlags = polygons_->flags,
                                 .polyAreas = polygons_->areas,
                                 .polyCount = polygons_->npolys,
                                 .nvp = polygons_->nvp,
                                 .detailMeshes = heights_->meshes,
                                 .detailVerts = heights_->verts,
                                 .detailVertsCount = heights_->nverts,
                                 .detailTris = heights_->tris,
                                 .detailTriCount = heights_->ntris,
                                 .tileX = tile_.column,
                                 .tileY = tile_.row,
                                 .walkableHeight = settings_.height,
                                 .walkableRadius = settings_.radius,
                                 .walkableClimb = settings_.step,
                                 .cs = cell_,
                                 .ch = cell_height};
    // Recast has already drawn these bounds in by the border, so they are those of the tile's own
    // square and not of extent().
    rcVcopy(params.bmin, polygons_->bmin);
    rcVcopy(params.bmax, polygons_->bmax);
    unsigned char* bytes = nullptr;
    NavTileData data;
    require(dtCreateNavMeshData(&params, &bytes, &data.size));
    // Detour allocated the bytes, so they go to a pointer that releases them with dtFree.
    data.bytes.reset(bytes);
    return data;
  }

  // Both are only referred to, and must outlive the builder.
  const NavTile& tile_;
  const NavSettings& settings_;
  float cell_;
  int headroom_;
  int climb_;
  rcContext context_{false};
  rcHeightfield voxels_;
  Owned<rcCompactHeightfield> space_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

float tile_side(const NavSettings& settings) {
  return cells_a_side * cell_side(settings);
}

float tile_border(const NavSettings& settings) {
  return border_cells * cell_side(settings);
}

NavTileData build_tile(const NavTile& tile, const NavSettings& settings) {
  return TileBuilder{tile, settings}.build();
}

}  // namespace encerrado::detail
