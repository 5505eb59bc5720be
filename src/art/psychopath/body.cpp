// The psychopath below the chin: a starved frame in a shirt, a slaughterman's apron and boots.

#include "art/psychopath/tailor.h"

namespace encerrado::art::psychopath {
namespace {

/// A level section through a part of him.
struct Ring {
  // Metres above the ground with him at rest, on the same scale as the skeleton: a ring at 1.31 is
  // level with the elbow.
  float y;
  Vec2 radii;  ///< across, and from front to back
  SkinWeights skin;
  Vec2 centre{0};    ///< x and z
  float tatter = 0;  ///< how far its edge is torn up and down
};

/// How much of the way round, in degrees, and in how many faces.
struct Sweep {
  int faces = 10;
  float angle = 360;
};

/// The rings run upwards, and the patch is stretched over their height.
Tailor::Rows rows_of(const std::vector<Ring>& rings, const Patch& patch, Sweep sweep) {
  Tailor::Rows rows;
  Random random{11};
  for (const Ring& ring : rings) {
    auto& row = rows.emplace_back();
    // One stitch more than there are faces: in a full turn the first and last share a place but
    // need different texture coordinates, at opposite edges of the patch.
    for (int i = 0; i <= sweep.faces; ++i) {
      const float round = static_cast<float>(i) / static_cast<float>(sweep.faces);
      // Centred so that the front, towards +z, falls in the middle of the patch. With 10 faces
      // over 360 degrees, i = 0 is at -180, 5 at 0 and 10 at 180.
      const float angle = radians((round - 0.5F) * sweep.angle);
      const Vec2 flat = ring.centre + ring.radii * Vec2{std::sin(angle), std::cos(angle)};
      // The two ends stay untorn, because in a full turn they have to meet; separate random
      // offsets would open the seam.
      const float torn = i % sweep.faces == 0 ? 0 : random.range(-ring.tatter, ring.tatter);
      // The first and last ring must differ in height. In the shirt, the ring at 1.3 lies (1.3 -
      // 0.98) / (1.79 - 0.98), about 0.4 of the way up the patch.
      const Vec2 uv = patch.uv({round, inverse_lerp(rings.front().y, rings.back().y, ring.y)});
      row.push_back({{flat.x, ring.y + torn, flat.y}, uv, ring.skin});
    }
  }
  return rows;
}

void sew_trunk(Tailor& tailor) {
  tailor.sew(rows_of({{0.98F, {0.165F, 0.11F}, bound_to(hips), {}, 0.035F},
                      {1.1F, {0.158F, 0.102F}, bound_to(hips)},
                      {1.2F, {0.14F, 0.09F}, bound_to(hips, spine, 0.3F)},
                      {1.3F, {0.138F, 0.09F}, bound_to(spine)},
                      {1.42F, {0.152F, 0.108F}, bound_to(spine, chest, 0.4F)},
                      {1.55F, {0.172F, 0.125F}, bound_to(chest), {0, -0.008F}},
                      {1.66F, {0.195F, 0.122F}, bound_to(chest), {0, -0.022F}},
                      {1.725F, {0.205F, 0.095F}, bound_to(chest), {0, -0.028F}},
                      {1.765F, {0.1F, 0.072F}, bound_to(chest), {0, -0.022F}},
                      {1.79F, {0.03F, 0.035F}, bound_to(chest, neck, 0.5F), {0, -0.01F}}},
                     patch::shirt, {14}));
  // The throat starts inside the shirt and comes out through its collar: at 1.79 its radius across
  // is 0.041, where the shirt has closed to 0.03. The overlap leaves no gap between them.
  tailor.sew(rows_of({{1.72F, {0.068F, 0.058F}, bound_to(chest)},
                      {1.79F, {0.041F, 0.046F}, bound_to(neck), {0, 0.002F}},
                      {1.86F, {0.036F, 0.044F}, bound_to(neck, head, 0.3F), {0, 0.012F}},
                      {1.95F, {0.046F, 0.05F}, bound_to(head), {0, 0.005F}}},
                     patch::throat, {8}));
}

/// It hangs from the waist, and each half goes with the leg behind it.
void sew_apron(Tailor& tailor) {
  // The skins stay empty because the loop below works them out for each stitch. The sweep covers
  // the front only, from -75 to 75 degrees.
  Tailor::Rows rows = rows_of({{0.52F, {0.19F, 0.125F}, {}, {}, 0.06F},
                               {0.72F, {0.186F, 0.125F}, {}},
                               {0.92F, {0.188F, 0.13F}, {}},
                               {1.09F, {0.17F, 0.114F}, {}},
                               {1.21F, {0.145F, 0.096F}, {}}},
                              patch::apron, {10, 150});
  for (auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      Stitch& stitch = row[i];
      const float hanging = inverse_lerp(1.12F, 0.85F, stitch.position.y);
      const float right = smooth(inverse_lerp(-0.09F, 0.09F, stitch.position.x));
      // Neighbouring columns stand out by different amounts, which folds the cloth; the folds
      // deepen away from the waist.
      stitch.position.z += hanging * (i % 2 == 0 ? 0.014F : 0.03F);
      // The weights add up to 1. At height 0.92 in the middle, hanging is 0.74 and right is 0.5,
      // so the hips get 0.26 and each thigh 0.37.
      stitch.skin = {{hips, left_thigh, right_thigh}, {1 - hanging, hanging * (1 - right), hanging * right, 0}};
    }
  }
  tailor.sew(rows);
  // Sewn again with each row reversed, which turns the faces round and gives the apron its inner
  // side.
  for (auto& row : rows) std::ranges::reverse(row);
  tailor.sew(rows);
}

void sew_arm(Tailor& tailor, float side) {
  const Bone arm = on_side(left_arm, side);
  const Bone forearm = on_side(left_forearm, side);
  // Only the centre line changes sign with the side. The rings are swept the same way round on
  // both, so neither arm is turned inside out.
  const Vec2 line{0.225F * side, 0};
  // Between 1.38 and 1.385 the radius jumps from 0.028 to 0.049, where the bare arm ends and the
  // torn sleeve begins. The last ring has no radius, which closes the shoulder to a point.
  tailor.sew(rows_of({{0.92F, {0.018F, 0.026F}, bound_to(on_side(left_hand, side)), line},
                      {0.98F, {0.018F, 0.024F}, bound_to(forearm), line},
                      {1.12F, {0.024F, 0.029F}, bound_to(forearm), line},
                      {1.24F, {0.033F, 0.038F}, bound_to(forearm), line},
                      {1.31F, {0.032F, 0.04F}, bound_to(forearm, arm, 0.5F), line + Vec2{0, -0.006F}},
                      {1.38F, {0.028F, 0.031F}, bound_to(arm), line},
                      {1.385F, {0.049F, 0.052F}, bound_to(arm), line, 0.025F},
                      {1.55F, {0.043F, 0.048F}, bound_to(arm), line * 0.97F},
                      {1.68F, {0.052F, 0.06F}, bound_to(arm, chest, 0.2F), line * 0.93F + Vec2{0, -0.01F}},
                      {1.735F, {0.045F, 0.052F}, bound_to(arm, chest, 0.55F), line * 0.87F + Vec2{0, -0.018F}},
                      {1.755F, {0, 0}, bound_to(chest), line * 0.72F + Vec2{0, -0.022F}}},
                     patch::arm, {8}));
}

void sew_leg(Tailor& tailor, float side) {
  const Bone thigh = on_side(left_thigh, side);
  const Bone shin = on_side(left_shin, side);
  const Vec2 line{0.095F * side, 0};
  // The step from 0.054 to 0.044 just above 0.34 makes the rim of the boot's shaft. The knee at
  // 0.58 is shared equally by shin and thigh.
  tailor.sew(rows_of({{0.08F, {0.041F, 0.052F}, bound_to(on_side(left_foot, side)), line},
                      {0.16F, {0.04F, 0.046F}, bound_to(shin), line},
                      {0.34F, {0.054F, 0.06F}, bound_to(shin), line},
                      {0.345F, {0.044F, 0.05F}, bound_to(shin), line},
                      {0.5F, {0.05F, 0.055F}, bound_to(shin), line},
                      {0.58F, {0.052F, 0.06F}, bound_to(shin, thigh, 0.5F), line + Vec2{0, 0.008F}},
                      {0.67F, {0.052F, 0.057F}, bound_to(thigh), line},
                      {0.92F, {0.068F, 0.078F}, bound_to(thigh), line * 0.9F},
                      {1.08F, {0.075F, 0.088F}, bound_to(thigh, hips, 0.7F), line * 0.72F}},
                     patch::leg, {8}));
}

/// From the ankle.
void boot(Modeller m) {
  std::vector<Path> sections;
  // From heel to toe. The sole lies at -0.09 because the ankle joint is 0.09 above the ground.
  for (const auto& [z, half, top] : {std::array{-0.07F, 0.03F, -0.02F},
                                     {-0.04F, 0.046F, 0.03F},
                                     {0.05F, 0.048F, 0.02F},
                                     {0.13F, 0.054F, -0.03F},
                                     {0.2F, 0.044F, -0.04F},
                                     {0.225F, 0.022F, -0.06F}}) {
    sections.push_back({{-half, -0.09F, z},
                        {-half, top - 0.025F, z},
                        {-half / 2, top, z},
                        {half / 2, top, z},
                        {half, top - 0.025F, z},
                        {half, -0.09F, z}});
  }
  m.with(finish::rubber.tinted(0x342C28)).loft(sections);
}

/// A right hand from the wrist, with its long fingers closing round a grip that points forward.
void hand(Modeller m) {
  const Modeller skin = m.with(finish::flesh);
  skin.ball({0.004F, -0.06F, 0}, {0.017F, 0.066F, 0.044F}, 6);
  for (int finger = 0; finger < 4; ++finger) {
    const float z = 0.036F - 0.024F * static_cast<float>(finger);
    // Grows with the square of the finger, to 0, 0.004, 0.015 and 0.033, so the grip loosens
    // towards the last one.
    const float slack = 0.011F * static_cast<float>(finger * finger) / 3;
    skin.tube({{0.008F, -0.07F, z * 0.7F},
               {0.016F, -0.118F, z},
               {-0.014F, -0.16F - slack / 2, z * 1.1F},
               {-0.046F + slack / 3, -0.146F - slack * 1.3F, z * 1.15F},
               {-0.052F - slack / 2, -0.104F - slack * 2.2F, z * 1.2F}},
              0.0115F, 4, 0.003F);
  }
  skin.tube(
      {{-0.004F, -0.025F, 0.02F}, {-0.026F, -0.062F, 0.052F}, {-0.036F, -0.105F, 0.062F}, {-0.026F, -0.14F, 0.058F}},
      0.013F, 4, 0.004F);
}

}  // namespace

void sew_body(Tailor& tailor) {
  sew_trunk(tailor);
  sew_apron(tailor);
  for (const float side : {-1.0F, 1.0F}) {
    sew_arm(tailor, side);
    sew_leg(tailor, side);
    // Hands and boots are bound whole to a single bone, so they don't bend as the sewn limbs do.
    const auto attach = [&](void (*design)(Modeller), Bone bone, const Patch& patch) {
      // The designs are made about their joint, and the left one is the right mirrored in x:
      // fingers that curl towards -x on the right curl towards +x on the left, so both close
      // towards the body.
      tailor.attach([&](Modeller m) { design(m.at(skeleton[bone].position).scaled({side, 1, 1})); }, patch,
                    [bone](Stitch& stitch) { stitch.skin = bound_to(bone); });
    };
    attach(hand, on_side(left_hand, side), patch::hand);
    attach(boot, on_side(left_foot, side), patch::grime);
  }
}

}  // namespace encerrado::art::psychopath
