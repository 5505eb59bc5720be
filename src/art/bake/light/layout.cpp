/*
 * Decides where light is worked out on a scene's surfaces, and carries values between those points
 * and the faces. The constructor numbers the sheets one after another, gives each a run of samples
 * for its texels, and then appends the corner samples of lit faces that are on no sheet. A Field
 * is indexed like `samples`, so reading, blurring and filling gaps all lean on that numbering and
 * on the `exposed` flags set during construction.
 */
#include "art/bake/light/layout.h"

#include <map>

#include "art/bake/light/sampling.h"

namespace encerrado::art {
namespace {

/// Samples float this far above their face, and keep this far from its edges, where another face may meet it.
constexpr float lift = 0.004F;
constexpr float edge_margin = 0.012F;

/// The weights of a triangle's corners at its point nearest to `point`, and how far that is.
std::pair<Vec3, float> nearest_on(const std::array<Vec2, 3>& corners, Vec2 point) {
  const auto twice_area = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  const auto& [a, b, c] = corners;
  // Signed areas are divided by the whole triangle's, so either winding gives positive weights
  // inside. With corners (0, 0), (4, 0) and (0, 4), the point (1, 1) gives 8, 4 and 4 over 16,
  // which is (0.5, 0.25, 0.25).
  const Vec3 inside =
      Vec3{twice_area(point, b, c), twice_area(a, point, c), twice_area(a, b, point)} / twice_area(a, b, c);
  if (glm::all(glm::greaterThanEqual(inside, Vec3{0}))) return {inside, 0};

  std::pair<Vec3, float> best{Vec3{0}, INFINITY};
  for (int i = 0; i < 3; ++i) {
    const int next = (i + 1) % 3;
    const Vec2 edge = corners[next] - corners[i];
    const float share = clamp01(dot(point - corners[i], edge) / dot(edge, edge));
    const float gap = distance(point, corners[i] + edge * share);
    if (!(gap < best.second)) continue;
    best = {Vec3{0}, gap};
    best.first[i] = 1 - share;
    best.first[next] = share;
  }
  return best;
}

Sample sample_on(const Piece& piece, const Face& face, Vec3 weights) {
  const auto [a, b, c] = piece.corners_of(face);
  // Each weight is kept above the margin's share of the triangle's height over the opposite edge.
  const Vec3 heights = 2 * face.area / Vec3{distance(b, c), distance(c, a), distance(a, b)};
  // The cap of 0.3 leaves at least a tenth to share out, so some weight is above its least and the
  // sum of `spare` is not zero. With heights of 0.12 each least is 0.1, and a corner's (1, 0, 0)
  // becomes (0.8, 0.1, 0.1): still a sum of 1, but inside the triangle.
  const Vec3 least = glm::min(edge_margin / heights, 0.3F);
  const Vec3 spare = glm::max(weights - least, 0.0F);
  weights = least + spare * ((1 - least.x - least.y - least.z) / (spare.x + spare.y + spare.z));

  Vec3 normal{0};
  for (int i = 0; i < 3; ++i) normal += piece.normals[face.corners[i]] * weights[i];
  normal = normalized(normal);
  // A blended normal that leans more than about 78 degrees from the face, where the cosine is 0.2,
  // gives way to the face's own.
  return {.position = a * weights.x + b * weights.y + c * weights.z + face.normal * lift,
          .normal = dot(normal, face.normal) > 0.2F ? normal : face.normal};
}

/// Corners this close together and facing the same way share a sample.
std::array<int, 6> cell_of(Vec3 position, Vec3 normal) {
  // The cells are a fixed grid and not a distance: an x of 0.05 and one of 0.06 round to 1 and 2
  // and stay apart, though only 1 cm lies between them.
  const glm::ivec3 place{glm::round(position / 0.035F)};
  const glm::ivec3 facing{glm::round(normal * 2.4F)};
  return {place.x, place.y, place.z, facing.x, facing.y, facing.z};
}

/// Calls `visit` with the index of each texel of the three by three around one.
template <class Visit>
void around(glm::ivec2 size, int texel, Visit&& visit) {
  const int x = texel % size.x;
  const int y = texel / size.x;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, size.y - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, size.x - 1); ++column) visit(row * size.x + column);
  }
}

}  // namespace

