#pragma once

#include <DetourAlloc.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/shape.h"

namespace encerrado::detail {

/// One collider's surface, in the world.
struct NavSource {
  CollisionMesh mesh;
  Bounds bounds;
  bool floor = false;
};

/// A square of a navigation mesh, and all that lies in it or close enough to matter.
struct NavTile {
  int column = 0;
  int row = 0;
  std::vector<const NavSource*> sources;
  std::vector<Bounds> cuts;
};

/// A tile in Detour's format; empty when nothing in it can be walked on.
struct NavTileData {
  std::unique_ptr<unsigned char, decltype(&dtFree)> bytes{nullptr, dtFree};
  int size = 0;
};

inline constexpr unsigned short walkable_flag = 1;

/// The side of a tile, in metres.
float tile_side(const NavSettings& settings);
/// How far beyond its square a tile looks.
float tile_border(const NavSettings& settings);
/// Any thread may call it.
NavTileData build_tile(const NavTile& tile, const NavSettings& settings);

}  // namespace encerrado::detail
