/*
 * Works out by ray casting how much light reaches each sample of the layout, and then each probe
 * in the air. The constructor does the sample work: direct light from the sources first, then one
 * bounce after another, each reading what the round before left in `carried_`. `probes()` reads
 * that same field through `look`, so it relies on the finished constructor. Parallel loops write
 * only to their own index, and `carried_` is rewritten only between those loops, which is why no
 * locks are needed.
 */
#include "art/bake/light/transport.h"

#include "art/bake/light/sampling.h"
#include "engine/core/chance.h"

namespace encerrado::art {
namespace {

/// What is nearer than this darkens a corner.
constexpr float corner_reach = 0.8F;
/// The hot spot beside a bulb bounces no more than this, or the few rays that find it would leave blotches.
constexpr float brightest_bounce = 0.9F;
/// Moving things get more fill than walls do, so that what can be taken can be made out.
constexpr float probe_fill = 1.5F;

constexpr std::array sides{axis::right, axis::left, axis::up, axis::down, axis::forward, axis::back};

/// The same fall-off as in lit.glsl: 1 at a metre and a half, and finite at the source.
float falloff(const Source& source, float distance, Vec3 towards) {
  // With a wide range and inside the cone, 1.5 m gives 3.75 / (2.25 + 1.5) = 1, and the source
  // itself gives 3.75 / 1.5 = 2.5.
  const float squared = distance * distance;
  // Reaches zero exactly at the range, so the early return in `arrival` leaves no visible edge.
  const float fade = clamp01(1 - squared / (source.range * source.range));
  // `towards` points at the source, hence the minus. The cone is zero up to `outer_cosine` and
  // full once the cosine exceeds it by 1 / `sharpness`.
  const float cone = clamp01((-dot(towards, source.direction) - source.cone.outer_cosine) * source.cone.sharpness);
  return fade * fade * cone * cone * 3.75F / (squared + 1.5F);
}

// Stays empty when no face is lit, which `probes` checks for.
Bounds lit_bounds(const LightScene& scene) {
  Bounds bounds;
  for (const Piece& piece : scene.pieces) {
    for (const Face& face : piece.faces) {
      if (!face.lit) continue;
      for (const Vec3& corner : piece.corners_of(face)) bounds.include(corner);
    }
  }
  return bounds;
}

}  // namespace

detail::PackedLight pack(Vec3 light, float dither) {
  constexpr float knee = 1.2F;
  detail::PackedLight packed;
  for (int i = 0; i < 3; ++i) {
    float shown = std::sqrt(light[i]);
    // Up to the knee, a linear value of 1.44, nothing changes. Above it tanh starts with slope 1,
    // so the curve has no kink, and it levels off at 1.99: 1.99 * 127.5 plus a dither of 1 is
    // about 254.7, which still fits a byte.
    if (shown > knee) shown = knee + (1.99F - knee) * std::tanh((shown - knee) / (1.99F - knee));
    packed[i] = static_cast<std::uint8_t>(shown * 127.5F + dither);
  }
  return packed;
}

Transport::Transport(const LightScene& scene, const Tracer& tracer, const Layout& layout, Effort effort)
    : scene_{scene}, tracer_{tracer}, layout_{layout}, effort_{std::move(effort)} {
  const Field direct = direct_light();
  // The first bounce already reads `carried_`, so it must hold the direct light, gaps filled,
  // before the loop starts.
  carried_ = direct;
  layout_.fill_gaps(carried_);
  // Every round adds its bounce to the same `direct`, not to the previous sum, so no light is
  // counted twice. With {8, 32} the second round's rays find direct light plus one bounce.
  for (const int rays : effort_.bounce_rays) bounce(direct, rays);
}

Transport::Arrival Transport::arrival(const Source& source, Vec3 point, Vec3 normal, Vec2 shift) const {
  // Points on the negative side of the plane `beyond` get nothing; an all-zero plane lets every
  // point through.
  if (dot(Vec3{source.beyond}, point) + source.beyond.w < 0) return {};
  const float reach = source.directional ? INFINITY : distance(point, source.position);
  // The lower limit keeps the division by `reach` below from blowing up.
  if (!source.directional && (reach >= source.range || reach < 1e-4F)) return {};
  const Vec3 towards = source.directional ? -source.direction : (source.position - point) / reach;
  // Without a normal nothing is weighed by angle here; `probe_at` does that for each side of its
  // cube.
  const float facing = normal == Vec3{0} ? 1 : dot(normal, towards);
  const Vec3 light = source.power * facing * (source.directional ? 1 : falloff(source, reach, towards));
  // A surface that faces away has a negative `facing`, so this drops it along with the faint
  // light, before any shadow ray is spent.
  if (light.r + light.g + light.b < 0.001F) return {};

  // Rays stop short of the source, so that its own bulb or bracket does not shade it.
  const float width = source.directional ? std::tan(radians(source.softness)) : source.softness / reach;
  // Infinite reach stays infinite, and a point within the source's own radius gets zero, not a
  // negative length.
  const float clear_for = std::max(reach - source.softness, 0.0F);
  const Hemisphere disc{towards};
  const auto sees = [&](Vec2 draw) {
    return tracer_.blocked({point, glm::normalize(towards + disc.on_disc(draw) * width)}, clear_for) ? 0 : 1;
  };
  // Three rays to its rim settle all but the edges of shadows.
  const int rim = sees({1, shift.y}) + sees({1, shift.y + 0.33F}) + sees({1, shift.y + 0.67F});
  if (rim == 0 || rim == 3) return {towards, rim == 0 ? Vec3{0} : light};
  // Only a mixed rim gets here. If 7 of 14 rays get through, half the light arrives.
  int seen = 0;
  for (int i = 0; i < effort_.shadow_rays; ++i) seen += sees(even_draw(i, effort_.shadow_rays, shift));
  return {towards, light * (static_cast<float>(seen) / static_cast<float>(effort_.shadow_rays))};
}

Transport::Gathered Transport::look(const Ray& ray) const {
  const std::optional<Tracer::Hit> hit = tracer_.trace(ray);
  if (!hit) return {scene_.sky * (ray.direction.y > 0 ? 1 : 0.2F), 1};
  // A hit at 0.4 m gives 0.5; anything from 0.8 m on counts as open.
  const float openness = clamp01(hit->distance / corner_reach);
  if (hit->from_inside) return {Vec3{0}, openness};
  const Vec3 light = layout_.value_at(carried_, *hit);
  // Never below 1, so dim light passes unchanged. If the strongest channel is 1.8, all three are
  // halved, which keeps the hue.
  const float excess = std::max({light.r, light.g, light.b, brightest_bounce}) / brightest_bounce;
  return {light / excess * scene_.pieces[hit->piece].faces[hit->face].albedo, openness};
}

/// Texels each send their own rays, and a blur evens out the noise. Corners cannot be blurred, so they all send the
/// same rays and err alike.
Vec2 Transport::shift_of(std::size_t sample) const {
  if (sample >= layout_.first_corner_sample) return Vec2{0.5F};
  // Seeding with the index makes the noise the same in every run, whichever thread takes the
  // sample.
  Random random{sample};
  return {random.value() * 0.999F, random.value()};
}

Field Transport::direct_light() const {
  Field direct(layout_.samples.size());
  in_parallel(direct.size(), [&](std::size_t i) {
    const Sample& sample = layout_.samples[i];
    if (!sample.exposed) return;
    const Vec2 shift = shift_of(i);
    for (const Source& source : scene_.sources)
      direct[i] += arrival(source, sample.position, sample.normal, shift).light;
  });
  layout_.blur(direct, 1, 5);  // takes the steps out of hard shadows
  return direct;
}

void Transport::bounce(const Field& direct, int rays) {
  Field bounced(direct.size());
  Field openness(direct.size(), Vec3{0.5F});
  in_parallel(direct.size(), [&](std::size_t i) {
    const Sample& sample = layout_.samples[i];
    if (!sample.exposed) return;
    const Hemisphere hemisphere{sample.normal};
    const Vec2 shift = shift_of(i);
    // Light is summed in the first three components and openness in the fourth.
    Vec4 sum{0};
    for (int ray = 0; ray < rays; ++ray) {
      const Gathered found = look({sample.position, hemisphere.direction(even_draw(ray, rays, shift))});
      sum += Vec4{found.light, found.openness};
    }
    bounced[i] = Vec3{sum} / static_cast<float>(rays);
    openness[i] = Vec3{sum.w / static_cast<float>(rays)};
  });
  layout_.blur(bounced, 5);
  layout_.blur(openness, 1, 2);

  shown_.resize(direct.size());
  for (std::size_t i = 0; i < direct.size(); ++i) {
    // Squaring keeps the darkening close to the corner. An openness of 0.5 becomes 0.25, which
    // leaves 0.59 of the direct light, 0.4 of the bounced light and 0.325 of the fill.
    const Vec3 open = openness[i] * openness[i];
    carried_[i] = direct[i] + bounced[i];
    shown_[i] =
        direct[i] * (0.45F + 0.55F * open) + bounced[i] * (0.2F + 0.8F * open) + scene_.fill * (0.1F + 0.9F * open);
  }
  layout_.fill_gaps(carried_);
  layout_.fill_gaps(shown_);
}

detail::Probe Transport::probe_at(Vec3 point, float spacing) const {
  if (tracer_.buried(point, Vec3{0})) return {};
  detail::LightCube cube;
  cube.fill(scene_.fill * probe_fill);
  for (const Source& source : scene_.sources) {
    const Arrival found = arrival(source, point, Vec3{0}, Vec2{0.5F});
    for (std::size_t side = 0; side < sides.size(); ++side) {
      cube[side] += found.light * std::max(dot(found.from, sides[side]), 0.0F);
    }
  }
  for (int ray = 0; ray < effort_.probe_rays; ++ray) {
    const Vec3 direction = on_sphere(even_draw(ray, effort_.probe_rays));
    // Over a whole sphere the clamped cosine averages 1/4, so the factor 4 makes even light of
    // strength L from all round add up to about L on each side.
    const Vec3 light = look({point, direction}).light * (4 / static_cast<float>(effort_.probe_rays));
    for (std::size_t side = 0; side < sides.size(); ++side) {
      cube[side] += light * std::max(dot(direction, sides[side]), 0.0F);
    }
  }
  detail::Probe probe;
  for (std::size_t side = 0; side < sides.size(); ++side) {
    // 255 means no wall within one spacing; a wall halfway gives 127.
    const auto wall = tracer_.trace({point, sides[side]}, spacing);
    probe.light[side] = pack(cube[side]);
    probe.clearance[side] = static_cast<std::uint8_t>(wall ? wall->distance / spacing * 255 : 255);
  }
  return probe;
}

detail::ProbeGrid Transport::probes() const {
  constexpr float closest_spacing = 0.8F;
  constexpr float most_probes = 90'000;
  constexpr float headroom = 2;
  const Bounds bounds = lit_bounds(scene_);
  if (bounds.empty()) return {};

  detail::ProbeGrid grid;
  const Vec3 size = bounds.size() + Vec3{0, headroom, 0};
  // The spacing grows once the volume passes 0.8³ * 90,000 = 46,080 cubic metres. The extra probes
  // added to the counts below can take the total somewhat over `most_probes`.
  grid.spacing = std::max(closest_spacing, std::cbrt(size.x * size.y * size.z / most_probes));
  // Off the round numbers at which walls and floors stand.
  grid.origin = bounds.min - grid.spacing * 0.613F;
  // The three extra make up for the truncation and the shifted origin. A side of 10.9 spacings
  // gets 13 probes, the last 12 - 0.613 = 11.387 spacings from the minimum.
  grid.counts = glm::ivec3{size / grid.spacing} + 3;
  grid.probes.resize(static_cast<std::size_t>(grid.counts.x) * grid.counts.y * grid.counts.z);
  in_parallel(grid.probes.size(), [&](std::size_t i) { grid.probes[i] = probe_at(grid.place_of(i), grid.spacing); });
  return grid;
}

}  // namespace encerrado::art
