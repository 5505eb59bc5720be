/*
 * Draws laid-out letters, as quads through the painter for a widget and as a mesh for the world.
 * Both take the layout from a `TypesetCache` and each glyph from `Fonts` at a pixel size, then
 * scale the glyph's rectangle back to the layout's units. In a widget the pixel size follows the
 * size on screen; in the world it is fixed.
 */
#include "engine/ui/text.h"

#include "engine/ui/fonts.h"

namespace encerrado {
namespace {

/// Larger letters are drawn at this size and enlarged.
constexpr int largest_pixel_size = 140;
constexpr int world_pixel_size = 56;
constexpr float metres_per_unit = 0.01F;

Rect glyph_rect(const Fonts::Glyph& glyph, Vec2 pen, float units_per_pixel) {
  return {pen + glyph.pixels.min * units_per_pixel, pen + glyph.pixels.max * units_per_pixel};
}

}  // namespace

Text::Text(std::string text, float font_size, Color color) : Lettering{std::move(text), font_size} {
  this->color = color;
}

void Text::paint(Painter& painter, const Widget::Placement& place, Color shade) {
  // Only the `Lettering` part is compared, so a new colour or tint does not cause a new layout.
  const Typeset& set = cache_.of(*this, place.rect);
  const float wanted_pixels = set.font_size * place.pixels_per_unit();
  // Also keeps the rounding below from giving a pixel size of 0.
  if (wanted_pixels < 1) return;
  const int pixel_size = std::min(static_cast<int>(std::lround(wanted_pixels)), largest_pixel_size);
  // Up to the largest size one glyph pixel covers about one screen pixel. At 280 wanted pixels it
  // covers two, and the division turns that into canvas units.
  const float units_per_pixel = std::max(wanted_pixels / largest_pixel_size, 1.0F) / place.pixels_per_unit();

  const auto paint_letters = [&](Vec2 shift, Color ink) {
    for (const Typeset::Letter& letter : set.letters) {
      const Fonts::Glyph glyph = the<Fonts>().glyph(letter.style, letter.character, pixel_size);
      // On whole pixels the letters stay sharp.
      const Vec2 pen = place.to_local(glm::round(place.to_screen(letter.pen)) + shift);
      paint_quad(painter, glyph.texture, place, glyph_rect(glyph, pen, units_per_pixel), glyph.uv, ink * letter.color);
    }
  };
  // Painted first, so it lies beneath. The shift is in whole pixels to keep the shadow sharp too:
  // 28 pixels give ceil(28 / 22) = 2.
  if (shadow) paint_letters(Vec2{1, -1} * std::ceil(wanted_pixels / 22), colors::black.with_alpha(shade.a * 0.8F));
  paint_letters(Vec2{0}, shade);
}

WorldText::WorldText(std::string text, float font_size, Color color, Lighting lighting)
    : Lettering{.text = std::move(text), .font_size = font_size, .rich = true}, color{color} {
  // Starts without a texture; `shape` sets the glyphs' own.
  materials = {lighting == Lighting::lit ? Material::lit(nullptr) : Material::unlit(nullptr)};
  materials.front()->blend = Blend::alpha;
}

Bounds WorldText::bounds() const {
  // Taken from `area`, not from the letters, so it needs no layout. The small depth keeps the box
  // from being flat.
  return Bounds::around(Vec3{0}, Vec3{area * metres_per_unit, 0.01F}).transformed(object().matrix());
}

Renderer::Shape WorldText::shape(const Pose& /*eye*/) {
  const Typeset& set = cache_.of(*this, {-area / 2.0F, area / 2.0F});
  // A new letter may move the page's letters to a taller texture, and the mesh has one texture for all.
  for (const Typeset::Letter& letter : set.letters) the<Fonts>().glyph(style, letter.character, world_pixel_size);
  mesh_.clear();
  for (const Typeset::Letter& letter : set.letters) {
    const Fonts::Glyph glyph = the<Fonts>().glyph(style, letter.character, world_pixel_size);
    // A glyph pixel is 1/56 of the font size, so at a size of 28 it is half a unit, or 5
    // millimetres.
    const Rect rect = glyph_rect(glyph, letter.pen, set.font_size / world_pixel_size);
    const auto corner = [&](Vec2 share) { return Vec3{rect.at(share) * metres_per_unit, 0}; };
    mesh_.add_quad({corner(anchor::bottom_left), corner(anchor::top_left), corner(anchor::top_right),
                    corner(anchor::bottom_right)},
                   color * letter.color, glyph.uv.min, glyph.uv.max);
    materials.front()->set_texture(glyph.texture);
  }
  mesh_.changed();
  return {&mesh_, object().drawn_matrix()};
}

}  // namespace encerrado
