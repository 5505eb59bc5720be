/*
 * Image::paint pairs a rectangle on the widget with one on the texture, fits them to each other,
 * and then paints a sector, nine slices or one quad. Cutting such a patch cuts both rectangles by
 * the same shares, so a part shows the matching part of the picture. Everything ends as triangles
 * handed to the painter.
 */
#include "engine/ui/graphic.h"

#include <array>

#include "engine/render/overlay.h"
#include "engine/render/texture.h"

namespace encerrado {
namespace {

using Placement = Widget::Placement;

/// A texture's part and where it goes.
struct Patch {
  Rect rect;
  Rect uv;

  Patch part(Vec2 from, Vec2 to) const { return {{rect.at(from), rect.at(to)}, {uv.at(from), uv.at(to)}}; }
  Painter::Vertex vertex(const Placement& place, Vec2 share, Color color) const {
    return {place.to_screen(rect.at(share)), uv.at(share), color};
  }
};

Rect scaled_about_centre(const Rect& rect, Vec2 factor) {
  return {rect.at(0.5F - factor / 2.0F), rect.at(0.5F + factor / 2.0F)};
}

Patch fitted(Patch patch, Vec2 pixels, Image::Fit fit) {
  // A 200 by 100 picture on a 100 by 100 widget has a stretch of (0.5, 1). Inside keeps the full
  // width and half the height; cover keeps the whole widget and shows the middle half of the
  // picture's width. Any other fit leaves the picture stretched.
  const Vec2 stretch = patch.rect.size() / pixels;
  if (fit == Image::Fit::inside) patch.rect = scaled_about_centre(patch.rect, std::min(stretch.x, stretch.y) / stretch);
  if (fit == Image::Fit::cover) patch.uv = scaled_about_centre(patch.uv, stretch / std::max(stretch.x, stretch.y));
  return patch;
}

void paint_nine_slices(Painter& painter, const Sprite& sprite, const Placement& place, const Patch& patch, float border,
                       Color color) {
  // At most half, so that on a small widget opposite borders meet in the middle instead of
  // crossing.
  const Vec2 edge = glm::min(border / patch.rect.size(), Vec2{0.5F});
  // The same border as a share of the sprite: 10 on a sprite 100 pixels wide cuts the texture at
  // 0.1 and 0.9. Corners thus keep their size while the slices between them stretch.
  const Vec2 uv_edge = border / sprite.size_in_pixels();
  const std::array cuts{Vec2{0}, edge, 1.0F - edge, Vec2{1}};
  const std::array uv_cuts{Vec2{0}, uv_edge, 1.0F - uv_edge, Vec2{1}};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const Rect& whole, const std::array<Vec2, 4>& at) {
        return Rect{whole.at({at[column].x, at[row].y}), whole.at({at[column + 1].x, at[row + 1].y})};
      };
      paint_quad(painter, sprite.texture, place, cell(patch.rect, cuts), cell(patch.uv, uv_cuts), color);
    }
  }
}

void paint_sector(Painter& painter, const std::shared_ptr<Texture>& texture, const Placement& place, const Patch& patch,
                  float amount, Color color) {
  // Share 0 is the middle of the top, and shares grow clockwise. Dividing by the longer component
  // pushes the circle out to the rectangle's edge: share 0.125 lands on the top right corner.
  const auto rim = [&](float share) {
    const Vec2 way{std::sin(share * 2 * pi), std::cos(share * 2 * pi)};
    return patch.vertex(place, 0.5F + 0.5F * way / std::max(std::abs(way.x), std::abs(way.y)), color);
  };
  constexpr int wedges = 8;  // each ends on a corner or the middle of a side
  for (int wedge = 0; wedge < wedges; ++wedge) {
    const float from = static_cast<float>(wedge) / wedges;
    if (from >= amount) break;
    // The last wedge is cut short: an amount of 0.3 gives two whole wedges and one from 0.25 to
    // 0.3.
    const float to = std::min(from + 1.0F / wedges, amount);
    painter.triangles(texture, std::array{patch.vertex(place, anchor::centre, color), rim(from), rim(to)});
  }
}

}  // namespace

void paint_quad(Painter& painter, const std::shared_ptr<Texture>& texture, const Placement& place, Rect rect, Rect uv,
                Color color) {
  const auto corner = [&](Vec2 share) { return Patch{rect, uv}.vertex(place, share, color); };
  painter.triangles(texture,
                    std::array{corner(anchor::bottom_left), corner(anchor::top_left), corner(anchor::top_right),
                               corner(anchor::bottom_left), corner(anchor::top_right), corner(anchor::bottom_right)});
}

Image::Image(std::shared_ptr<Sprite> sprite, Color color) : sprite{std::move(sprite)} {
  this->color = color;
}

void Image::set_texture(std::shared_ptr<Texture> texture) {
  // Makes a new sprite, because the old one may be shared with other images.
  sprite = std::make_shared<Sprite>(Sprite{.texture = std::move(texture)});
}

void Image::paint(Painter& painter, const Placement& place, Color shade) {
  const std::shared_ptr<Texture> texture = sprite ? sprite->texture : nullptr;
  Patch patch{place.rect, {Vec2{0}, Vec2{1}}};
  // Without a texture there is no size to fit to, and the whole rectangle is painted in the plain
  // shade.
  if (texture) patch = fitted({place.rect, {sprite->uv_min, sprite->uv_max}}, sprite->size_in_pixels(), fit);

  const float amount = clamp01(fill_amount);
  if (amount < 1) {
    if (fill == Fill::clockwise) return paint_sector(painter, texture, place, patch, amount, shade);
    // The picture is uncovered, not squeezed: from the left, 0.25 shows its left quarter in the
    // left quarter of the rectangle. A partly filled image is painted without its border slices.
    patch = patch.part(Vec2{0}, fill == Fill::from_left ? Vec2{amount, 1} : Vec2{1, amount});
  } else if (texture && border > 0) {
    return paint_nine_slices(painter, *sprite, place, patch, border, shade);
  }
  paint_quad(painter, texture, place, patch.rect, patch.uv, shade);
}

}  // namespace encerrado
