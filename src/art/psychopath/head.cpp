// The psychopath's head: a skull under tight skin, a grin cut to the cheekbones, and what is left of his hair.

#include "art/psychopath/tailor.h"
#include "engine/animation/curve.h"

namespace encerrado::art::psychopath {
namespace {

// A place on the head is a `Vec2`: x runs round it from the middle of the face, and y is the
// height above this level.
constexpr Vec3 chin_level = skeleton[head].position + Vec3{0, -0.06F, 0};
constexpr Vec3 jaw_hinge = chin_level + Vec3{0, 0.12F, -0.03F};
constexpr float widest_bite = 24;
constexpr float mouth_depth = 0.03F;
constexpr float eyeball_radius = 0.0115F;

/// By height: the half width, and the z of the front and of the back.
const Curve<Vec3> skull{{0, {0.016F, 0.09F, 0.06F}, Ease::flow},         {0.012F, {0.03F, 0.098F, 0.02F}, Ease::flow},
                        {0.035F, {0.047F, 0.099F, -0.015F}, Ease::flow}, {0.07F, {0.061F, 0.105F, -0.045F}, Ease::flow},
                        {0.11F, {0.068F, 0.101F, -0.075F}, Ease::flow},  {0.15F, {0.075F, 0.098F, -0.098F}, Ease::flow},
                        {0.19F, {0.078F, 0.1F, -0.108F}, Ease::flow},    {0.23F, {0.076F, 0.093F, -0.106F}, Ease::flow},
                        {0.26F, {0.062F, 0.072F, -0.09F}, Ease::flow},   {0.28F, {0.039F, 0.04F, -0.062F}, Ease::flow},
                        {0.29F, {0, -0.012F, -0.012F}, Ease::flow}};

// An x of 0 faces forward, half of `half_girth` faces sideways, and all of it, with either sign,
// faces straight back.
Vec3 outwards(Vec2 place) {
  const float angle = pi * place.x / face::half_girth;
  return {std::sin(angle), 0, std::cos(angle)};
}

Vec3 on_skin(Vec2 place, float above = 0) {
  const Vec3 size = skull(place.y);
  const Vec3 out = outwards(place);
  // Each level is an ellipse. At a height of 0.19 its centre lies at z -0.004 and its half depth
  // is 0.104, which gives the front at 0.1 and the back at -0.108.
  const Vec3 smooth_skull{size.x * out.x, place.y, (size.y + size.z) / 2 + (size.y - size.z) / 2 * out.z};
  return chin_level + smooth_skull + out * (face::relief(place) + above);
}

/// How much of the jaw's turn the skin takes: all below the mouth, and a stretched cheek beside it.
float jaw_share(Vec2 place) {
  const float x = std::abs(place.x);
  // In the middle the change from still to moving skin is almost a cut, so that the lips part
  // cleanly; past the corners it widens to about 0.05 either way and the cheek stretches. The
  // 0.0002 keeps the range from being empty.
  const float blur = 0.0002F + 0.05F * smooth(inverse_lerp(0.055F, 0.12F, x));
  return inverse_lerp(blur, -blur, place.y - face::grin(place.x)) * smooth(inverse_lerp(0.2F, 0.07F, x));
}

Vec3 jaw_offset(Vec3 position, float share) {
  return jaw_hinge + turn_about(axis::right, widest_bite * share) * (position - jaw_hinge) - position;
}

/// In a rage his jaw hangs far too low, and his brows close over his eyes.
Vec3 rage_offset(Vec2 place, float jaw) {
  const float frown = face::bump(place, {0.018F, 0.19F}, {0.022F, 0.016F});
  // Skin that drops with the jaw is left out of the snarl, which lifts only what stays above.
  const float snarl = face::bump(place, {0.04F, 0.1F}, {0.04F, 0.018F}) * (1 - jaw);
  return Vec3{0, -0.05F, -0.008F} * jaw + Vec3{0, -0.009F, 0.005F} * frown + axis::up * 0.008F * snarl;
}

// Texture and jaw share depend on the place alone, so a stitch sunk by `depth` still moves with
// the skin over it.
Stitch skin_stitch(Vec2 place, float depth = 0) {
  const Vec3 position = on_skin(place, -depth);
  const float jaw = jaw_share(place);
  return {position, patch::face.uv({0.5F + place.x / face::half_girth / 2, place.y / face::height}), bound_to(head),
          jaw_offset(position, jaw), rage_offset(place, jaw)};
}

void sew_skin(Tailor& tailor) {
  std::vector<float> columns{0,      0.008F, 0.017F, 0.027F, 0.039F, 0.051F, 0.063F,
                             0.075F, 0.088F, 0.104F, 0.125F, 0.16F,  0.21F,  face::half_girth};
  // Walks a copy, since inserting would invalidate iterators into `columns`. Putting ever larger
  // values in front keeps the 27 columns in ascending order. The first and last meet at the back
  // of the head but need separate stitches, as their texture coordinates are 0 and 1.
  for (const float x : std::vector(columns.begin() + 1, columns.end())) columns.insert(columns.begin(), -x);

  Tailor::Rows rows;
  const auto add_row = [&](const std::function<Stitch(float x)>& stitch_at) {
    std::ranges::transform(columns, std::back_inserter(rows.emplace_back()), stitch_at);
  };
  const auto lip = [](float x, float side) { return face::grin(x) + side * face::gape(x); };
  constexpr float cheek_line = 0.127F;

  // All columns meet in one point inside the chin, which closes the skin from below. From here the
  // rows must go upwards, as `sew` takes each to lie above the one before.
  add_row([](float) { return skin_stitch({0, 0}, 0.015F); });
  for (const float share : {0.0F, 0.22F, 0.55F, 0.85F, 1.0F}) {
    add_row([&](float x) { return skin_stitch({x, share * lip(x, -1)}); });
  }
  // The lining of the mouth, 0.0291 deep in the middle. Its lower row swings with the jaw while
  // the upper one stays, so the strip between them stretches as the mouth opens.
  for (const float side : {-0.8F, 0.8F}) {
    add_row(
        [&](float x) { return skin_stitch({x, lip(x, side)}, mouth_depth * (face::gape(x) / face::gape(0) - 0.03F)); });
  }
  // Stops short of 1 because the next loop begins with the cheek line itself.
  for (const float share : {0.0F, 0.3F, 0.65F}) {
    add_row([&](float x) { return skin_stitch({x, lerp(lip(x, 1), cheek_line, share)}); });
  }
  for (const float y : {cheek_line, 0.137F, 0.148F, 0.158F, 0.168F, 0.178F, 0.188F, 0.198F, 0.212F, 0.235F, 0.26F,
                        0.28F, face::height}) {
    add_row([&](float x) { return skin_stitch({x, y}); });
  }
  tailor.sew(rows);
}

/// Long, crooked and too many. `side` is 1 for the upper row and -1 for the lower.
void attach_teeth(Tailor& tailor, float side) {
  constexpr int count = 18;
  // Fixed seeds give the same teeth at each build, and different ones above and below.
  Random random{side > 0 ? 5U : 9U};
  for (int i = 0; i < count; ++i) {
    const float x = ((static_cast<float>(i) + 0.5F) / count * 2 - 1) * face::mouth_half_width * 0.9F;
    // The root starts 0.002 beyond the edge of the lip, so that the skin covers it. From there the
    // longest teeth cross the line of the grin and the shortest end near it.
    const Vec2 gum{x, face::grin(x) + side * (face::gape(x) + 0.002F)};
    const Vec2 tip{x + random.range(-0.002F, 0.002F),
                   gum.y - side * (face::gape(x) * random.range(0.75F, 1.3F) + 0.003F)};
    const Finish enamel = finish::bone.tinted(lerp(Color::hex(0xE8DCB0), Color::hex(0x8C7040), random.value()));
    const auto tooth = [&](Modeller m) {
      m.with(enamel).tube({on_skin(gum, -0.005F), on_skin(lerp(gum, tip, 0.55F), -0.003F), on_skin(tip, -0.004F)},
                          0.0046F, 4, 0.0012F);
    };
    const Stitch root = skin_stitch(gum);
    tailor.attach(tooth, patch::grime, [&](Stitch& stitch) {
      stitch.skin = root.skin;
      // The whole tooth takes the share of its gum. With a share for each height, a tip beyond the
      // grin line would follow the other jaw and the tooth would be torn apart.
      stitch.jaw = jaw_offset(stitch.position, jaw_share(gum));
      // Lengthens the tooth away from its gum: a tip 0.02 below the root sinks another 0.014.
      stitch.scary = root.scary + axis::up * (stitch.position.y - root.position.y) * 0.7F;
    });
  }
}

// Only the front half of the ball is made. A positive pitch looks down, so the rows rise as `sew`
// expects.
void sew_eyeball(Tailor& tailor, float side) {
  Tailor::Rows rows;
  for (const float pitch : {80.0F, 35.0F, 0.0F, -35.0F, -80.0F}) {
    auto& row = rows.emplace_back();
    for (const float yaw : {-90.0F, -40.0F, 0.0F, 40.0F, 90.0F}) {
      const Vec3 out = from_euler({pitch, yaw, 0}) * axis::forward;
      const Vec3 position = skeleton[head].position + eye_position(side) + out * eyeball_radius;
      // The texture is laid on from the front, with its middle where the eye looks straight ahead.
      row.push_back({position, Vec2{out} / 2.0F + 0.5F, bound_to(head)});
    }
  }
  tailor.sew(rows, Slot::eyes);
}

void hair(Modeller m) {
  Random random{3};
  const auto strand = [&](Vec2 root, float drift, float drop, float thickness) {
    const Vec2 middle{root.x + drift / 2, 0.235F};
    // Down to here the strand follows the skull; below, it hangs free, swaying one way at half its
    // drop and the other way at its end.
    const Vec2 last_touch{root.x + drift, 0.185F};
    const Vec3 loose = on_skin(last_touch, 0.012F);
    const Vec3 sway = horizontal(random.inside_sphere(0.016F));
    m.with(finish::rubber.tinted(0x1C1816).shaded(random.range(0.6F, 1.5F)))
        .tube({on_skin(root, -0.014F), on_skin(middle, 0.005F), loose, loose + axis::down * drop / 2.0F + sway,
               loose + axis::down * drop - sway},
              thickness, 3, 0.0005F);
  };
  for (const float side : {-1.0F, 1.0F}) {
    for (int i = 0; i < 13; ++i) {
      // One strand falls at random in each of 13 equal parts, from beside the face round to the
      // back.
      const float x = side * lerp(0.105F, face::half_girth, (static_cast<float>(i) + random.value()) / 13);
      strand({x, random.range(0.25F, 0.275F)}, random.range(-0.012F, 0.012F), random.range(0.14F, 0.32F), 0.008F);
    }
  }
  strand({-0.05F, 0.276F}, -0.025F, 0.2F, 0.004F);
  strand({0.07F, 0.274F}, 0.018F, 0.15F, 0.004F);
}

}  // namespace

Vec3 eye_position(float side) {
  return on_skin({face::eye.x * side, face::eye.y}, -0.002F) - skeleton[head].position;
}

void sew_head(Tailor& tailor) {
  sew_skin(tailor);
  for (const float side : {-1.0F, 1.0F}) {
    attach_teeth(tailor, side);
    sew_eyeball(tailor, side);
  }
  tailor.attach(hair, patch::grime, [](Stitch& stitch) { stitch.skin = bound_to(head); });
}

}  // namespace encerrado::art::psychopath
