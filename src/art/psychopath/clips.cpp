/*
 * Poses the psychopath for the hunt, and supplies the stances and clips that his arena fight
 * builds on. The stances grow out of hunched(), so a change there reaches the clips here and in
 * the arena. Most clips run through keyed stances, but walk() computes its pose from the time with
 * stride() and striding_foot(), and breathing() wraps another movement and adds to the pose it
 * returns. hunting_controller() joins the clips into states driven by the game's parameters, and
 * the attack reports its end to Psicopata through an event.
 */
#include "art/psychopath/clips.h"

#include "game/psychopath/psicopata.h"

namespace encerrado::art::psychopath {
namespace {

// The time for two steps, one with each foot, so that the feet keep up with walking_pace.
constexpr float cycle = 2 * step_length / walking_pace;
/// The share of the cycle for which a foot is down.
constexpr float planted = 0.56F;
constexpr float farthest_forward = 0.43F;
constexpr float toe_length = 0.2F;
// Degrees by which the heel has risen when the foot leaves the ground.
constexpr float push_off = 42;

float wave(float turns) {
  return std::sin(2 * pi * turns);
}

/// A foot that is `phase` of the way from one landing to the next.
Stance::Foot striding_foot(float side, float phase) {
  const Vec3 rest = skeleton[on_side(left_foot, side)].position;
  // Places a foot that is down, from share 0 at landing to 1 at lift-off. The toe moves back by
  // planted * 2 * step_length in planted * cycle seconds, which is exactly walking_pace, so the
  // foot doesn't slide while he advances.
  const auto on_ground = [&](float share) {
    // Halfway through the rise, at share 0.8, this is 42 * 0.5 * 0.5 = 10.5 degrees; at 1 it is
    // the full 42.
    const float heel = push_off * std::pow(inverse_lerp(0.6F, 1, share), 2.0F);
    const Vec3 toe{rest.x, 0, farthest_forward + toe_length - share * planted * 2 * step_length};
    // The ankle is swung about the toe, so the toe stays on the floor while the heel rises.
    return Stance::Foot{toe + turn_about(axis::right, heel) * Vec3{0, rest.y, -toe_length}, {heel, 0, 0}};
  };
  if (phase < planted) return on_ground(phase / planted);
  const float swing = inverse_lerp(planted, 1, phase);
  const float lift = side < 0 ? 0.03F : 0.1F;  // he drags the left one
  // Runs from the place of lift-off to that of landing, so the foot joins its planted part at both
  // ends without a jump.
  const Vec3 ankle = lerp(on_ground(1).ankle, on_ground(0).ankle, smooth(swing));
  // wave(swing / 2) is 0 at both ends and 1 in the middle, so the lift and the outward swing are
  // gone when the foot touches down. Meanwhile the heel comes back from push_off to 0.
  return {ankle + Vec3{0.03F * side, lift, 0} * wave(swing / 2), {push_off * (1 - smooth(swing)), 0, 0}};
}

Stance stride(float seconds) {
  const float phase = seconds / cycle;  // the right foot lands at 0
  // 1 when the right foot lands, and -1 when the left does, at phase 0.5.
  const float swing = wave(phase + 0.25F);
  // Above 0 from phase 0.53 to 1.03, with its peak at 0.78, while his weight is on the left foot.
  const float limp = std::max(0.0F, -wave(phase - 0.03F));
  // A jerk of the head round phase 0.72. By 0.755 it has fallen to 0.37, and at both ends of the
  // cycle it is practically 0, so the loop shows no seam.
  const float twitch = std::exp(-std::pow((phase - 0.72F) / 0.035F, 2.0F));
  // Waves of 2 * phase run once per step, the others once per cycle; both are back at their start
  // at phase 1, which the loop needs.
  Stance stance = hunched()
                      .shifted({0.03F * wave(phase), -0.035F - 0.028F * wave(2 * phase + 0.2F) - 0.025F * limp, 0.03F})
                      .turned(hips, {2, -9 * swing, 3 * wave(phase)})
                      .turned(spine, {3 + 3 * limp, 6 * swing, -3 * wave(phase)})
                      .turned(chest, {2 * wave(2 * phase), 9 * swing, 4 * limp})
                      .turned(neck, {-3 * limp, -4 * swing, 0})
                      .turned(head, {-5 - 2 * wave(2 * phase), -2 * swing, -4 * limp - 6 * twitch})
                      .turned(right_arm, {7 * swing, 0, 0})
                      .turned(right_forearm, {-14 + 5 * wave(phase + 0.1F), 0, 0})
                      .turned(left_arm, {4 - 15 * wave(phase + 0.17F), 0, 0})
                      .turned(left_forearm, {-7 * wave(phase + 0.07F), 0, 0});
  // The feet are half a cycle apart. As planted is more than 0.5, both are down for 0.06 of the
  // cycle after each landing.
  stance.feet = {striding_foot(-1, wrap(phase + 0.5F, 1)), striding_foot(1, wrap(phase, 1))};
  return stance;
}

/// Adds so many heavy breaths to a movement of that length.
Movement breathing(float length, float breaths, Movement movement) {
  return [=](float seconds) {
    // A whole number of breaths brings this back to 0 at the end, so a looping clip joins up;
    // idle() takes 3 in 9 seconds.
    const float breath = wave(seconds / length * breaths);
    return movement(seconds)
        .shifted({0, 0.006F * breath, 0})
        .turned(chest, {-2.5F * breath, 0, 0})
        .turned(neck, {1.5F * breath, 0, 0})
        .turned(left_arm, {2 * breath, 0, -breath})
        .turned(right_arm, {2 * breath, 0, breath});
  };
}

/// The head gets there first, and the body follows.
Stance glancing(float yaw, float tilt, float follow) {
  // With follow at 0 only neck and head turn: a yaw of -75 gives them -18.75 and -30 degrees. With
  // follow at 1, spine and chest add 0.2 and 0.25 of the yaw.
  return hunched()
      .turned(spine, {0, yaw * 0.2F * follow, 0})
      .turned(chest, {-4 * follow, yaw * 0.25F * follow, 0})
      .turned(neck, {0, yaw * 0.25F, 0})
      .turned(head, {0, yaw * 0.4F, tilt})
      .shifted({yaw * 0.0005F * follow, 0, 0});
}

/// He draws himself up to his full height and shakes with laughter.
AnimationClip fit() {
  const Stance arched = hunched()
                            .shifted({0, 0.04F, 0.05F})
                            .with(spine, {-6, 0, 0})
                            .with(chest, {-10, 0, 0})
                            .with(neck, {-8, 0, 0})
                            .with(head, {-32, 0, -10})
                            .with(left_arm, {14, 0, -30})
                            .with(right_arm, {14, 0, 30})
                            .mouth(0.8F);
  const Stance doubled = hunched().turned(spine, {16, 0, 0}).turned(head, {30, 0, 0}).mouth(0.3F);
  const Stance broken = hunched().turned(neck, {0, 0, 25}).turned(head, {0, 0, 55});
  const Movement poses = through({{0, hunched()},
                                  {1, arched},
                                  {3, arched.turned(head, {0, 20, 25})},
                                  {3.7F, doubled},
                                  {4.6F, doubled},
                                  {4.75F, broken, Ease::overshoot},
                                  {6, broken},
                                  {6.5F, hunched()}});
  return record("Fit", 6.5F, [poses](float seconds) {
    const Stance stance = poses(seconds);
    // He shakes five times a second, and harder the wider his mouth is open: at a jaw of 0.8 the
    // chest rocks by 2.4 degrees and the head by 3.2. With the jaw at 0 he keeps still.
    const float shake = stance.jaw * wave(seconds * 5);
    return stance.turned(chest, {3 * shake, 0, 0}).turned(head, {4 * shake, 0, 0}).mouth(stance.jaw + 0.2F * shake);
  });
}

/// He whets the knife on the hook, and looks up to listen.
AnimationClip whetting() {
  const Stance ready = hunched()
                           .turned(head, {32, 0, 0})
                           .with(left_arm, {-38, 28, -8})
                           .with(left_forearm, {-72, 0, 0})
                           .with(right_arm, {-42, -22, 10})
                           .with(right_forearm, {-70, 0, 0})
                           .with(right_hand, {55, 0, 0});
  const Stance drawn = ready.with(right_arm, {-18, 5, 24}).with(right_forearm, {-84, 0, 0}).turned(chest, {0, 8, 0});
  std::vector<Keyframe<Stance>> keys{{0, hunched()}};
  // Four strokes, a second apart, each drawing the knife for 0.35 seconds. The last ends at 4.25,
  // before the next key at 4.8, so the times keep rising.
  for (const float start : {0.9F, 1.9F, 2.9F, 3.9F})
    keys.insert(keys.end(), {{start, ready}, {start + 0.35F, drawn, Ease::in}});
  const Stance listening = drawn.turned(head, {-40, 40, -20});
  keys.insert(keys.end(), {{4.8F, drawn}, {4.95F, listening, Ease::out}, {6.2F, listening}, {7, hunched()}});
  return record("Whet", 7, through(keys));
}

}  // namespace

Stance hunched() {
  return Stance{}
      .shifted({0, -0.05F, -0.05F})
      .with(hips, {5, 0, 0})
      .with(spine, {8, 0, 2})
      .with(chest, {15, 0, -6})
      .with(neck, {20, 0, 0})
      .with(head, {-33, 0, 20})
      .with(left_arm, {-24, 0, -3})
      .with(left_forearm, {-12, 0, 0})
      .with(right_arm, {-14, 0, 15})
      .with(right_forearm, {-34, 0, 0})
      .with(right_hand, {38, 30, 0})
      .with(left_hand, {0, -50, 0})
      .stepped(-1, {-0.05F, 0, -0.1F}, {0, -14, 0})
      .stepped(1, {0.05F, 0, 0.1F}, {0, 10, 0});
}

const AnimationClip& walk() {
  static const AnimationClip clip = record("walk_dorv_new", cycle, stride).looping();
  return clip;
}

const AnimationClip& idle() {
  static const AnimationClip clip = [] {
    const Stance cocked = hunched().turned(head, {0, 0, -34});
    // The head drifts for 4 seconds, snaps over in 0.15 and stays there until 6.5. The first and
    // last keys are the same, which closes the loop.
    const Movement poses = through({{0, hunched()},
                                    {4, hunched().turned(head, {0, 0, 9})},
                                    {4.15F, cocked, Ease::overshoot},
                                    {6.5F, cocked},
                                    {9, hunched()}});
    return record("Idle", 9, breathing(9, 3, poses)).looping();
  }();
  return clip;
}

const AnimationClip& look_around() {
  static const AnimationClip clip = [] {
    // The head whips round in 0.2 seconds with follow at 0, and the body has caught up only by 2.
    const Movement poses = through({{0, hunched()},
                                    {0.6F, hunched()},
                                    {0.8F, glancing(-75, -8, 0), Ease::out},
                                    {2, glancing(-85, -20, 1)},
                                    {2.5F, glancing(-85, -24, 1)},
                                    {4.1F, glancing(50, 4, 0.6F)},
                                    {4.25F, glancing(95, 14, 0.7F), Ease::overshoot},
                                    {5.6F, glancing(100, 26, 1)},
                                    {7, hunched()}});
    return record("LookAround", 7, breathing(7, 3, poses)).looping();
  }();
  return clip;
}

const AnimationClip& trapped() {
  static const AnimationClip clip = [] {
    const Stance bent = hunched()
                            .shifted({0, -0.22F, -0.16F})
                            .turned(hips, {22, 0, 0})
                            .turned(spine, {16, 8, 0})
                            .turned(head, {25, 0, 0})
                            .with(left_arm, {-62, 0, 14})
                            .mouth(0.3F);
    const Stance heaving = hunched()
                               .shifted({-0.06F, -0.12F, -0.24F})
                               .turned(chest, {-22, -14, 0})
                               .turned(head, {-8, 0, -25})
                               .with(right_arm, {-70, 0, 45})
                               .stepped(1, {0, 0.05F, 0}, {-20, 0, 0})
                               .mouth(1);
    // He begins and ends bent, so the loop closes; the heave starts at 0.4 and is held from 0.6 to
    // 0.9.
    return record("Trapped", 1.4F,
                  through({{0, bent}, {0.4F, bent}, {0.6F, heaving, Ease::out}, {0.9F, heaving}, {1.4F, bent}}))
        .looping();
  }();
  return clip;
}

// The order counts: hunting_controller() uses a clip's place here as its UniqueAlertaIndex, so
// fit() is 0 and whetting() is 1.
const std::vector<AnimationClip>& variations() {
  static const std::vector<AnimationClip> clips{fit(), whetting()};
  return clips;
}

const AnimationClip& attack() {
  static const AnimationClip clip = [] {
    const Stance reared = hunched()
                              .shifted({0, 0.02F, 0.06F})
                              .with(chest, {0, 18, 4})
                              .with(head, {-14, -14, -10})
                              .with(right_arm, {-85, 20, 22})
                              .with(right_forearm, {-95, 0, 0})
                              .with(right_hand, {75, -75, 0})
                              .with(left_arm, {-72, 0, -22})
                              .with(left_forearm, {-30, 0, 0})
                              .stepped(-1, {0, 0.14F, 0.3F})
                              .mouth(0.7F);
    const Stance upon = hunched()
                            .shifted({0, -0.06F, 0.24F})
                            .with(chest, {16, -3, 0})
                            .with(head, {-44, 2, -18})
                            .with(right_arm, {-82, 34, 24})
                            .with(right_forearm, {-112, 0, 0})
                            .with(right_hand, {80, -80, 0})
                            .with(left_arm, {-100, 0, -24})
                            .with(left_forearm, {-32, 0, 0})
                            .stepped(-1, {0, 0, 0.6F})
                            .mouth(1);
    const Stance struck = upon.shifted({0, -0.02F, 0.06F})
                              .turned(chest, {1, -2, 0})
                              .turned(head, {-2, 2, 34})
                              .with(right_arm, {-92, -8, 0})
                              .with(right_forearm, {-24, 0, 0});
    const Movement poses = through({{0, hunched()},
                                    {0.28F, reared, Ease::out},
                                    {0.5F, upon},
                                    {0.66F, upon.turned(head, {0, 0, 8})},
                                    {0.8F, struck, Ease::in},
                                    {1.1F, struck},
                                    {1.25F, struck.mouth(0)}});
    // The event sits at the very end of the clip, after the blow at 0.8 and the pause that follows
    // it. The last key is still the struck pose, so he doesn't straighten up within the clip.
    return record("Attack", 1.25F, poses).event(1.25F, &Psicopata::OnAttackAnimationFinished);
  }();
  return clip;
}

AnimatorController hunting_controller() {
  const auto posture = [](Psicopata::Postura wanted) { return when::equals("Estado", static_cast<int>(wanted)); };
  const Condition moving = posture(Psicopata::Postura::moving);
  const Condition standing = posture(Psicopata::Postura::standing);
  const std::string& walking = walk().name();
  const std::string& looking = look_around().name();

  AnimatorController controller{walk(), look_around(), attack(), trapped()};
  controller.start_in(looking).transition(any_state, attack().name(), {when::trigger("DeadTrigger")}, 0.1F);
  int index = 0;
  for (const AnimationClip& variation : variations()) {
    // Both conditions belong to the one transition: the trigger asks for a variation and the index
    // picks which.
    const std::vector chosen{when::equals("UniqueAlertaIndex", index++), when::trigger("PlayUniqueAlerta")};
    // A variation is entered from looking around alone. He leaves it early if he starts moving,
    // and otherwise goes back to looking around when it is over.
    controller.state(variation.name(), variation)
        .transition(looking, variation.name(), chosen, 0.3F)
        .transition(variation.name(), walking, {moving}, 0.3F)
        .transition(variation.name(), looking, {when::finished()}, 0.3F);
  }
  // The attack is left on posture and not on when::finished(), so what holds him in it is an
  // Estado that is neither moving nor standing.
  return controller.transition(walking, looking, {standing}, 0.35F)
      .transition(looking, walking, {moving}, 0.3F)
      .transition(attack().name(), walking, {moving})
      .transition(attack().name(), looking, {standing});
}

}  // namespace encerrado::art::psychopath
