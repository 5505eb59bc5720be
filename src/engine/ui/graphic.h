#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace encerrado {

class Painter;
class Texture;
struct Sprite;

/// What a widget shows. Disabling it hides it and lets the pointer through.
class Graphic : public Component {
public:
  Color color;
  /// Whether the pointer lands on it. A press goes to the nearest `PointerTarget` on or above its object.
  bool takes_pointer = false;
  /// Multiplies `color`; a control sets it to show that it is pressed or switched off.
  Color tint;

  void set_alpha(float alpha) { color.a = alpha; }

  /// `shade` is its colour after the tint and the groups above it.
  virtual void paint(Painter& painter, const Widget::Placement& place, Color shade) = 0;
};

/// A sprite, or plain colour without one.
class Image : public Graphic {
public:
  enum class Fit {
    stretch,
    inside,  ///< keeps its proportions, and may leave bars
    cover,   ///< keeps its proportions, and may be cropped
  };
  enum class Fill { from_left, from_bottom, clockwise };

  explicit Image(std::shared_ptr<Sprite> sprite = nullptr, Color color = colors::white);
  explicit Image(Color color) : Image{nullptr, color} {}

  std::shared_ptr<Sprite> sprite;
  Fit fit = Fit::stretch;
  /// This many of the sprite's pixels along each edge keep their size, one unit each, while the middle stretches.
  float border = 0;
  /// The share of it that shows.
  float fill_amount = 1;
  Fill fill = Fill::from_left;

  /// Shows a whole texture, such as a video's or a camera's target.
  void set_texture(std::shared_ptr<Texture> texture);

  void paint(Painter& painter, const Widget::Placement& place, Color shade) override;
};

/// A rectangle of a texture, through a widget's placement.
void paint_quad(Painter& painter, const std::shared_ptr<Texture>& texture, const Widget::Placement& place, Rect rect,
                Rect uv, Color color);

}  // namespace encerrado
