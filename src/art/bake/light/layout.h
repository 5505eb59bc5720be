#pragma once

#include <vector>

#include "art/bake/light/charts.h"
#include "art/bake/light/tracer.h"

namespace encerrado::art {

/// A point of a surface at which light is worked out: a texel of a chart, or a corner of small faces.
struct Sample {
  Vec3 position{0};
  Vec3 normal{0};
  /// False if it is beside its chart's faces, or buried in something; its light is then taken from its neighbours.
  bool exposed = false;
};

/// One value for each sample.
using Field = std::vector<Vec3>;

/// Where the samples of a scene are, and which of them light each face.
class Layout {
public:
  static constexpr std::uint32_t none = ~0U;

  /// A chart whose texels are the samples from `first_sample` on, row by row.
  struct Sheet {
    Chart chart;
    std::uint32_t piece = 0;
    std::size_t first_sample = 0;
  };
  struct PieceLayout {
    /// For each face, or `none`.
    std::vector<std::uint32_t> sheet_of_face;
    /// For each vertex of a lit face that is on no sheet; otherwise `none`.
    std::vector<std::uint32_t> sample_of_vertex;
  };

  /// `density` multiplies each piece's texels per metre.
  Layout(const LightScene& scene, const Tracer& tracer, float density);

  std::vector<Sample> samples;
  /// The samples before this one are texels.
  std::size_t first_corner_sample = 0;
  std::vector<Sheet> sheets;
  std::vector<PieceLayout> pieces;

  Vec3 value_at(const Field& field, const Tracer::Hit& hit) const;
  /// Averages each texel with its exposed neighbours, `rounds` times, so that nothing spreads under a wall.
  void blur(Field& field, int rounds, float centre_weight = 1) const;
  /// Gives the samples that are not exposed the values of those nearby that are.
  void fill_gaps(Field& field) const;

private:
  void place_texels(const Sheet& sheet, const Tracer& tracer);
  std::vector<Sample> place_corners(std::size_t piece_index, const Tracer& tracer);
  void fill_sheet(const Sheet& sheet, Field& field) const;
  void fill_corners(std::size_t piece_index, Field& field) const;

  const LightScene& scene_;
};

}  // namespace encerrado::art
