/*
 * Builds the animator for the view from clips that move and turn its root, the empty path, as
 * offsets from standing upright. Most of the work is in matching ends: a clip that falls stops in
 * the pose from which getting_up starts, and the other keyed clips come back to zero.
 * view_animations gathers them and wires up the few triggers.
 */
#include "art/clips/view_animations.h"

namespace encerrado::art {
namespace {

// Serves both as a place and as angles, since both are zero when standing.
constexpr Vec3 upright{0};
/// The cheek on the floor.
constexpr Vec3 lying{0.1F, -1.42F, 0};
// Degrees about x, y and z; the 72 of roll lays the head on its side.
constexpr Vec3 on_one_side{-6, 10, 72};
constexpr Vec3 kneeling{0, -0.7F, 0.05F};

/// Off the floor, a glance to either side, and up.
AnimationClip getting_up(std::string name, float seconds) {
  // Keys are in tenths of the clip, so one shape fits any length: at 6.6 seconds a beat is 0.66,
  // and he kneels from about 3.7 to 5.3 seconds.
  const float beat = seconds / 10;
  return AnimationClip{std::move(name)}
      .move("", {{3.4F * beat, lying}, {5.6F * beat, kneeling}, {8 * beat, kneeling}, {seconds, upright}})
      .turn("", {{3.2F * beat, on_one_side},
                 {5.2F * beat, {22, 0, 8}},
                 {6.6F * beat, {0, -32, -3}},
                 {8.2F * beat, {-4, 26, 3}},
                 {seconds, upright}});
}

AnimationClip collapsing(std::string name, float seconds) {
  // At 1.8 seconds the knees are down from 0.81 to 1.17, and the rest is the fall to the floor.
  return AnimationClip{std::move(name)}
      .move("",
            {{0, upright}, {0.45F * seconds, kneeling}, {0.65F * seconds, kneeling}, {seconds, lying, Ease::bounce}})
      .turn("",
            {{0, upright}, {0.3F * seconds, {-18, 8, -9}}, {0.65F * seconds, {28, -6, 10}}, {seconds, on_one_side}});
}

AnimationClip electrocution() {
  const auto spasm = [](float t) {
    // Three unrelated rates keep the axes from shaking in step, while -14 * t tips the head
    // further over the second.
    return Vec3{std::sin(t * 83) * 6 - 14 * t, std::sin(t * 61) * 5, std::sin(t * 97) * 7};
  };
  // A function has no last key to end on, so the length is given.
  return AnimationClip{"Electrocutar"}.turn("", spasm).lasts(1);
}

AnimationClip squeezing_through() {
  return AnimationClip{"Pasar"}
      .move("", {{0, upright}, {0.15F, kneeling}, {0.35F, kneeling}, {0.5F, upright}})
      .turn("", {{0, upright}, {0.2F, {20, 0, 14}}, {0.5F, upright}});
}

/// Sideways through a crack in a wall, two seconds long: the head stooped and turned, scraping along the stone.
AnimationClip fissure_squeeze() {
  // Read only at the four keys below, so the sines vary those poses and do not shake between them:
  // at 0.3 the pitch is about 9.1 and the roll 3.9.
  const auto scrape = [](float t) { return Vec3{8 + std::sin(t * 9) * 2.5F, 62, 6 + std::sin(t * 13) * 3}; };
  return AnimationClip{"Fissure"}
      .move("", {{0, upright}, {0.3F, {0, -0.25F, 0}}, {1.7F, {0, -0.3F, 0}}, {2, upright}})
      .turn("", {{0, upright},
                 {0.3F, scrape(0.3F)},
                 {0.9F, scrape(0.9F)},
                 {1.4F, scrape(1.4F)},
                 {1.7F, scrape(1.7F)},
                 {2, upright}});
}

AnimationClip hard_landing() {
  // Ease::in lets the drop gather speed into the impact, and the slow rise fills the other 1.8
  // seconds.
  return AnimationClip{"Fall"}
      .move("", {{0, upright}, {0.2F, {0, -1.2F, 0}, Ease::in}, {0.9F, {0, -1.15F, 0}}, {2, upright}})
      .turn("", {{0, upright}, {0.2F, {38, 0, 18}, Ease::in}, {1.1F, {24, 0, -8}}, {2, upright}});
}

/// One dip and back, as for a limping step or a blow.
AnimationClip lurch(std::string name, float seconds, Vec3 angles) {
  // The dip is deepest at three tenths: 0.225 seconds for a limp of 0.75.
  return AnimationClip{std::move(name)}
      .move("", {{0, upright}, {seconds * 0.3F, {0, -0.08F, 0}}, {seconds, upright}})
      .turn("", {{0, upright}, {seconds * 0.3F, angles, Ease::out}, {seconds, upright}});
}

}  // namespace

AnimatorController view_animations() {
  AnimatorController view{getting_up("Despertar", 6.6F),
                          getting_up("Examinar", 7.7F),
                          collapsing("OnDead", 1.8F),
                          collapsing("GasPlayer", 4),
                          getting_up("Stand", 3),
                          electrocution(),
                          squeezing_through(),
                          fissure_squeeze(),
                          hard_landing(),
                          lurch("Limp", 0.75F, {2, 0, 4}),
                          lurch("Damage", 0.45F, {-9, 5, 7}),
                          lurch("CameraBrea", 1.6F, {-3, 0, 0})};
  // Each trigger bears its state's name and may cut in on any state, blending over 0.1 seconds.
  for (const char* blow : {"OnDead", "GasPlayer", "Damage"})
    view.transition(any_state, blow, {when::trigger(blow)}, 0.1F);
  // Coming to, after the graves' gas.
  view.transition("GasPlayer", "Stand", {when::trigger("Stand")}, 0.1F);
  return view;
}

}  // namespace encerrado::art
