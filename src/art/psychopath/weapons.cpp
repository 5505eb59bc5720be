/*
 * Models three hand weapons out of simple solids, each laid along z with its grip around the
 * origin, its cutting side down and its far end at positive z. The wooden part comes first, then
 * iron or steel that begins inside its neighbour, so that no gap shows at the joint. Knife and axe
 * share one lofting helper for their steel, while the hook is a tube along a smoothed curve.
 */
#include "art/psychopath/weapons.h"

namespace encerrado::art::psychopath {
namespace {

/// Where outlines have x forward.
Modeller from_the_side(const Modeller& m) {
  return m.turned(-90);
}

/// Ground to an edge: each section is its z, and the heights of its back and of its edge.
void blade(const Modeller& m, float half_thickness, std::initializer_list<Vec3> stations) {
  std::vector<Path> sections;
  for (const Vec3& station : stations) {
    const float z = station.x;
    // Five corners in the same order at each station let the loft join like to like. The flanks
    // stay parallel for 0.7 of the way from back to edge and then close in: a back at 0.016 and an
    // edge at -0.048 put the bevel at -0.0288.
    const float bevel = lerp(station.y, station.z, 0.7F);
    sections.push_back({{-half_thickness, station.y, z},
                        {half_thickness, station.y, z},
                        {half_thickness, bevel, z},
                        {0, station.z, z},
                        {-half_thickness, bevel, z}});
  }
  m.loft(sections);
}

}  // namespace

void knife(Modeller m) {
  from_the_side(m)
      .with(finish::walnut.shaded(0.6F))
      .extrude({{-0.075F, -0.026F}, {-0.055F, -0.014F}, {0.062F, -0.016F}, {0.062F, 0.016F}, {-0.07F, 0.014F}}, 0.022F);
  m.with(finish::iron).box({0, -0.006F, 0.066F}, {0.026F, 0.056F, 0.01F});
  blade(m.with(finish::steel), 0.0025F,
        {{0.07F, 0.016F, -0.048F},
         {0.2F, 0.017F, -0.052F},
         {0.3F, 0.02F, -0.042F},
         {0.37F, 0.018F, -0.018F},
         {0.43F, 0.024F, 0.021F}});
}

void hook(Modeller m) {
  m.with(finish::walnut.shaded(0.6F)).rod({0, 0, -0.07F}, {0, 0, 0.07F}, 0.016F);
  const Path curve{{0, 0, 0},           {0, -0.12F, 0},       {0, -0.22F, -0.035F}, {0, -0.32F, -0.04F},
                   {0, -0.385F, 0.03F}, {0, -0.355F, 0.115F}, {0, -0.25F, 0.15F}};
  m.with(finish::steel.shaded(0.75F)).tube(spline(curve, 2), 0.012F, 5, 0.002F);
}

void axe(Modeller m) {
  m.with(finish::walnut).tube({{0, -0.012F, -0.14F}, {0, 0, 0}, {0, 0.008F, 0.3F}, {0, 0, 0.62F}}, 0.018F, 6);
  m.with(finish::iron).box({0, 0.004F, 0.56F}, {0.042F, 0.075F, 0.075F}, 0.005F);
  blade(m.with(finish::steel), 0.007F,
        {{0.45F, -0.135F, -0.15F}, {0.52F, -0.03F, -0.178F}, {0.6F, -0.03F, -0.18F}, {0.645F, -0.14F, -0.16F}});
}

}  // namespace encerrado::art::psychopath
