#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/lettering.h"

namespace encerrado {

/// Text in a widget.
class Text : public Graphic, public Lettering {
public:
  explicit Text(std::string text = "", float font_size = 28, Color color = colors::white);

  /// A dark copy just below it, which keeps it readable over any picture.
  bool shadow = true;

  /// As it now lies in its widget.
  const Typeset& laid_out() { return cache_.of(*this, get<Widget>()->placement().rect); }

  void paint(Painter& painter, const Widget::Placement& place, Color shade) override;

private:
  TypesetCache cache_;
};

/// A text that understands markup.
class RichText : public Text {
public:
  explicit RichText(std::string text = "", float font_size = 28, Color color = colors::white)
      : Text{std::move(text), font_size, color} {
    rich = true;
  }
};

/// Text in the world, in its object's x-y plane and read from behind (-z). Its sizes are centimetres, and it is all in
/// one style.
class WorldText : public Renderer, public Lettering {
public:
  /// Paint and ink take the light of where they are; a label shines by itself.
  enum class Lighting { unlit, lit };

  explicit WorldText(std::string text = "", float font_size = 10, Color color = colors::white,
                     Lighting lighting = Lighting::unlit);

  Color color;
  /// The rectangle about the object's origin that it keeps to.
  Vec2 area{100, 100};

  void set_alpha(float alpha) { color.a = alpha; }

  Bounds bounds() const override;
  Shape shape(const Pose& eye) override;

private:
  TypesetCache cache_;
  Mesh mesh_;
};

}  // namespace encerrado
