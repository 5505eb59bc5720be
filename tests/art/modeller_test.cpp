/*
 * Builds shapes with the modeller and checks the meshes by geometry rather than by stored data.
 * Each shape is measured by its signed volume, once as it is and once mirrored, so that a hole, a
 * flipped face or a wrong size shows in one number. A last test checks how finishes are sorted
 * into materials, vertex tints and a part without shadow.
 */
#include <gtest/gtest.h>

#include "art/modelling/model.h"

namespace encerrado::art {
namespace {

/// Positive only if the surface is closed and faces outwards; a hole shows because the shape is far from the origin.
float enclosed_volume(const Mesh& mesh) {
  float volume = 0;
  for (const Mesh::Indices& indices : mesh.sub_meshes) {
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const Vec3 a = mesh.positions[indices[i]];
      const Vec3 area = cross(mesh.positions[indices[i + 1]] - a, mesh.positions[indices[i + 2]] - a);
      EXPECT_GE(dot(area, mesh.normals[indices[i]]), 0);
      // Adds the signed volume of the tetrahedron from the origin to this triangle: for {1, 0, 0},
      // {0, 1, 0}, {0, 0, 1} the cross product is {1, 1, 1} and the share 1/6. Faces turned away
      // from the origin add and the others subtract, which leaves the inside.
      volume += dot(a, area) / 6;
    }
  }
  return volume;
}

Path square_at(float y) {
  return {{0, y, 0}, {1, y, 0}, {1, y, 1}, {0, y, 1}};
}

TEST(Modeller, ShapesAreClosedAndFaceOutwardsEvenWhenReflected) {
  // The volumes are worked out by hand: the faceted cone has four sides, so its base is a square
  // of area 2, and with a height of 3 it holds 2.
  const struct {
    const char* name;
    Design design;
    float volume;
  } cases[] = {
      {"box", [](Modeller m) { m.box({1, 0, 0}, {1, 2, 3}); }, 6},
      {"bevelled box", [](Modeller m) { m.box({1, 0, 0}, {1, 2, 3}, 0.1F); }, 5.885F},
      {"upright beam", [](Modeller m) { m.beam({0, 0, 0}, {0, 2, 0}, {1, 0.5F}); }, 1},
      {"concave outline", [](Modeller m) { m.extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1); }, 3},
      {"cylinder", [](Modeller m) { m.cylinder(1, 1, 64); }, pi},
      {"faceted cone", [](Modeller m) { m.lathe({{0, 0}, {1, 0}, {0, 3}}, 4); }, 2},
      {"rod pointing down", [](Modeller m) { m.rod({0, 1, 0}, {0, 0, 0}, 1, 64); }, pi},
      {"ring", [](Modeller m) { m.ring(1, 0.5F, 64, 64); }, pi * pi / 2},
      {"ball", [](Modeller m) { m.ball({0, 0, 0}, 1, 64); }, pi * 4 / 3},
      {"cushion", [](Modeller m) { m.cushion({0, 0, 0}, {2, 2, 2}); }, 7.85F},
      {"loft upwards", [](Modeller m) { m.loft({square_at(0), square_at(2)}); }, 2},
      {"loft downwards", [](Modeller m) { m.loft({square_at(2), square_at(0)}); }, 2},
  };
  for (const auto& shape : cases) {
    for (const float side : {1.0F, -1.0F}) {
      SCOPED_TRACE(shape.name);
      // A scale of -1 turns the winding round; unless the modeller turns it back, the volume comes
      // out negative.
      const Model made = modelled([&](Modeller m) { shape.design(m.at({5, 6, 7}, {20, 30, 0}).scaled({side, 1, 1})); });
      // One percent leaves room for facets: a circle of 64 sides loses about 0.16 percent of its
      // area.
      EXPECT_NEAR(enclosed_volume(*made.body.mesh), shape.volume, shape.volume * 0.01F);
    }
  }
}

TEST(Modeller, TintsShareAMaterialAndWhatGlowsIsKeptApart) {
  const Model made = modelled([](Modeller m) {
    for (const Finish& finish : {finish::walnut, finish::brass, finish::pine, finish::glow}) {
      m.with(finish).box(Vec3{0}, Vec3{1});
    }
  });
  EXPECT_EQ(made.body.materials, (Materials{finish::wood.material(), finish::steel.material()}));
  // Pine is the last finish to go into the body, as the glowing box after it goes to the
  // shadowless part.
  EXPECT_EQ(made.body.mesh->colors.back(), VertexColor{finish::pine.tint});
  EXPECT_EQ(made.shadowless.materials, Materials{finish::glow.material()});
}

}  // namespace
}  // namespace encerrado::art