Layout::Layout(const LightScene& scene, const Tracer& tracer, float density)
    : pieces(scene.pieces.size()), scene_{scene} {
  std::vector<std::vector<Chart>> charts(pieces.size());
  in_parallel(pieces.size(), [&](std::size_t i) { charts[i] = make_charts(scene.pieces[i], density); });
  for (std::uint32_t i = 0; i < pieces.size(); ++i) {
    pieces[i].sheet_of_face.assign(scene.pieces[i].faces.size(), none);
    for (Chart& chart : charts[i]) {
      for (const std::uint32_t face : chart.faces) pieces[i].sheet_of_face[face] = sheets.size();
      const auto texels = static_cast<std::size_t>(chart.size.x) * chart.size.y;
      sheets.push_back({std::move(chart), i, first_corner_sample});
      first_corner_sample += texels;
    }
  }
  // All texels exist before the sheets are filled in parallel. Each task writes its own run
  // through a pointer, which would dangle if the vector grew meanwhile.
  samples.resize(first_corner_sample);
  in_parallel(sheets.size(), [&](std::size_t i) { place_texels(sheets[i], tracer); });

  std::vector<std::vector<Sample>> corners(pieces.size());
  in_parallel(pieces.size(), [&](std::size_t i) { corners[i] = place_corners(i, tracer); });
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // place_corners numbers from zero within its piece, so the count of samples so far is added
    // before the piece's own are appended. After 100 samples, its number 3 becomes 103.
    for (std::uint32_t& sample : pieces[i].sample_of_vertex) sample += sample == none ? 0 : samples.size();
    samples.insert(samples.end(), corners[i].begin(), corners[i].end());
  }
}

void Layout::place_texels(const Sheet& sheet, const Tracer& tracer) {
  constexpr float furthest_from_a_face = 0.75F;
  const Piece& piece = scene_.pieces[sheet.piece];
  const Chart& chart = sheet.chart;
  Sample* texels = &samples[sheet.first_sample];
  // Gaps are measured in texels. A texel with no face nearer than 0.75 keeps this starting value
  // and is not exposed.
  std::vector<float> gaps(static_cast<std::size_t>(chart.size.x) * chart.size.y, furthest_from_a_face);
  for (const std::uint32_t index : chart.faces) {
    const Face& face = piece.faces[index];
    const auto [a, b, c] = piece.corners_of(face);
    const std::array flat{chart.texel_of(a), chart.texel_of(b), chart.texel_of(c)};
    // The box is widened to whole texels and cut to the chart: a triangle from 1.3 to 3.6 tries
    // columns 1 to 4.
    const glm::ivec2 low = glm::max(glm::ivec2{glm::min(flat[0], glm::min(flat[1], flat[2]))}, 0);
    const glm::ivec2 high = glm::min(glm::ivec2{glm::max(flat[0], glm::max(flat[1], flat[2]))} + 1, chart.size - 1);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const auto [weights, gap] = nearest_on(flat, Vec2{x, y});
        const int texel = y * chart.size.x + x;
        if (gap >= gaps[texel]) continue;
        gaps[texel] = gap;
        texels[texel] = sample_on(piece, face, weights);
      }
    }
  }
  for (std::size_t i = 0; i < gaps.size(); ++i) {
    texels[i].exposed = gaps[i] < furthest_from_a_face && !tracer.buried(texels[i].position, texels[i].normal);
  }
}

std::vector<Sample> Layout::place_corners(std::size_t piece_index, const Tracer& tracer) {
  const Piece& piece = scene_.pieces[piece_index];
  PieceLayout& layout = pieces[piece_index];
  layout.sample_of_vertex.assign(piece.positions.size(), none);
  std::vector<Sample> placed;
  std::map<std::array<int, 6>, std::uint32_t> cells;
  for (std::size_t f = 0; f < piece.faces.size(); ++f) {
    const Face& face = piece.faces[f];
    if (!face.lit || layout.sheet_of_face[f] != none) continue;
    for (int corner = 0; corner < 3; ++corner) {
      const std::uint32_t vertex = face.corners[corner];
      const Vec3 normal = piece.normals[vertex] == Vec3{0} ? face.normal : piece.normals[vertex];
      const auto [cell, fresh] = cells.try_emplace(cell_of(piece.positions[vertex], normal), placed.size());
      layout.sample_of_vertex[vertex] = cell->second;
      Sample& sample = fresh ? placed.emplace_back() : placed[cell->second];
      if (sample.exposed) continue;  // a buried one gets another chance on each face that shares it
      // All the weight is on the corner, and sample_on then draws the point in over this face.
      // Another face at the same corner can therefore give an exposed point where this one did
      // not.
      Vec3 weights{0};
      weights[corner] = 1;
      sample = sample_on(piece, face, weights);
      sample.exposed = !tracer.buried(sample.position, sample.normal);
    }
  }
  return placed;
}

