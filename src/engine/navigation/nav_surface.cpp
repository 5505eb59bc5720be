/*
 * Keeps a Detour mesh of square tiles in step with the world and answers searches on it. An update
 * reads the standing colliders, sorts them and the obstacles into tiles, builds those whose boxes
 * have changed in parallel, and swaps them in one after another. Each swap raises the version,
 * which tells holders of polygon references to look them up again.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/core/parallel.h"
#include "engine/core/search.h"
#include "engine/physics/physics.h"

namespace encerrado::detail {
namespace {

// Tiles and polygons share Detour's 32-bit references: 4096 and 1024 take 12 and 10 bits, which
// leaves the 10 that Detour demands for telling old tiles from new. Doubling either would make
// `init` fail.
constexpr int most_tiles = 4096;
constexpr int most_polygons_a_tile = 1024;
constexpr int search_nodes = 4096;

// Kinematic bodies count as standing, though the mesh only learns of their moves at a refresh.
bool stands_still(const Collider& collider) {
  const Ref<Body> body = collider.body();
  return (!body || body->kinematic()) && !dynamic_cast<const CharacterController*>(&collider);
}

std::vector<NavSource> read_colliders(const NavSettings& settings) {
  std::vector<NavSource> sources;
  for (const Ref<Collider>& collider : find_all<Collider>()) {
    const Layer layer = collider->object().layer();
    if (!(settings.floors | settings.obstacles).contains(layer)) continue;
    if (!collider->enabled() || collider->is_trigger() || !stands_still(*collider)) continue;
    // A layer in both masks counts as floor.
    NavSource& source = sources.emplace_back(NavSource{collider->triangles(), {}, settings.floors.contains(layer)});
    for (const Vec3& point : source.mesh.points) source.bounds.include(point);
  }
  return sources;
}

// Six numbers for each box, sources first and then cuts. `update` compares them with those of the
// last build.
std::vector<float> fingerprint(const NavTile& tile) {
  std::vector<float> numbers;
  const auto add = [&](const Bounds& box) {
    numbers.insert(numbers.end(), {box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z});
  };
  for (const NavSource* source : tile.sources) add(source->bounds);
  for (const Bounds& cut : tile.cuts) add(cut);
  return numbers;
}

std::vector<NavTileData> build_tiles(const std::vector<const NavTile*>& tiles, const NavSettings& settings) {
  std::vector<NavTileData> built(tiles.size());
  // Each job writes only its own element, so no lock is needed, and results keep the order of
  // `tiles`.
  in_parallel(tiles.size(), [&](std::size_t i) { built[i] = build_tile(*tiles[i], settings); });
  return built;
}

}  // namespace

NavSurface::NavSurface(const NavSettings& settings) : settings_{settings} {
  const float side = tile_side(settings);
  // The origin must stay at zero, since `lay_out` divides world coordinates by the side to get the
  // same squares.
  const dtNavMeshParams params{{0, 0, 0}, side, side, most_tiles, most_polygons_a_tile};
  if (dtStatusFailed(mesh_.init(&params)) || dtStatusFailed(query_.init(&mesh_, search_nodes))) throw std::bad_alloc{};
}

/// The tiles that have some floor in them.
std::map<NavSurface::Square, NavTile> NavSurface::lay_out(const std::vector<NavSource>& sources) const {
  const float side = tile_side(settings_);
  const auto for_each_square = [&](Bounds box, float border, const auto& visit) {
    const Bounds& region = settings_.region;
    if (!region.empty()) {
      if (!box.overlaps(region)) return;
      box = {glm::max(box.min, region.min), glm::min(box.max, region.max)};
    }
    // The border brings in neighbours that reach into a tile's margin. With a side of 10 and a
    // border of 1, a box from 10.5 to 18 covers columns 0 and 1; without the border, only 1.
    const glm::ivec3 first{glm::floor((box.min - border) / side)};
    const glm::ivec3 last{glm::floor((box.max + border) / side)};
    for (int column = first.x; column <= last.x; ++column) {
      for (int row = first.z; row <= last.z; ++row) visit(Square{column, row});
    }
  };

  std::map<Square, NavTile> tiles;
  // Floors make the tiles first, without a border. Only when these are complete can sources and
  // cuts be handed out, as they go to existing tiles alone.
  for (const NavSource& source : sources) {
    if (!source.floor) continue;
    for_each_square(source.bounds, 0, [&](Square square) { tiles[square] = {square.first, square.second}; });
  }
  const auto for_each_tile = [&](const Bounds& box, const auto& visit) {
    for_each_square(box, tile_border(settings_), [&](Square square) {
      if (const auto found = tiles.find(square); found != tiles.end()) visit(found->second);
    });
  };
  for (const NavSource& source : sources) {
    // The tiles point into `sources`, which must outlive them and not grow.
    for_each_tile(source.bounds, [&](NavTile& tile) { tile.sources.push_back(&source); });
  }
  for_each_live<NavObstacle>([&](const NavObstacle& obstacle) {
    for_each_tile(obstacle.cut(), [&](NavTile& tile) { tile.cuts.push_back(obstacle.cut()); });
  });
  return tiles;
}

void NavSurface::update() {
  const std::vector<NavSource> sources = read_colliders(settings_);
  const std::map<Square, NavTile> tiles = lay_out(sources);
  // Squares that have lost their floor are emptied and forgotten, so a floor that returns there is
  // built anew.
  std::erase_if(built_from_, [&](const auto& entry) {
    if (tiles.contains(entry.first)) return false;
    replace(entry.first, {});
    return true;
  });

  std::vector<const NavTile*> outdated;
  for (const auto& [square, tile] : tiles) {
    const std::vector<float> now = fingerprint(tile);
    // A new square starts with an empty list, which can't equal that of a tile with a floor in it,
    // so it is built.
    if (std::exchange(built_from_[square], now) != now) outdated.push_back(&tile);
  }
  std::vector<NavTileData> built = build_tiles(outdated, settings_);
  // Detour's mesh is changed here on one thread, after the parallel work is done.
  for (std::size_t i = 0; i < built.size(); ++i) replace({outdated[i]->column, outdated[i]->row}, std::move(built[i]));
}

void NavSurface::replace(const Square& square, NavTileData data) {
  ++version_;
  // Detour refuses a tile where there is one already, so the old one goes first. Without new data
  // the square stays empty.
  if (const dtTileRef old = mesh_.getTileRefAt(square.first, square.second, 0)) mesh_.removeTile(old, nullptr, nullptr);
  if (!data.bytes) return;
  // With `DT_TILE_FREE_DATA` the mesh frees the bytes, but only once it has accepted them. On
  // failure they still belong to `data`, hence the release comes after the check.
  if (dtStatusFailed(mesh_.addTile(data.bytes.get(), data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
    throw std::length_error{"a navigation mesh covers too much ground"};
  }
  std::ignore = data.bytes.release();  // the mesh has it now
}

std::optional<NavSpot> NavSurface::nearest(Vec3 point, float reach) const {
  // Most points are on the floor or just above it, and a small search is much the cheaper.
  for (const float range : {std::min(reach, settings_.radius), reach}) {
    NavSpot spot;
    const Vec3 extents{range};
    query_.findNearestPoly(&point.x, &extents.x, &filter_, &spot.polygon, &spot.point.x);
    // Detour searches a box, whose corners are farther off than `range`: with a range of 1, a
    // point 1 away along both x and z is 1.41 away, and doesn't count.
    if (spot.polygon != 0 && distance(spot.point, point) <= range) return spot;
  }
  return {};
}

NavRoute NavSurface::route(const NavSpot& from, const NavSpot& to) const {
  NavRoute route{.polygons = std::vector<dtPolyRef>(longest_route), .end = to.point};
  int count = 0;
  // One less than `longest_route`, because a corridor with room for that many must be given fewer.
  query_.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter_, route.polygons.data(), &count,
                  longest_route - 1);
  route.polygons.resize(static_cast<std::size_t>(count));
  // A corridor can't be empty, so when the search finds nothing the route is the polygon it starts
  // from.
  if (route.polygons.empty()) route.polygons = {from.polygon};
  route.complete = route.polygons.back() == to.polygon;
  // The search then stops at the polygon it found nearest to the goal, and the route ends at that
  // polygon's closest point.
  if (!route.complete) query_.closestPointOnPoly(route.polygons.back(), &to.point.x, &route.end.x, nullptr);
  return route;
}

std::vector<Vec3> NavSurface::corners(Vec3 from, const NavRoute& route) const {
  // Room for a turn at each edge between polygons, and for both ends.
  std::vector<Vec3> corners(route.polygons.size() + 2);
  int count = 0;
  query_.findStraightPath(&from.x, &route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()),
                          &corners[0].x, nullptr, nullptr, &count, static_cast<int>(corners.size()));
  corners.resize(static_cast<std::size_t>(count));
  return corners;
}

}  // namespace encerrado::detail
