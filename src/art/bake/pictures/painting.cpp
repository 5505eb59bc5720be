/*
 * Holds a picture as rows of texels, each with a colour and a height, and offers chained
 * operations that change them in place. Figures go through `cover`, which finds the pixels and
 * their coverage, while effects over the whole picture go through `each`. Heights gather in
 * `raise`, `crack` and `peel` and show only once `light` has turned them into shading, so it
 * belongs after them. All chance comes from one stream per painting, so adding or reordering a
 * call that draws from it changes whatever is drawn later.
 */
#include "art/bake/pictures/painting.h"

namespace encerrado::art {
namespace {

// Blends colours whose alpha is not multiplied in. Half-opaque paint over a half-opaque ground
// gives opacity 0.75, with the top weighing 0.5 / 0.75, or two thirds. When both are clear the
// ground is left alone, which avoids dividing by zero.
void lay_over(Color& ground, Color top) {
  const float opacity = top.a + ground.a * (1 - top.a);
  if (opacity > 0) ground = lerp(ground, top, top.a / opacity).with_alpha(opacity);
}

/// The level that `Noise` exceeds over about `share` of a picture.
float level_for(float share) {
  // Half the picture gives a level of 0.5, and a share of 0.15 about 0.73. The share must lie
  // strictly between 0 and 1.
  return 0.5F + 0.135F * std::log((1 - share) / share);
}

}  // namespace

// The seed is derived from the ground colour and the width, so paintings that agree in both draw
// the same sequence.
Painting::Painting(glm::ivec2 size, Color ground, Edges edges)
    : size_{size},
      edges_{edges},
      texels_(static_cast<std::size_t>(size.x) * size.y, Texel{ground}),
      random_{static_cast<std::uint64_t>(dot(ground.rgb(), Vec3{1e6F, 1e4F, 1e2F})) + size.x} {}

Vec2 Painting::anywhere() {
  return Vec2{random_.value(), random_.value()} * size();
}

Noise Painting::noise(int across, int down, int octaves) {
  return {size(), {across, down}, octaves, random_.whole(0, 10000)};
}

Cells Painting::cells(int across, int down) {
  return {size(), {across, down}, random_.whole(0, 10000)};
}

// A tiling picture wraps, negative coordinates included, and a clipped one repeats its border
// pixel. `light` relies on this when it reads neighbours beyond the edge.
std::size_t Painting::index(int x, int y) const {
  const glm::ivec2 asked{x, y};
  const glm::ivec2 inside =
      edges_ == Edges::tiling ? (asked % size_ + size_) % size_ : glm::clamp(asked, glm::ivec2{0}, size_ - 1);
  return static_cast<std::size_t>(inside.y) * size_.x + inside.x;
}

Painting::Texel& Painting::at(int x, int y) {
  return texels_[index(x, y)];
}

const Painting::Texel& Painting::at(int x, int y) const {
  return texels_[index(x, y)];
}

// Visits the figure's bounding box, widened by its blur. On a tiling picture the box may run past
// the edge: `at` wraps the pixel, but `change` still receives the unwrapped point, so a colour
// that depends on position runs on unbroken across the seam.
void Painting::cover(const Figure& figure, const std::function<void(Vec2, Texel&, float)>& change) {
  glm::ivec2 first{glm::floor(figure.min - figure.blur)};
  glm::ivec2 end{glm::ceil(figure.max + figure.blur)};
  if (edges_ == Edges::clipped) {
    first = glm::max(first, 0);
    end = glm::min(end, size_);
  }
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Vec2 point = Vec2{x, y} + 0.5F;
      if (const float coverage = figure.coverage(point); coverage > 0) change(point, at(x, y), coverage);
    }
  }
}

Painting& Painting::each(const std::function<void(Vec2, Texel&)>& change) {
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) change(Vec2{x, y} + 0.5F, at(x, y));
  }
  return *this;
}

Painting& Painting::paint(const Figure& figure, Color color) {
  return paint(figure, [color](Vec2) { return color; });
}

