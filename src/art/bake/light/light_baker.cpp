/*
 * Turns a scene into a lightmap and into vertices that point into it. The layout needs the tracer,
 * and the atlas and the transport both need the layout, which sets the order of the steps.
 * Painting and laying out then read the same atlas and the same light, both indexed by the
 * layout's numbers, so a change to how one places texels has to be matched in the other.
 */
#include "art/bake/light/light_baker.h"

#include <stb_rect_pack.h>

#include <map>

#include "engine/core/chance.h"

namespace encerrado::art {
namespace {

/// Each sheet's edge texels are repeated around it, so that filtering never reaches its neighbour.
constexpr int border = 1;
/// The lightmap's lowest rows are neutral, for the faces that are lit at their corners.
constexpr int neutral_rows = 2;
constexpr int longest_side = 4096;

/// Where each sheet's first texel is in the lightmap, from the bottom left.
struct Atlas {
  glm::ivec2 size{0};
  std::vector<glm::ivec2> places;

  std::array<std::uint16_t, 2> uv_of(Vec2 texel) const {
    // A texel's centre is half a texel in, and the last half rounds to the nearest 16-bit step. In
    // a width of 16, texel 0 gives 0.5 / 16 * 65535 + 0.5 = 2048.47, stored as 2048.
    const Vec2 uv = glm::clamp((texel + 0.5F) / Vec2{size}, 0.0F, 1.0F) * 65535.0F + 0.5F;
    return {static_cast<std::uint16_t>(uv.x), static_cast<std::uint16_t>(uv.y)};
  }
};

Atlas pack_sheets(const Layout& layout) {
  std::vector<stbrp_rect> rectangles;
  int area = 0;
  int widest = 0;
  for (const Layout::Sheet& sheet : layout.sheets) {
    const glm::ivec2 size = sheet.chart.size + 2 * border;
    rectangles.push_back({.w = size.x, .h = size.y});
    area += size.x * size.y;
    widest = std::max(widest, size.x);
  }
  Atlas atlas{.size = {16, neutral_rows}};
  // Doubles the width until the widest sheet fits and a map twice as high as wide would hold the
  // area: 100000 texels stop at 256, as 2 * 256 * 256 = 131072.
  while (atlas.size.x < longest_side && (atlas.size.x < widest || 2 * atlas.size.x * atlas.size.x < area)) {
    atlas.size.x *= 2;
  }
  stbrp_context packer;
  std::vector<stbrp_node> nodes(atlas.size.x);
  stbrp_init_target(&packer, atlas.size.x, longest_side - neutral_rows, nodes.data(), atlas.size.x);
  if (!stbrp_pack_rects(&packer, rectangles.data(), static_cast<int>(rectangles.size()))) {
    throw std::runtime_error{"the lightmap is too large: lower texels_per_metre"};
  }
  // The packer hands the rectangles back in the order they came, so `places[i]` belongs to
  // `sheets[i]`.
  for (const stbrp_rect& rectangle : rectangles) {
    atlas.places.emplace_back(rectangle.x + border, rectangle.y + border + neutral_rows);
    atlas.size.y = std::max(atlas.size.y, rectangle.y + rectangle.h + neutral_rows);
  }
  return atlas;
}

Bitmap paint_lightmap(const Layout& layout, const Atlas& atlas, const Field& light) {
  Bitmap lightmap{atlas.size.x, atlas.size.y, Color::hex(0x808080)};
  // One generator serves the whole map in a fixed order, so splitting the loops among threads
  // would change the dither.
  Random dither;
  for (std::size_t i = 0; i < layout.sheets.size(); ++i) {
    const glm::ivec2 size = layout.sheets[i].chart.size;
    const Vec3* texels = &light[layout.sheets[i].first_sample];
    for (int y = -border; y < size.y + border; ++y) {
      for (int x = -border; x < size.x + border; ++x) {
        const Vec3 texel = texels[std::clamp(y, 0, size.y - 1) * size.x + std::clamp(x, 0, size.x - 1)];
        const glm::ivec2 at = atlas.places[i] + glm::ivec2{x, y};
        std::ranges::copy(pack(texel, dither.value()), lightmap.rgba.begin() + 4L * (at.y * atlas.size.x + at.x));
      }
    }
  }
  return std::move(lightmap).upside_down();
}

detail::BakedPiece lay_out(const Piece& piece, const Layout::PieceLayout& faces, const Layout& layout,
                           const Atlas& atlas, const Field& light) {
  const auto baked_vertex = [&](std::uint32_t vertex, std::uint32_t sheet) {
    // This starting place is (1, 1) in texels once uv_of has added its half. Four neutral texels
    // meet there, so filtering brings in no sheet.
    detail::BakedVertex baked{.source = vertex, .lightmap_uv = atlas.uv_of(Vec2{0.5F})};
    if (sheet != Layout::none) {
      const Vec2 texel = layout.sheets[sheet].chart.texel_of(piece.positions[vertex]);
      baked.lightmap_uv = atlas.uv_of(Vec2{atlas.places[sheet]} + texel);
    } else if (const std::uint32_t sample = faces.sample_of_vertex[vertex]; sample != Layout::none) {
      baked.light = pack(light[sample]);
    }
    return baked;
  };

  detail::BakedPiece baked{.key = piece.key, .sub_meshes = std::vector<Mesh::Indices>(piece.sub_mesh_count)};
  // A vertex has one place in the lightmap, so it needs a copy for each sheet its faces are on.
  // Vertex 7 on sheets 2 and 3 is made twice, while faces on the same sheet, or on none, share
  // one.
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> made;
  for (std::size_t f = 0; f < piece.faces.size(); ++f) {
    for (const std::uint32_t vertex : piece.faces[f].corners) {
      const auto [entry, fresh] = made.try_emplace({vertex, faces.sheet_of_face[f]}, baked.vertices.size());
      if (fresh) baked.vertices.push_back(baked_vertex(vertex, faces.sheet_of_face[f]));
      baked.sub_meshes[piece.faces[f].sub_mesh].push_back(entry->second);
    }
  }
  return baked;
}

}  // namespace

BakedLight bake_light(const LightScene& scene, const Effort& effort) {
  const Tracer tracer{scene};
  const Layout layout{scene, tracer, effort.density};
  const Atlas atlas = pack_sheets(layout);
  const Transport transport{scene, tracer, layout, effort};

  BakedLight result{.bake = {.probes = transport.probes()},
                    .lightmap = paint_lightmap(layout, atlas, transport.light())};
  for (std::size_t i = 0; i < scene.pieces.size(); ++i) {
    result.bake.pieces.push_back(lay_out(scene.pieces[i], layout.pieces[i], layout, atlas, transport.light()));
  }
  return result;
}

}  // namespace encerrado::art
