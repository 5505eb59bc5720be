// The side story's drawn figures: the child in every frame of his walk, his mother, the demon in the glass, the face
// that leaps out, the broken pictures of the glitch, and the icons of what he finds.

#include <fmt/format.h>

#include "art/bake/cookbook.h"
#include "art/bake/pictures/painting.h"
#include "art/side/side_art.h"

namespace encerrado::art {
namespace {

constexpr Color skin = Color::hex(0xE8CDB8);
constexpr Color hair = Color::hex(0x2A1E18);
constexpr Color pyjama = Color::hex(0x8DA2B8);
constexpr Color stripe = Color::hex(0x5C6E86);
constexpr Color outline_ink = Color::hex(0x16100E);

// The empty pixels hold the outline's colour at zero alpha, so a colour blended from both sides of
// a silhouette's edge stays close to the ink.
Painting clear_sheet(glm::ivec2 size) {
  return {size, outline_ink.with_alpha(0), Edges::clipped};
}

// The child -------------------------------------------------------------------------------------------------------

/// Which way he is seen.
enum class View { side, toward, away };

/// One frame of the child: where his limbs point, in degrees from straight down (forward is positive).
struct ChildPose {
  View view = View::side;
  float lift = 0;  ///< the whole body, in pixels up
  float near_leg = 0, far_leg = 0;
  float near_knee = 0, far_knee = 0;  ///< bend below the knee
  float near_arm = 0, far_arm = 0;
  float near_elbow = 0, far_elbow = 0;
};

// When he stands, the top of his hair is at 13 and his soles are at 140, which makes the 127
// pixels that side_art.cpp reckons with; its 144 and its 4 below the feet come from here too. A
// change to these numbers or to his proportions has to be carried over there, or he appears at the
// wrong size and off the floor.
constexpr glm::ivec2 child_sheet{96, 144};
constexpr float child_feet = 140;

/// A limb of two pieces from `root`, each turned by its angle from straight down, to the right for positive.
std::vector<Vec2> limb(Vec2 root, float length, float angle, float bend, float facing) {
  const auto down_at = [&](float degrees) {
    return Vec2{std::sin(glm::radians(degrees)) * facing, std::cos(glm::radians(degrees))};
  };
  // Image y grows downwards, so the cosine leads down. Each piece is half of the length, and the
  // bend is counted from the upper piece, not from straight down: a length of 46 with no angle and
  // no bend puts the joint 23 below the root and the end 46 below it.
  const Vec2 joint = root + down_at(angle) * (length / 2);
  return {root, joint, joint + down_at(angle - bend) * (length / 2)};
}

/// Stripes across the pyjamas, as a colour that depends on height.
Color striped(Vec2 at, float shade) {
  // Bands are 5 pixels high and counted from the top of the sheet, not from the body: 52 / 5 gives
  // 10, even and dark, and 57 / 5 gives 11, light. Limbs and torso therefore share one set of
  // stripes whatever their angle, and the stripes stay where they are when the pose lifts him.
  const bool dark = static_cast<int>(at.y / 5) % 2 == 0;
  return (dark ? stripe : pyjama).scaled(shade);
}

// Limbs, torso and head are built as shapes before anything is painted, because shadow and outline
// have to lie beneath them and the outline needs them all at once. Later paint covers earlier
// paint, so the order of the calls is the order from back to front.
Painting child(const ChildPose& pose) {
  Painting p = clear_sheet(child_sheet);
  const float up = -pose.lift;
  const float x = 48;
  const Vec2 hip{x, 92 + up};
  const Vec2 shoulder{x, 58 + up};
  // The hip is at 92, so a straight leg of 46 ends at 138. The foot is painted with its centre 1
  // higher and a radius of 3, which brings its sole to 137 + 3 = 140, exactly child_feet.
  const float leg_length = child_feet - 92 - 2;
  const float facing = 1;
  const bool side = pose.view == View::side;

  // Far limbs first, a shade darker, so that the near ones stand in front.
  const float spread = side ? 0 : 7;
  const auto leg = [&](float angle, float bend, float offset) {
    return stroke(limb(hip + Vec2{offset, 0}, leg_length, angle, -bend, facing), 10, 8);
  };
  const auto arm = [&](float angle, float bend, float offset) {
    return stroke(limb(shoulder + Vec2{offset, 2}, 34, angle, bend, facing), 7, 6);
  };
  const Figure far_leg = leg(pose.far_leg, pose.far_knee, -spread);
  const Figure near_leg = leg(pose.near_leg, pose.near_knee, spread);
  // From the front or the back the arms hang at 13, just outside the torso's half width of 12.
  // From the side both start at the same shoulder, and only their angles and shades tell them
  // apart.
  const Figure far_arm = arm(pose.far_arm, pose.far_elbow, side ? 0 : -13);
  const Figure near_arm = arm(pose.near_arm, pose.near_elbow, side ? 0 : 13);
  const Figure torso = rectangle({x - 12, 52 + up}, {x + 12, 96 + up}, 8);
  const Vec2 head_centre{x + (side ? 2.0F : 0.0F), 32 + up};
  const Figure head = ellipse(head_centre, {15, 17});

  const Figure all = far_leg | near_leg | far_arm | near_arm | torso | head;
  // This takes its height from child_feet alone and not from the lift, so the shadow stays on the
  // floor while the body rises above it.
  p.paint(ellipse({x, child_feet + 1}, {20, 3}).soft(4), outline_ink.with_alpha(0.35F));  // his shadow on the floor
  // One outline around the union, laid down before the fills, leaves ink only in a rim of 1.6
  // around the whole figure. Outlining the parts one by one would draw lines where arm and body
  // meet.
  p.paint(all.grown(1.6F), outline_ink);
  p.paint(far_leg, [](Vec2 at) { return striped(at, 0.72F); });
  p.paint(far_arm, [](Vec2 at) { return striped(at, 0.72F); });
  p.paint(torso, [](Vec2 at) { return striped(at, 1); });
  p.paint(near_leg, [](Vec2 at) { return striped(at, 0.92F); });
  // Bare feet and hands at the ends of the limbs.
  const auto foot_at = [&](float angle, float bend, float offset) {
    return limb(hip + Vec2{offset, 0}, leg_length, angle, -bend, facing).back();
  };
  const auto hand_at = [&](float angle, float bend, float offset) {
    return limb(shoulder + Vec2{offset, 2}, 34, angle, bend, facing).back();
  };
  for (const auto& [angle, bend, offset, shade] : {std::tuple{pose.far_leg, pose.far_knee, -spread, 0.75F},
                                                   std::tuple{pose.near_leg, pose.near_knee, spread, 1.0F}}) {
    const Vec2 foot = foot_at(angle, bend, offset);
    p.paint(ellipse(foot + Vec2{side ? 3.0F : 0.0F, -1}, {side ? 6.0F : 4.5F, 3}), skin.scaled(shade * 0.9F));
  }
  p.paint(near_arm, [](Vec2 at) { return striped(at, 1.05F); });
  for (const auto& [angle, bend, offset, shade] :
       {std::tuple{pose.far_arm, pose.far_elbow, side ? 0.0F : -13.0F, 0.75F},
        std::tuple{pose.near_arm, pose.near_elbow, side ? 0.0F : 13.0F, 1.0F}}) {
    p.paint(disc(hand_at(angle, bend, offset), 4), skin.scaled(shade));
  }

  // The head: pale, with hair that falls over the brow, and eyes that are mostly dark.
  p.paint(head, [&](Vec2 at) { return skin.scaled(1.05F - (at.y - head_centre.y + 17) / 120); });
  // From behind, the hair is nearly as large as the head and hides it. In the other views it is a
  // cap with a jagged fringe that ends 2 below the centre, clear of the eyes at 4, and from the
  // side the cap sits 3 further back.
  const Figure fringe = pose.view == View::away ? ellipse(head_centre + Vec2{0, -1}, {16, 17}).ragged(1.5F, 6)
                                                : (ellipse(head_centre + Vec2{side ? -3.0F : 0.0F, -8}, {16, 11}) |
                                                   polygon({head_centre + Vec2{-15, -4}, head_centre + Vec2{15, -4},
                                                            head_centre + Vec2{9, 2}, head_centre + Vec2{-12, 1}}))
                                                      .ragged(1.5F, 5);
  const Figure hair_shape = side ? fringe | ellipse(head_centre + Vec2{-7, -2}, {10, 13}) : fringe;
  // Cutting the hair to the head plus 2 pixels stops the wide cap from standing off the skull:
  // from the side it would otherwise reach 19 behind the centre, where the head ends at 15.
  p.paint(hair_shape & head.grown(2), hair);
  // The view from behind matches neither branch and so gets no face.
  if (pose.view == View::toward) {
    for (const float side_x : {-6.0F, 6.0F}) {
      p.paint(ellipse(head_centre + Vec2{side_x, 4}, {3.2F, 3.8F}), Color::hex(0x1A1416));
      p.paint(ellipse(head_centre + Vec2{side_x, 8}, {4, 2}).soft(3), Color::hex(0x6A4A50, 0.45F));  // sleepless
    }
    p.paint(stroke({head_centre + Vec2{-3, 12}, head_centre + Vec2{3, 12}}, 1.4F), Color::hex(0x7A4A44));
  } else if (side) {
    p.paint(ellipse(head_centre + Vec2{8, 4}, {2.6F, 3.4F}), Color::hex(0x1A1416));
    p.paint(ellipse(head_centre + Vec2{8, 8}, {3.5F, 1.8F}).soft(3), Color::hex(0x6A4A50, 0.45F));
    p.paint(disc(head_centre + Vec2{-3, 5}, 3), skin.scaled(0.85F));  // the ear
  }
  return p.speckle(0.03F);
}

/// The four frames of a walk in one view.
std::vector<ChildPose> walk(View view) {
  std::vector<ChildPose> frames;
  for (int i = 0; i < 4; ++i) {
    // The swing runs 0, 24, 0, -24 degrees, so frames 0 and 2 are the same upright pose between
    // two opposite steps. He is 2 pixels higher in the frames with a step in them.
    const float swing = std::sin(static_cast<float>(i) * pi / 2) * 24;
    const float bob = i % 2 == 0 ? 0 : 2;
    ChildPose pose{.view = view, .lift = bob};
    if (view == View::side) {
      pose.near_leg = swing;
      pose.far_leg = -swing;
      // Only the leg that swings back is bent. In frame 1 the near leg is at 24 and straight, the
      // far leg at -24 with a bend of 19.2, and the arms go against their legs at -19.2 and 19.2;
      // frame 3 swaps the two sides.
      pose.near_knee = std::max(0.0F, -swing) * 0.8F;
      pose.far_knee = std::max(0.0F, swing) * 0.8F;
      pose.near_arm = -swing * 0.8F;
      pose.far_arm = swing * 0.8F;
      pose.near_elbow = pose.far_elbow = 12;
    } else {
      // Seen from before or behind, a step lifts one knee and then the other.
      pose.near_knee = std::max(0.0F, swing) * 1.6F;
      pose.far_knee = std::max(0.0F, -swing) * 1.6F;
      pose.near_leg = pose.near_knee * 0.2F;
      pose.far_leg = -pose.far_knee * 0.2F;
      // The arms are held 8 degrees out from the body, and both lean the same way across the
      // picture: 15.2 and -0.8 in frame 1, 0.8 and -15.2 in frame 3.
      pose.near_arm = 8 + swing * 0.3F;
      pose.far_arm = -8 + swing * 0.3F;
    }
    frames.push_back(pose);
  }
  return frames;
}

/// Sitting on the floor, knees drawn up, face in his hands; his shoulders shake.
Painting crying(int frame) {
  Painting p = clear_sheet(child_sheet);
  // Odd frames push the back's upper end, the head and the arms' roots down by 1.5. Seat, shins
  // and elbows stay put, so he shakes without sliding over the floor.
  const float shake = frame % 2 == 0 ? 0 : 1.5F;
  const Vec2 seat{48, 128};
  const Figure shins = stroke({seat + Vec2{-4, 0}, seat + Vec2{18, -22}, seat + Vec2{24, 8}}, 11, 9);
  const Figure back = stroke({seat, seat + Vec2{-4, -34 + shake}}, 24, 20);
  const Vec2 head_centre = seat + Vec2{8, -50 + shake};
  const Figure head = ellipse(head_centre, {14, 16});
  const Figure arms = stroke({seat + Vec2{-2, -30 + shake}, seat + Vec2{16, -24}, head_centre + Vec2{6, 8}}, 7, 6);
  const Figure all = shins | back | head | arms;
  p.paint(ellipse({50, child_feet - 2}, {30, 4}).soft(4), outline_ink.with_alpha(0.35F));
  p.paint(all.grown(1.6F), outline_ink);
  p.paint(shins, [](Vec2 at) { return striped(at, 0.9F); });
  p.paint(back, [](Vec2 at) { return striped(at, 1); });
  p.paint(head, skin.scaled(0.95F));
  p.paint((ellipse(head_centre + Vec2{-3, -5}, {15, 12}) & head.grown(2)).ragged(1.5F, 5), hair);
  p.paint(arms, [](Vec2 at) { return striped(at, 1.05F); });
  p.paint(disc(head_centre + Vec2{7, 8}, 5), skin);
  for (int tear = 0; tear < 2; ++tear) {
    // Each tear falls 5 pixels a frame and starts again at the top after 16. The 9 between the two
    // keeps them apart: they are at 0 and 9 in frame 0, at 5 and 14 in frame 1, and at 10 and 3 in
    // frame 2.
    const float fall = static_cast<float>((frame * 5 + tear * 9) % 16);
    p.paint(ellipse(head_centre + Vec2{13.0F + static_cast<float>(tear) * 3, 14 + fall}, {1.2F, 2}),
            Color::hex(0xC8DCF0, 0.9F));
  }
  return p.speckle(0.03F);
}

// The mother ------------------------------------------------------------------------------------------------------

constexpr glm::ivec2 mother_sheet{112, 256};

/// Tall and thin, in a long dark dress and a grey apron, her hair pinned up, seen from the side. `step` swings her
/// skirt and feet; 0 stands.
Painting mother(float step, float breath) {
  Painting p = clear_sheet(mother_sheet);
  constexpr Color dress = Color::hex(0x2E2630);
  constexpr Color apron = Color::hex(0x8C887C);
  const float x = 54;
  // The breath is added to y, so 1 lowers the head, the shoulders and the top of the arm by a
  // pixel. The bodice keeps its lower edge at 120, and skirt and feet don't move with it.
  const Vec2 head_centre{x + 4, 30 + breath};
  const Figure head = ellipse(head_centre, {12, 15});
  const Figure bun = disc(head_centre + Vec2{-10, -6}, 8);
  const Figure neck = rectangle({x - 1, 40}, {x + 7, 56}, 2);
  const Figure bodice = polygon({{x - 12, 54 + breath}, {x + 12, 54 + breath}, {x + 10, 120}, {x - 14, 120}});
  const float sway = step * 8;
  const Figure skirt =
      polygon({{x - 14, 116}, {x + 10, 116}, {x + 24 + sway, 246}, {x - 26 + sway * 0.5F, 246}}).ragged(1.5F, 12);
  const Figure apron_shape = polygon({{x + 4, 96}, {x + 13, 96}, {x + 24 + sway, 226}, {x + 8 + sway, 230}});
  const Figure arm = stroke({{x + 2, 62 + breath}, {x + 6 - step * 6, 104}, {x + 14 - step * 10, 138}}, 7, 5);
  // The feet move against each other. Standing, they are 24 apart; a step of 1 puts them at 32 and
  // -16 from x, a stride of 48, and a step of -1 brings both to 4, where they pass. The arm swings
  // the opposite way to the front foot.
  const Figure feet = ellipse({x + 18 + step * 14, 249}, {9, 4}) | ellipse({x - 6 - step * 10, 249}, {9, 4});
  const Figure all = head | bun | neck | bodice | skirt | arm | feet;
  p.paint(ellipse({x, 251}, {36, 4}).soft(5), outline_ink.with_alpha(0.4F));
  p.paint(all.grown(1.6F), outline_ink);
  p.paint(feet, Color::hex(0x1A1416));
  // The dress darkens from 1.1 at the waist to 1.1 - 130 / 400, about 0.78, at the hem. The
  // heights are fixed, as the skirt doesn't move up or down.
  p.paint(skirt, [&](Vec2 at) { return dress.scaled(1.1F - (at.y - 116) / 400); });
  p.paint(apron_shape, apron);
  p.paint(bodice, dress.scaled(1.15F));
  p.paint(neck, skin.scaled(0.8F));
  p.paint(head, [&](Vec2 at) { return skin.scaled(0.92F - (at.y - 15) / 140); });
  // Only the cap is cut to the head. The bun is joined on after the cut, since it reaches 18
  // behind the centre and the grown head ends at 14.
  p.paint((ellipse(head_centre + Vec2{-4, -6}, {13, 10}) & head.grown(2)) | bun, Color::hex(0x3A3028));
  // No eyes to speak of: two hollows in a face that does not smile.
  p.paint(ellipse(head_centre + Vec2{7, 2}, {3, 2.5F}).soft(2), Color::hex(0x2A1A1A));
  p.paint(stroke({head_centre + Vec2{7, 10}, head_centre + Vec2{11, 10}}, 1.4F), Color::hex(0x5A3030));
  // The hand repeats the x of the arm's last point, so the two have to be changed together.
  p.paint(arm, dress.scaled(1.2F)).paint(disc({x + 14 - step * 10, 140}, 4), skin.scaled(0.85F));
  return p.speckle(0.03F).mottle(0.08F, 2, 4);
}

// The demon -------------------------------------------------------------------------------------------------------

constexpr glm::ivec2 demon_sheet{128, 192};

/// What stands behind the glass: a horned shape of smoke with a child's height and a grown man's mouth. Each frame
/// its edges wander.
Painting demon(int frame) {
  Painting p = clear_sheet(demon_sheet);
  // Throws away seven more numbers for each frame, so that whatever is drawn from the painting's
  // own sequence afterwards starts at a different place in it.
  for (int skip = 0; skip < frame * 7; ++skip) p.random().value();
  // This is -1 in even frames and 1 in odd ones. Horns, mouth, teeth and eyes hang on the head's
  // centre and jerk along with it, while body and arms stay. The mouth's height has a cycle of
  // three, 6, 7 and 8, so the two together repeat only after six frames.
  const float twitch = static_cast<float>(frame % 2) * 2 - 1;
  const Vec2 head_centre{64 + twitch, 46};
  const Figure horns =
      stroke({head_centre + Vec2{-10, -12}, head_centre + Vec2{-22, -30}, head_centre + Vec2{-18, -44}}, 7, 1) |
      stroke({head_centre + Vec2{10, -12}, head_centre + Vec2{22, -30}, head_centre + Vec2{18, -44}}, 7, 1);
  const Figure head = ellipse(head_centre, {20, 23});
  const Figure body = polygon({{30, 70}, {98, 70}, {110, 186}, {18, 186}}).ragged(6, 10);
  const Figure arms = stroke({{32, 78}, {14, 130}, {20, 176}}, 9, 3) | stroke({{96, 78}, {114, 130}, {108, 176}}, 9, 3);
  const Figure all = horns | head | body | arms;
  p.paint(all.grown(10).soft(16), Color::hex(0x200404, 0.55F));
  // The 192 is the height of the sheet: the smoke fades from 1.4 at the top to about 0.43 at the
  // body's lower edge, 186.
  p.paint(all.ragged(2, 5), [](Vec2 at) { return Color::hex(0x0C0606).scaled(1.4F - at.y / 192); });
  const Figure mouth = ellipse(head_centre + Vec2{0, 11}, {10, 6 + static_cast<float>(frame % 3)});
  p.paint(mouth, Color::hex(0x3A0604));
  for (int tooth = -4; tooth <= 4; ++tooth) {
    const Vec2 at = head_centre + Vec2{static_cast<float>(tooth) * 2.3F, 6};
    p.paint(polygon({at + Vec2{-1, 0}, at + Vec2{1, 0}, at + Vec2{0, 5}}), Color::hex(0xD8D0B8));
  }
  for (const float side : {-8.0F, 8.0F}) {
    const Vec2 eye = head_centre + Vec2{side, -4};
    p.paint(disc(eye, 7).soft(8), Color::hex(0xFF2010, 0.5F)).paint(ellipse(eye, {3.5F, 2.2F}), Color::hex(0xFFD0A0));
  }
  return p.speckle(0.06F);
}

/// The same face, filling the screen, its mouth wide.
Painting demon_face() {
  Painting p = clear_sheet({256, 256});
  const Vec2 centre{128, 124};
  const Figure face = ellipse(centre, {92, 110}).ragged(5, 14);
  p.paint(face.grown(18).soft(30), Color::hex(0x180202, 0.7F));
  // The face is brightest in the middle and sinks into the dark around it: 1.3 at the centre, and
  // about 0.61 at the crown and the chin, 110 away.
  p.paint(face, [&](Vec2 at) { return Color::hex(0x120808).scaled(1.3F - length(at - centre) / 160); });
  const Figure mouth = ellipse(centre + Vec2{0, 48}, {46, 38});
  p.paint(mouth, Color::hex(0x2C0202));
  // Fifteen teeth above and fifteen below, 6 apart. The upper points end 36 below the centre and
  // the lower ones at 70, which leaves a gap of 34 for the open throat.
  for (int tooth = -7; tooth <= 7; ++tooth) {
    const float x = centre.x + static_cast<float>(tooth) * 6;
    p.paint(polygon({{x - 2.5F, centre.y + 20}, {x + 2.5F, centre.y + 20}, {x, centre.y + 36}}), Color::hex(0xDCD4BC));
    p.paint(polygon({{x - 2.5F, centre.y + 84}, {x + 2.5F, centre.y + 84}, {x, centre.y + 70}}), Color::hex(0xC8C0A8));
  }
  for (const float side : {-38.0F, 38.0F}) {
    const Vec2 eye = centre + Vec2{side, -24};
    p.paint(disc(eye, 22).soft(20), Color::hex(0xFF2010, 0.6F));
    p.paint(ellipse(eye, {12, 7}), Color::hex(0xFFE0B0)).paint(ellipse(eye, {3, 6}), Color::hex(0x200000));
  }
  return p.speckle(0.08F);
}

// The glitch and the icons ----------------------------------------------------------------------------------------

/// The picture torn into bands that have slipped, with colour bleeding from them.
Painting glitch(int frame) {
  Painting p{{160, 90}, colors::black, Edges::clipped};
  // A reference, not a copy, so the draws below move the painting's own sequence on. Skipping 31
  // numbers for each frame gives every frame other bands.
  Random& random = p.random();
  for (int skip = 0; skip < frame * 31; ++skip) random.value();
  for (int band = 0; band < 44; ++band) {
    const float top = random.range(0, 88);
    const float height = random.range(1, 12);
    // Bands may start 40 left of the picture and run past its right edge of 160, so that torn
    // strips reach both borders instead of floating in the middle.
    const float left = random.range(-40, 120);
    const Color colour = random.pick(std::vector{Color::hex(0xE02030), Color::hex(0x20D0E0), Color::hex(0xF0F0E8),
                                                 Color::hex(0x303848), Color::hex(0x60E040)});
    p.paint(rectangle({left, top}, {left + random.range(30, 160), top + height}),
            colour.with_alpha(random.range(0.4F, 1)));
  }
  // Darkens every other row like the lines of an old screen. It has to follow the bands, which
  // would cover it, and precede the speckle, so that the noise is not dimmed with them.
  p.each([&](Vec2 at, Painting::Texel& texel) {
    if (static_cast<int>(at.y) % 2 == 0) texel.color = texel.color.scaled(0.6F);
  });
  return p.speckle(0.35F);
}

Painting icon_sheet() {
  return clear_sheet({128, 128});
}

/// A worn bear with one ear sewn back on.
Painting bear_icon() {
  Painting p = icon_sheet();
  constexpr Color fur = Color::hex(0x8A5E3C);
  const Figure body = ellipse({64, 86}, {28, 30}) | ellipse({64, 44}, {24, 22}) | disc({44, 26}, 10) |
                      disc({84, 26}, 10) | ellipse({34, 80}, {10, 16}) | ellipse({94, 80}, {10, 16}) |
                      ellipse({46, 112}, {13, 10}) | ellipse({82, 112}, {13, 10});
  // The icons have a soft dark halo in place of the figures' hard line. It is painted first, and
  // the picture then covers all of it but the rim.
  p.paint(body.grown(3).soft(6), outline_ink.with_alpha(0.8F));
  // The mottling comes before muzzle, eyes and belly are painted, so it wears the fur and leaves
  // those patches even.
  p.paint(body, [&](Vec2 at) { return fur.scaled(1.15F - at.y / 300); }).mottle(0.15F, 6, 6);
  p.paint(ellipse({64, 52}, {10, 8}), Color::hex(0xC8A07C)).paint(disc({64, 48}, 3.5F), outline_ink);
  p.paint(disc({55, 40}, 3), outline_ink).paint(disc({73, 40}, 3), outline_ink);
  p.paint(stroke({{78, 18}, {90, 30}}, 1.2F), Color::hex(0xE8E0D0));  // the stitches on the ear
  p.paint(ellipse({64, 88}, {14, 16}), Color::hex(0xB08860));
  return p;
}

/// A small brass key on a loop of string.
Painting key_icon() {
  Painting p = icon_sheet();
  // Taking the smaller disc out leaves a ring 11 wide. The shaft begins at 56, inside the ring's
  // outer edge at 60, so the two merge into one shape.
  const Figure bow = disc({40, 64}, 20) - disc({40, 64}, 9);
  const Figure shaft =
      rectangle({56, 59}, {110, 69}, 2) | rectangle({92, 69}, {100, 84}) | rectangle({80, 69}, {86, 80});
  p.paint((bow | shaft).grown(3).soft(6), outline_ink.with_alpha(0.8F));
  p.paint(bow | shaft, [](Vec2 at) { return Color::hex(0xD8A850).scaled(1.2F - at.y / 200); });
  p.paint(stroke({{26, 50}, {14, 24}, {30, 10}}, 2), Color::hex(0xD8D0C0));
  return p;
}

/// An old photograph with a torn corner: a woman, and a small boy holding her hand, both smiling.
Painting photograph_icon() {
  Painting p = icon_sheet();
  // The last two points cut off the lower left corner. The picture on the card has the same cut,
  // so that the tear goes through both.
  const Figure card = polygon({{18, 22}, {110, 16}, {114, 104}, {30, 112}, {20, 100}});
  p.paint(card.grown(3).soft(6), outline_ink.with_alpha(0.8F)).paint(card, Color::hex(0xE8E0CC));
  const Figure picture = polygon({{27, 29}, {103, 24}, {106, 92}, {33, 98}, {27, 92}});
  p.paint(picture, [](Vec2 at) { return Color::hex(0xB0946C).scaled(1.15F - at.y / 260); });
  const Figure woman = ellipse({52, 42}, {6, 7}) | polygon({{44, 50}, {60, 50}, {64, 94}, {40, 94}});
  const Figure boy = ellipse({78, 60}, {5, 6}) | rectangle({72, 66}, {84, 94}, 3);
  p.paint(woman | boy | stroke({{60, 62}, {72, 72}}, 2.5F), Color::hex(0x4A3624));
  p.paint(stroke({{75, 62}, {78, 64}, {81, 62}}, 1), Color::hex(0xE0C8A0));  // his smile
  return p.mottle(0.12F, 5, 5).speckle(0.08F);
}

}  // namespace

const Chapter side_pictures{[](Cookbook& book) {
  using side::texture_name;
  // The names given here are those that side_art.cpp loads, so both have to change together. Each
  // entry hands over a function, not a finished picture, and the functions capture by value, so
  // they hold on to nothing of this scope.
  const ChildPose standing{};
  add_texture(book, texture_name("child_idle", 0), [standing] { return child(standing); });
  add_texture(book, texture_name("child_idle", 1), [] { return child({.lift = 1, .near_arm = 3, .far_arm = -3}); });
  add_texture(book, texture_name("child_idle", 2), [] { return child({.view = View::toward}); });
  add_texture(book, texture_name("child_idle", 3), [] { return child({.view = View::toward, .lift = 1}); });
  const std::pair<const char*, View> walks[] = {
      {"child_walk_side", View::side}, {"child_walk_away", View::away}, {"child_walk_toward", View::toward}};
  for (const auto& [name, view] : walks) {
    const std::vector<ChildPose> frames = walk(view);
    // walk gives four poses, so walk_frames must not be more than four, or the index runs past the
    // end.
    for (int i = 0; i < side::walk_frames; ++i) {
      add_texture(book, texture_name(name, i), [pose = frames[static_cast<std::size_t>(i)]] { return child(pose); });
    }
  }
  add_texture(book, "side_child_jump", [] {
    // Angles beyond 90 degrees raise a limb above its root: at 150 and 130 both arms are thrown
    // up. Designated fields have to keep the order of their declaration, and those left out keep
    // their defaults, here the side view.
    return child({.lift = 8,
                  .near_leg = 30,
                  .far_leg = 10,
                  .near_knee = 60,
                  .far_knee = 50,
                  .near_arm = 150,
                  .far_arm = 130,
                  .near_elbow = 10,
                  .far_elbow = 10});
  });
  add_texture(book, "side_child_fall", [] {
    return child({.lift = 4,
                  .near_leg = 8,
                  .far_leg = -8,
                  .near_knee = 10,
                  .far_knee = 4,
                  .near_arm = 110,
                  .far_arm = 70,
                  .near_elbow = -20,
                  .far_elbow = -10});
  });
  for (int i = 0; i < side::crying_frames; ++i)
    add_texture(book, texture_name("child_crying", i), [i] { return crying(i); });
  add_texture(book, texture_name("mother_idle", 0), [] { return mother(0, 0); });
  add_texture(book, texture_name("mother_idle", 1), [] { return mother(0, 1); });
  for (int i = 0; i < side::walk_frames; ++i) {
    // The step runs 0, 1, 0, -1: standing, full stride, standing, feet together.
    add_texture(book, texture_name("mother_walk", i),
                [i] { return mother(std::sin(static_cast<float>(i) * pi / 2), 0); });
  }
  for (int i = 0; i < side::demon_frames; ++i) add_texture(book, texture_name("demon", i), [i] { return demon(i); });
  add_texture(book, "side_demon_face", demon_face);
  for (int i = 0; i < side::glitch_frames; ++i) add_texture(book, texture_name("glitch", i), [i] { return glitch(i); });
  add_texture(book, "side_icon_bear", bear_icon);
  add_texture(book, "side_icon_key", key_icon);
  add_texture(book, "side_icon_photograph", photograph_icon);
}};

}  // namespace encerrado::art