Painting& Painting::paint(const Figure& figure, const std::function<Color(Vec2)>& color_at) {
  cover(figure, [&](Vec2 point, Texel& texel, float coverage) {
    // The alpha is limited to 1 before coverage scales it, so that soft edges keep their
    // proportion.
    const Color color = color_at(point);
    lay_over(texel.color, color.with_alpha(clamp01(color.a) * coverage));
  });
  return *this;
}

Painting& Painting::wash(const std::function<Color(Vec2)>& color_at) {
  return each([&](Vec2 point, Texel& texel) {
    const Color color = color_at(point);
    lay_over(texel.color, color.with_alpha(clamp01(color.a)));
  });
}

Painting& Painting::erase(const Figure& figure) {
  cover(figure, [](Vec2, Texel& texel, float coverage) { texel.color.a *= 1 - coverage; });
  return *this;
}

Painting& Painting::raise(const Figure& figure, float height) {
  cover(figure, [height](Vec2, Texel& texel, float coverage) { texel.height += height * coverage; });
  return *this;
}

// Only colours are carried over; the relief of `other` is not, so it should be lit beforehand if
// its shading is wanted.
Painting& Painting::stamp(const Painting& other, glm::ivec2 corner) {
  for (int y = 0; y < other.size_.y; ++y) {
    for (int x = 0; x < other.size_.x; ++x) {
      Color& ground = at(corner.x + x, corner.y + y).color;
      // Clear pixels keep their colour too, or filtering would bleed another into the edges.
      if (ground.a == 0) ground = other.at(x, y).color.with_alpha(0);
      lay_over(ground, other.at(x, y).color);
    }
  }
  return *this;
}

Painting& Painting::mottle(float strength, int across, int down) {
  const Noise clouds = noise(across, down, 5);
  // A cloud value of 0.5 changes nothing; at strength 0.2, a value of 0.75 brightens by a tenth.
  return each([&](Vec2 p, Texel& texel) { texel.color = texel.color.scaled(1 + (clouds(p) - 0.5F) * 2 * strength); });
}

Painting& Painting::speckle(float strength) {
  return each([&](Vec2, Texel& texel) { texel.color = texel.color.scaled(1 + random_.range(-strength, strength)); });
}

Painting& Painting::stains(Color color, float share, int across) {
  const Noise damp = noise(across, across, 5);
  const float level = level_for(share);
  return each([&](Vec2 p, Texel& texel) {
    const float depth = damp(p) - level;
    const float tide_mark = 1 - ramp(0, 0.05F, depth);
    // The stain starts just outside the level and is strongest on it, at 0.85 of the colour's
    // opacity. By a depth of 0.05 the tide mark has gone and the factor is 0.6, rising slowly
    // further in.
    const float opacity = color.a * ramp(-0.02F, 0, depth) * (0.55F + 0.3F * tide_mark + std::max(depth, 0.0F));
    // The stain borrows the texel's own alpha, so clear parts of a picture stay clear.
    texel.color = lerp(texel.color, color.with_alpha(texel.color.a), opacity);
  });
}

Painting& Painting::runs(Color color, int count, float length) {
  for (int i = 0; i < count; ++i) {
    const Vec2 top = anywhere();
    const float drop = length * random_.range(0.4F, 1);
    paint(stroke({top, top + Vec2{random_.range(-1, 1), drop}}, random_.range(1.5F, 6), 1).soft(3), [&](Vec2 p) {
      const float down = (p.y - top.y) / drop;
      // A run fades in over its first 15 percent and thins to a fifth of its opacity at the foot.
      return color.with_alpha(color.a * ramp(0, 0.15F, down) * (1 - down * 0.8F));
    });
  }
  return *this;
}

