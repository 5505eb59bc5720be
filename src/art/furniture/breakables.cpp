/*
 * Builds a water heater, a wall mirror and a dart from turned profiles, tubes and flat faces. The
 * mirror is split so that its pieces can be placed apart from the frame: mirror_frame draws the
 * border and a dark backing, mirror_shard draws one piece about its own middle, and
 * mirror_shard_at says where that middle lies. Both shard functions cut mirror_glass into the same
 * grid, so they must go on dividing it alike or the pieces stop meeting.
 */
#include "art/furniture/breakables.h"

#include "art/furniture/parts.h"

namespace encerrado::art {
namespace {

constexpr Vec2 mirror_glass{0.56F, 0.72F};
constexpr int shard_columns = 2;

}  // namespace

void water_heater(Modeller m) {
  const Modeller copper = m.with(finish::copper.shaded(0.75F));
  for (const float y : {0.3F, 1.25F}) m.with(finish::iron).block({-0.28F, y, 0}, {0.28F, y + 0.05F, 0.12F});
  copper.at({0, 0.2F, 0.3F})
      .lathe({{0, 0}, {0.22F, 0.04F}, {0.25F, 0.15F}, {0.25F, 1.2F}, {0.2F, 1.32F}, {0, 1.36F}}, 10);
  m.with(finish::rust).tube({{0, 1.56F, 0.3F}, {0, 1.85F, 0.3F}, {0, 1.85F, 0}}, 0.03F, 6);
  m.with(finish::rust).tube({{-0.12F, 0.2F, 0.3F}, {-0.12F, 0.05F, 0.3F}, {-0.12F, 0.05F, 0}}, 0.025F, 6);
  m.with(finish::brass.shaded(0.7F)).tube({{0.18F, 0.55F, 0.3F}, heater_valve}, 0.022F, 6);
  m.with(finish::paint.tinted(0xA02018)).at(heater_valve + Vec3{0, 0.04F, -0.04F}).cylinder(0.045F, 0.015F, 8);
  m.with(finish::porcelain).at({0, 1.0F, 0.555F}).panel({0.12F, 0.12F});
  m.solid({-0.28F, 0.2F, 0}, {0.28F, 1.6F, 0.58F});
}

void mirror_frame(Modeller m) {
  frame(m.with(finish::brass.shaded(0.6F)), mirror_glass + Vec2{0.12F}, 0.06F, 0.04F);
  m.with(finish::rust.shaded(0.4F)).at({0, 0, 0.004F}).panel(mirror_glass);
}

// Pieces are counted along each row and then upwards. With 6 pieces in 2 columns the cells are
// 0.28 by 0.24, so piece 3 is in column 1, row 1, at x = 1.5 * 0.28 - 0.28 = 0.14 and y = 0.
Vec3 mirror_shard_at(int piece) {
  // The division drops any remainder, so mirror_shards has to be a multiple of shard_columns.
  const int rows = mirror_shards / shard_columns;
  const Vec2 cell = mirror_glass / Vec2{shard_columns, rows};
  const int column = piece % shard_columns;
  const int row = piece / shard_columns;
  return {(static_cast<float>(column) + 0.5F) * cell.x - mirror_glass.x / 2,
          (static_cast<float>(row) + 0.5F) * cell.y - mirror_glass.y / 2, 0.012F};
}

void mirror_shard(Modeller m, int piece) {
  const int rows = mirror_shards / shard_columns;
  const Vec2 cell = mirror_glass / Vec2{shard_columns, rows};
  // Each piece is its cell, a little skewed, so that the cracks between them wander.
  const float skew = (piece % 3 == 0 ? 0.02F : -0.015F);
  m.with(finish::glass.tinted(0xD8E4EC))
      .face({{-cell.x / 2 + skew, -cell.y / 2, 0},
             {cell.x / 2, -cell.y / 2 + skew, 0},
             {cell.x / 2 - skew, cell.y / 2, 0},
             {-cell.x / 2, cell.y / 2 - skew, 0}});
  m.solid({-cell.x / 2, -cell.y / 2, -0.006F}, {cell.x / 2, cell.y / 2, 0.006F});
}

void dart(Modeller m) {
  m.with(finish::steel).lathe({{0, 0.14F}, {0.0025F, 0.1F}, {0.0025F, 0.03F}}, 5);
  m.with(finish::wood.tinted(0xC8B070)).lathe({{0.0035F, 0.03F}, {0.0035F, 0.1F}}, 5);
  m.with(finish::cloth.tinted(0xB03020)).lathe({{0, 0}, {0.012F, 0.01F}, {0.006F, 0.035F}}, 6);
}

}  // namespace encerrado::art