// A face on no sheet must be lit, or its vertices may have no sample. Hits from the tracer keep to
// this, as capture lets a face block light only if it is lit.
Vec3 Layout::value_at(const Field& field, const Tracer::Hit& hit) const {
  const Piece& piece = scene_.pieces[hit.piece];
  const Face& face = piece.faces[hit.face];
  const PieceLayout& layout = pieces[hit.piece];
  if (layout.sheet_of_face[hit.face] == none) {
    Vec3 value{0};
    for (int i = 0; i < 3; ++i) value += field[layout.sample_of_vertex[face.corners[i]]] * hit.weights[i];
    return value;
  }
  const Sheet& sheet = sheets[layout.sheet_of_face[hit.face]];
  const auto [a, b, c] = piece.corners_of(face);
  const Vec2 place = sheet.chart.texel_of(a * hit.weights.x + b * hit.weights.y + c * hit.weights.z);
  // Texel centres are whole, so adding a half and cutting off the fraction finds the nearest: 2.6
  // gives 3.
  const glm::ivec2 texel = glm::clamp(glm::ivec2{place + 0.5F}, glm::ivec2{0}, sheet.chart.size - 1);
  return field[sheet.first_sample + static_cast<std::size_t>(texel.y * sheet.chart.size.x + texel.x)];
}

void Layout::blur(Field& field, int rounds, float centre_weight) const {
  in_parallel(sheets.size(), [&](std::size_t index) {
    const glm::ivec2 size = sheets[index].chart.size;
    const Sample* texels = &samples[sheets[index].first_sample];
    Vec3* values = &field[sheets[index].first_sample];
    const int count = size.x * size.y;
    for (int round = 0; round < rounds; ++round) {
      // Each round reads from a copy, so a texel's result does not depend on which neighbours were
      // done before it.
      const Field before(values, values + count);
      for (int i = 0; i < count; ++i) {
        if (!texels[i].exposed) continue;
        // `around` visits the centre too, hence the one taken off. With a centre weight of 4 and
        // eight exposed neighbours the total is 3 + 9 = 12, of which the centre has 4.
        Vec4 sum = Vec4{before[i], 1} * (centre_weight - 1);
        around(size, i, [&](int other) { sum += texels[other].exposed ? Vec4{before[other], 1} : Vec4{0}; });
        values[i] = Vec3{sum} / sum.w;
      }
    }
  });
}

void Layout::fill_gaps(Field& field) const {
  in_parallel(sheets.size(), [&](std::size_t i) { fill_sheet(sheets[i], field); });
  in_parallel(pieces.size(), [&](std::size_t i) { fill_corners(i, field); });
}

void Layout::fill_sheet(const Sheet& sheet, Field& field) const {
  constexpr int rounds = 4;
  const glm::ivec2 size = sheet.chart.size;
  Vec3* values = &field[sheet.first_sample];
  std::vector<int> known_since(static_cast<std::size_t>(size.x) * size.y);
  for (std::size_t i = 0; i < known_since.size(); ++i) {
    known_since[i] = samples[sheet.first_sample + i].exposed ? 0 : rounds + 1;
  }
  for (int round = 1; round <= rounds; ++round) {
    for (int i = 0; i < size.x * size.y; ++i) {
      if (known_since[i] < round) continue;
      Vec4 sum{0};
      // Reading only what was known before this round keeps values from running along the scan.
      // They spread one texel a round: a texel three steps from an exposed one is filled in round
      // 3, and one more than four away keeps what the field held.
      around(size, i, [&](int other) { sum += known_since[other] < round ? Vec4{values[other], 1} : Vec4{0}; });
      if (sum.w == 0) continue;
      values[i] = Vec3{sum} / sum.w;
      known_since[i] = round;
    }
  }
}

void Layout::fill_corners(std::size_t piece_index, Field& field) const {
  const Piece& piece = scene_.pieces[piece_index];
  const PieceLayout& layout = pieces[piece_index];
  std::map<std::uint32_t, Vec4> sums;
  for (std::size_t f = 0; f < piece.faces.size(); ++f) {
    if (!piece.faces[f].lit || layout.sheet_of_face[f] != none) continue;
    Vec4 known{0};
    for (const std::uint32_t vertex : piece.faces[f].corners) {
      const std::uint32_t sample = layout.sample_of_vertex[vertex];
      if (samples[sample].exposed) known += Vec4{field[sample], 1};
    }
    for (const std::uint32_t vertex : piece.faces[f].corners) {
      const std::uint32_t sample = layout.sample_of_vertex[vertex];
      // A hidden sample gathers from every lit face off the sheets that uses it, so a neighbour on
      // two of them counts twice. One whose faces have no exposed corner gets no entry and keeps
      // its value.
      if (!samples[sample].exposed && known.w > 0) sums[sample] += known;
    }
  }
  for (const auto& [sample, sum] : sums) field[sample] = Vec3{sum} / sum.w;
}

}  // namespace encerrado::art
