#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "art/modelling/finish.h"
#include "engine/core/chance.h"
#include "engine/core/math.h"

namespace encerrado::art {

struct Model;

using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

/// A source of light in a model.
struct Lamp {
  Color color = Color::hex(0xFFC88C);
  float intensity = 1;
  float range = 7;
  float softness = 0.12F;
  /// Above 0, it shines forward in a cone of this whole angle.
  float cone = 0;
  /// In the model, the middle of an opening that it shines in through, facing in: nothing on its near side is lit.
  std::optional<Pose> through;
};

/// Adds shapes to a model, from some place and in some finish. It is a small value: `at`, `with` and their like
/// return another and leave this one as it is, so there is nothing to undo. Textures are laid on by the metre.
/// By custom a thing stands on y = 0 and shows its front to +z, and what stands against a wall has its back at z = 0.
///
///     void stool(Modeller m) {
///       const Modeller oak = m.with(finish::wood);
///       oak.at({0, 0.42F, 0}).cylinder(0.18F, 0.04F);
///       for (const Modeller& leg : oak.around(3)) leg.rod({0, 0, 0.2F}, {0, 0.42F, 0.1F}, 0.02F);
///       m.solid({-0.2F, 0, -0.2F}, {0.2F, 0.46F, 0.2F});
///     }
class Modeller {
public:
  explicit Modeller(Model& model) : model_{&model} {}

  // Other places and finishes.
  [[nodiscard]] Modeller at(Vec3 position, Vec3 euler = Vec3{0}) const;
  [[nodiscard]] Modeller at(const Pose& pose) const;
  [[nodiscard]] Modeller turned(float yaw) const { return at(Vec3{0}, {0, yaw, 0}); }
  [[nodiscard]] Modeller scaled(Vec3 factors) const;
  [[nodiscard]] Modeller scaled(float factor) const { return scaled(Vec3{factor}); }
  [[nodiscard]] Modeller with(const Finish& finish) const;
  [[nodiscard]] Modeller tinted(std::uint32_t rgb) const { return with(finish_.tinted(rgb)); }
  [[nodiscard]] Modeller shaded(float factor) const { return with(finish_.shaded(factor)); }
  /// This one and its reflection in x.
  std::array<Modeller, 2> both_sides() const { return {*this, scaled({-1, 1, 1})}; }
  /// At (±x, 0, ±z), reflected so that outwards is +x and +z for each.
  std::array<Modeller, 4> corners(float x, float z) const;
  /// Turned evenly about y.
  std::vector<Modeller> around(int count) const;

  /// Where it is in the model.
  Pose pose() const;
  /// Draws that depend on where it is, so that two of a kind differ and each is the same in every run.
  Random random() const;

  // Flat-sided shapes. A bevel makes 44 triangles of 12.
  void box(Vec3 centre, Vec3 size, float bevel = 0) const;
  /// A box between two opposite corners.
  void block(Vec3 from, Vec3 to, float bevel = 0) const { box((from + to) / 2.0F, glm::abs(to - from), bevel); }
  /// A bar of rectangular section: so wide, and so high.
  void beam(Vec3 from, Vec3 to, Vec2 section) const;
  /// Any outline in x and y that does not cross itself, given `depth` about z = 0.
  void extrude(Outline outline, float depth) const;
  /// One convex polygon, seen from where its corners run clockwise.
  void face(const Path& corners) const;
  /// A rectangle about the origin that faces +z and shows its texture once, or that part of it.
  void panel(Vec2 size, Vec2 uv_min = Vec2{0}, Vec2 uv_max = Vec2{1}) const;

  // Round shapes; with four sides or fewer they are faceted.
  /// Turns a profile of (radius, height) about y. Go up the outside, then down the inside; radius 0 closes an end.
  void lathe(const Outline& profile, int sides = 8) const;
  /// Closed, standing on the origin.
  void cylinder(float radius, float height, int sides = 8) const;
  void rod(Vec3 from, Vec3 to, float radius, int sides = 6) const { tube({from, to}, radius, sides); }
  /// Along a path, tapering to `end_radius` if there is one. See `spline` and `arc`.
  void tube(const Path& path, float radius, int sides = 6, float end_radius = -1) const;
  /// Lying flat about the origin.
  void ring(float radius, float thickness, int segments = 10, int sides = 5) const;
  void ball(Vec3 centre, Vec3 radii, int sides = 8) const;
  void ball(Vec3 centre, float radius, int sides = 8) const { ball(centre, Vec3{radius}, sides); }
  /// A stuffed box.
  void cushion(Vec3 centre, Vec3 size) const;
  /// A skin over closed sections of equally many points, with both ends closed.
  void loft(std::vector<Path> sections) const;
  /// Cloth or ground: a grid through `point_at(u, v)`, both in 0..1. It is seen from where u runs right and v up.
  void sheet(int columns, int rows, const std::function<Vec3(float, float)>& point_at) const;

  // What is not seen.
  /// A box that is in the way.
  void solid(Vec3 from, Vec3 to) const;
  /// The same for the convex hull of some points.
  void solid(Path corners) const;
  void lamp(const Lamp& lamp) const;
  /// Marks a clear patch on top, where a thing can be laid.
  void spot(std::string_view name, Vec3 position = Vec3{0}) const;

private:
  struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0};
  };

  Vec3 placed(Vec3 point) const { return transform_point(matrix_, point); }
  bool reflected() const;
  /// `triangles` index the corners; all lie in one plane.
  void flat(Path corners, std::vector<std::uint32_t> triangles) const;
  /// Skins rows of points; a row that ends where it began is closed. The surface is smooth but for sharp bends.
  void skin(std::vector<Path> rows, bool creased) const;
  void smooth_band(const std::vector<Path>& rows, float start) const;
  /// Takes vertices that are already placed in the model.
  void emit(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& triangles) const;

  Model* model_;
  Mat4 matrix_{1};
  Finish finish_;
};

/// A smooth path through the points, in `steps` pieces from each to the next.
Path spline(const Path& through, int steps = 3);
/// Part of a circle in x and y, by angles that run from +x towards +y.
Outline arc(Vec2 centre, float radius, float from, float to, int steps = 6);
/// An outline in x and y as a path at depth `z`.
Path at_depth(const Outline& outline, float z = 0);
/// A right half, from bottom to top, and its reflection: a whole outline.
Outline symmetric(Outline right_half);

}  // namespace encerrado::art
