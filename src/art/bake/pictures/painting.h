#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "art/bake/cookbook.h"
#include "art/bake/pictures/figure.h"
#include "art/bake/pictures/noise.h"
#include "engine/core/chance.h"
#include "engine/render/bitmap.h"

namespace encerrado::art {

/// Whether what is painted over one edge comes back in at the opposite one.
enum class Edges { tiling, clipped };

/// A picture being painted: colour, and a relief that `light` turns into shading. Pixels, with y down.
///
///     Painting tile{{128, 128}, Color::hex(0xD8D4C0)};
///     tile.raise(rectangle({2, 2}, {126, 126}, 4).soft(3), 1).mottle(0.2F).cracks(2).light();
class Painting {
public:
  struct Texel {
    Color color;
    float height = 0;
  };

  Painting(glm::ivec2 size, Color ground, Edges edges = Edges::tiling);

  Vec2 size() const { return size_; }
  /// The painting's own stream of draws, the same in every bake.
  Random& random() { return random_; }
  Vec2 anywhere();
  /// A new noise each time, with `across` by `down` of its largest blotches to the picture.
  Noise noise(int across, int down, int octaves = 4);
  Cells cells(int across, int down);

  /// Lays the colour over the figure; its opacity counts.
  Painting& paint(const Figure& figure, Color color);
  Painting& paint(const Figure& figure, const std::function<Color(Vec2)>& color_at);
  /// The same over the whole picture.
  Painting& wash(const std::function<Color(Vec2)>& color_at);
  Painting& erase(const Figure& figure);
  /// Adds to the relief; a negative height digs.
  Painting& raise(const Figure& figure, float height);
  /// For patterns that are easier to compute than to draw.
  Painting& each(const std::function<void(Vec2, Texel&)>& change);
  /// Lays another painting over this one, with its top left corner at `corner`.
  Painting& stamp(const Painting& other, glm::ivec2 corner);

  // Wear.
  /// Lighter and darker clouds.
  Painting& mottle(float strength, int across = 4, int down = 4);
  /// Grain, pixel by pixel.
  Painting& speckle(float strength);
  /// Blotches with a darker tide mark, over about `share` of the picture.
  Painting& stains(Color color, float share, int across = 3);
  /// Streaks that have run down.
  Painting& runs(Color color, int count, float length);
  Painting& cracks(int count, float length = 60);
  Painting& scratches(Color color, int count, float length = 20);
  /// The surface has flaked off about `share` of the picture, and `under` shows.
  Painting& peel(const Painting& under, float share, int across = 3, int down = 3);
  /// Shades the relief as if lit from above, and flattens it.
  Painting& light(float strength = 1);

  Bitmap bitmap() const;

private:
  Texel& at(int x, int y);
  const Texel& at(int x, int y) const;
  std::size_t index(int x, int y) const;
  void cover(const Figure& figure, const std::function<void(Vec2, Texel&, float coverage)>& change);
  void crack(Vec2 from, float angle, float length, float width);

  glm::ivec2 size_;
  Edges edges_;
  std::vector<Texel> texels_;
  Random random_;
};

/// The same surface in a nightmare: darker and redder, with blood soaked in and run down, and clawed.
Painting in_a_nightmare(Painting p);

/// Writes down the recipe of "textures/<name>.png", which is what a `Finish` of that name shows.
void add_texture(Cookbook& book, std::string_view name, std::function<Painting()> paint);

}  // namespace encerrado::art
