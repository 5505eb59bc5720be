#pragma once

#include "engine/core/object.h"

// The interface is a tree of objects below a `Canvas`, each with a `Widget`. It is measured in canvas units, x right
// and y up, and drawn in the order of the tree.
namespace encerrado {

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) / 2.0F; }
  /// The point at these shares of its width and height.
  Vec2 at(Vec2 share) const { return min + size() * share; }
  bool contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
};

/// Points of a rectangle, as shares of its size.
namespace anchor {
inline constexpr Vec2 bottom_left{0, 0};
inline constexpr Vec2 bottom{0.5F, 0};
inline constexpr Vec2 bottom_right{1, 0};
inline constexpr Vec2 left{0, 0.5F};
inline constexpr Vec2 centre{0.5F, 0.5F};
inline constexpr Vec2 right{1, 0.5F};
inline constexpr Vec2 top_left{0, 1};
inline constexpr Vec2 top{0.5F, 1};
inline constexpr Vec2 top_right{1, 1};
}  // namespace anchor

/// Where a widget lies in its parent.
struct Layout {
  /// The part of the parent that it stretches over; a point when the two are equal.
  Vec2 anchor_min = anchor::bottom_left;
  Vec2 anchor_max = anchor::top_right;
  /// Its own point that stands on the anchor, and about which it is scaled and turned.
  Vec2 pivot = anchor::centre;
  Vec2 offset{0};
  /// Added to the size of the anchored part.
  Vec2 size{0};

  /// Of a fixed size, with its own `point` at `offset` from the same point of the parent.
  static Layout at(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, point, offset, size}; }
  /// The whole parent, less a margin on every side.
  static Layout fill(Vec2 margin = Vec2{0}) { return {.size = -2.0F * margin}; }
  static Layout stretch(Vec2 from, Vec2 to) { return {.anchor_min = from, .anchor_max = to}; }
};

/// An anchored rectangle. Its object's local position, scale and roll move, scale and turn it further, so an ordinary
/// animation clip can drive it.
class Widget : public Component {
public:
  explicit Widget(const Layout& layout = {}) : layout{layout} {}

  Layout layout;

  /// A rectangle about the pivot, and the way from its space to the screen's.
  struct Placement {
    Rect rect;
    glm::mat3 matrix{1};

    Vec2 to_screen(Vec2 local) const { return matrix * Vec3{local, 1}; }
    Vec2 to_local(Vec2 screen_point) const { return inverse(matrix) * Vec3{screen_point, 1}; }
    float pixels_per_unit() const { return length(Vec2{matrix[1]}); }
    /// For a widget that is not turned.
    Rect on_screen() const { return {to_screen(rect.min), to_screen(rect.max)}; }
  };
  virtual Placement placement() const;

  /// Active, and on canvases that are all enabled.
  bool shown() const;
};

/// The root of an interface: the whole screen, scaled so that at least 1280 by 720 units fit. Disabling it hides all
/// below it while their components go on running. A canvas below another is only such a switch.
class Canvas : public Widget {
public:
  static constexpr Vec2 reference_size{1280, 720};

  explicit Canvas(int order = 0);

  /// A canvas of a greater order is drawn on top; of equals, the last built.
  int order;

  bool is_root() const;
  Placement placement() const override;
};

/// Fades everything on and below its object, or takes it out of the pointer's way.
class CanvasGroup : public Component {
public:
  float alpha = 1;
  bool takes_pointer = true;
};

/// Stacks the widgets that it is given from its top down, in order, a step apart, and closes up the place of any that
/// is hidden, so that a button shown only now and then leaves no gap.
class Column : public Component {
public:
  Refs<Widget> rows;
  /// How far below its anchor the first row is placed.
  float top = 0;
  float step = 64;

  void on_late_frame() override;
};

/// A new root object with a canvas.
Canvas& add_canvas(std::string name, int order = 0);
/// A new child with a widget.
Object& add_widget(Object& parent, std::string name, const Layout& layout = {});

}  // namespace encerrado