// Walks in steps of 5, each turned at random from the same base angle, so the line jitters but
// keeps its course. A branch gets half of what is left and can start only while more than 15
// remains, which ends the recursion: one that starts with 30 left is 15 long and cannot fork
// again.
void Painting::crack(Vec2 from, float angle, float length, float width) {
  constexpr float step = 5;
  std::vector<Vec2> points{from};
  for (float left = length; left > 0; left -= step) {
    points.push_back(points.back() + heading(angle + random_.range(-50, 50)) * step);
    if (left > 3 * step && random_.happens(0.15F)) {
      crack(points.back(), angle + random_.range(-70, 70), left / 2, width * 0.7F);
    }
  }
  const Figure line = stroke(points, width, 0.1F);
  paint(line, Color::hex(0x14100C, 0.6F)).raise(line, -0.7F);
}

Painting& Painting::cracks(int count, float length) {
  for (int i = 0; i < count; ++i) {
    const Vec2 from = anywhere();
    const float angle = random_.range(0, 360);
    // Two halves leave the same point in opposite directions, making one crack through it.
    for (const float way : {0.0F, 180.0F}) crack(from, angle + way, length / 2, 1.1F);
  }
  return *this;
}

Painting& Painting::scratches(Color color, int count, float length) {
  for (int i = 0; i < count; ++i) {
    const Vec2 from = anywhere();
    const Vec2 way = heading(random_.range(0, 360));
    paint(stroke({from, from + way * length * random_.range(0.3F, 1)}, 0.9F, 0.2F), color);
  }
  return *this;
}

Painting& Painting::peel(const Painting& under, float share, int across, int down) {
  const Noise wear = noise(across, down, 5);
  const float level = level_for(share);
  return each([&](Vec2 p, Texel& texel) {
    const float depth = wear(p) - level;
    const float gone = ramp(0, 0.01F, depth);
    // The flake's rim: it grows as the noise nears the level and vanishes where the surface has
    // gone. The rim is paled and raised, while the bare part sinks to -0.4, so `light` gives the
    // break an edge.
    const float lifting = ramp(-0.035F, 0, depth) * (1 - gone);
    texel.color = lerp(texel.color, Color::hex(0xC8BCA0), lifting * 0.35F);
    texel.color = lerp(texel.color, under.at(static_cast<int>(p.x), static_cast<int>(p.y)).color, gone);
    texel.height = lerp(texel.height + lifting * 0.3F, -0.4F, gone);
  });
}

Painting& Painting::light(float strength) {
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) {
      // Ground that rises down the picture faces the light above and brightens: a height of 0.5
      // below and 0 above gives a slope of 0.2, or a factor of 1.2 at strength 1. Sideways slopes
      // count half as much.
      const float slope =
          (at(x, y + 1).height - at(x, y - 1).height) * 0.4F + (at(x + 1, y).height - at(x - 1, y).height) * 0.2F;
      at(x, y).color = at(x, y).color.scaled(std::clamp(1 + slope * strength, 0.35F, 1.5F));
    }
  }
  // Heights are cleared only after the whole loop, since each pixel reads its neighbours'. A
  // second call then finds nothing to shade.
  return each([](Vec2, Texel& texel) { texel.height = 0; });
}

Bitmap Painting::bitmap() const {
  Bitmap pixels{size_.x, size_.y};
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) pixels.set(x, y, at(x, y).color);
  }
  return pixels;
}

void add_texture(Cookbook& book, std::string_view name, std::function<Painting()> paint) {
  // The painting function is kept in the recipe and runs only when that is given a path to save
  // to.
  book.add(fmt::format("textures/{}.png", name),
           [paint = std::move(paint)](const std::string& path) { paint().bitmap().save_png(path); });
}

Painting in_a_nightmare(Painting p) {
  constexpr Color reddened{0.78F, 0.42F, 0.38F, 1};
  constexpr Color soaked = Color::hex(0x3E0404, 0.75F);
  // The tint comes first, so that the blood and scratches laid on afterwards keep their own
  // colours. Its alpha of 1 leaves opacity as it was.
  p.each([&](Vec2, Painting::Texel& texel) { texel.color = texel.color * reddened; });
  const float runs = p.size().y * 0.45F;
  return p.stains(soaked, 0.16F, 4).runs(soaked.with_alpha(0.9F), 9, runs).scratches(Color::hex(0x1A0A08, 0.8F), 7, 22);
}

}  // namespace encerrado::art
