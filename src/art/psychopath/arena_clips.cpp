/*
 * Poses the psychopath for his arena fight and joins the clips into one state machine. The clips
 * begin and end on hunched() or kneeling(), with keys timed in seconds between, so one can follow
 * another without a jump. The stab and the throw also call into DorvArena at the moment their
 * striking pose is reached. arena_controller() gathers them with idle() and walk(); its triggers
 * carry the names of the states they start, so a renamed clip needs its trigger and transitions
 * renamed too.
 */
#include "art/psychopath/arena_clips.h"

#include "art/psychopath/clips.h"
#include "game/arena/dorv_arena.h"

namespace encerrado::art::psychopath {
namespace {

constexpr float melee_length = 1;
// Has to stay between the neighbouring keys of melee(), at 0.3 and 0.75.
constexpr float melee_strikes = 0.55F;
constexpr float throw_length = 1.2F;
constexpr float throw_releases = 0.62F;
constexpr float flinch_length = 0.9F;
constexpr float sinking = 1.1F;
constexpr float rising = 3.24F;
/// Faster than his walk: in the arena he runs.
constexpr float running_pace = 2.8F;

// down() ends on this stance and getting_up() begins on it, so a change here keeps the two joined,
// where a change to one of their keys alone would make him jump.
Stance kneeling() {
  return hunched()
      .shifted({0, -0.62F, 0.12F})
      .with(spine, {34, 0, 6})
      .with(chest, {24, 6, -4})
      .with(neck, {18, 0, 0})
      .with(head, {26, 10, 24})
      .with(left_arm, {8, 0, -8})
      .with(left_forearm, {-10, 0, 0})
      .with(right_arm, {-12, 0, 14})
      .with(right_forearm, {-20, 0, 0})
      .stepped(-1, {0, 0, -0.35F}, {-60, 0, 0})
      .stepped(1, {0, 0, -0.25F}, {-55, 0, 0})
      .mouth(0.4F);
}

}  // namespace

// Built on the first call and kept, so callers share one clip, as with the others returned by
// reference.
const AnimationClip& melee() {
  static const AnimationClip clip = [] {
    const Stance drawn = hunched()
                             .shifted({0, 0.02F, -0.04F})
                             .with(chest, {-4, 30, 0})
                             .with(right_arm, {-100, 30, 40})
                             .with(right_forearm, {-100, 0, 0})
                             .with(right_hand, {70, -60, 0})
                             .with(left_arm, {-50, 0, -20})
                             .mouth(0.6F);
    const Stance lunged = hunched()
                              .shifted({0, -0.08F, 0.28F})
                              .with(chest, {20, -20, 0})
                              .with(head, {-40, 0, -10})
                              .with(right_arm, {-78, -20, 4})
                              .with(right_forearm, {-8, 0, 0})
                              .with(right_hand, {70, -80, 0})
                              .with(left_arm, {-20, 0, -30})
                              .stepped(1, {0, 0, 0.5F})
                              .mouth(1);
    // The lunge is reached at 0.55 and held until 0.75, which leaves the arm out for 0.2 seconds
    // after the damage is dealt. Key and event share melee_strikes, so retiming moves both.
    return record("AttackDamage", melee_length,
                  through({{0, hunched()},
                           {0.3F, drawn, Ease::out},
                           {melee_strikes, lunged, Ease::in},
                           {0.75F, lunged},
                           {melee_length, hunched()}}))
        .event(melee_strikes, &DorvArena::DealTripleDamage);
  }();
  return clip;
}

const AnimationClip& throw_knife() {
  static const AnimationClip clip = [] {
    const Stance cocked = hunched()
                              .shifted({0, 0.04F, -0.08F})
                              .with(spine, {-6, 20, 0})
                              .with(chest, {-10, 24, 0})
                              .with(head, {-30, -30, 0})
                              .with(right_arm, {-160, 10, 30})
                              .with(right_forearm, {-70, 0, 0})
                              .with(right_hand, {40, 0, 0})
                              .with(left_arm, {-80, 0, -30})
                              .with(left_forearm, {-20, 0, 0})
                              .stepped(-1, {0, 0, 0.25F})
                              .mouth(0.5F);
    const Stance flung = hunched()
                             .shifted({0, -0.04F, 0.16F})
                             .with(spine, {14, -14, 0})
                             .with(chest, {16, -20, 0})
                             .with(head, {-44, 8, -8})
                             .with(right_arm, {-70, -24, 4})
                             .with(right_forearm, {-6, 0, 0})
                             .with(left_arm, {-10, 0, -20})
                             .stepped(-1, {0, 0, 0.3F})
                             .mouth(1);
    // The draw takes 0.45 seconds and the throw itself only 0.17, so the knife leaves at 0.62,
    // just as the arm reaches its flung pose.
    return record("Attack", throw_length,
                  through({{0, hunched()},
                           {0.45F, cocked, Ease::out},
                           {throw_releases, flung, Ease::in},
                           {0.9F, flung},
                           {throw_length, hunched()}}))
        .event(throw_releases, &DorvArena::ThrowKnifeEvent);
  }();
  return clip;
}

const AnimationClip& flinch() {
  static const AnimationClip clip = [] {
    const Stance reeling = hunched()
                               .shifted({0.06F, 0.03F, -0.26F})
                               .with(spine, {-24, -16, 12})
                               .with(chest, {-26, -20, 14})
                               .with(head, {-70, 24, 36})
                               .with(left_arm, {-110, 0, -40})
                               .with(left_forearm, {-110, 0, 0})
                               .with(right_arm, {-30, 0, 50})
                               .stepped(1, {0, 0, -0.3F})
                               .mouth(1);
    // The blow throws him back within 0.12 seconds. The key at 0.5 changes only the head, so he
    // doesn't freeze before he recovers.
    return record("GettingHit", flinch_length,
                  through({{0, hunched()},
                           {0.12F, reeling, Ease::overshoot},
                           {0.5F, reeling.turned(head, {10, 0, -10})},
                           {flinch_length, hunched()}}));
  }();
  return clip;
}

// Returned by value and built anew for each call, because the name of the child to show is part of
// the clip.
AnimationClip down(std::string_view downed) {
  const Stance sagging = hunched().shifted({0, -0.25F, -0.05F}).with(head, {-60, 0, 10}).mouth(1);
  // The child appears at 1.1 * 0.5 = 0.55 seconds, while he is still between sagging at 0.3 and
  // his knees at 1.1.
  return record("PreDead", sinking,
                through({{0, hunched()}, {0.3F, sagging, Ease::out}, {sinking, kneeling(), Ease::in}}))
      .show(std::string{downed}, sinking * 0.5F);
}

const AnimationClip& getting_up() {
  static const AnimationClip clip = [] {
    const Stance pushing = kneeling().shifted({0, 0.2F, 0}).with(head, {-30, 0, 10}).with(right_arm, {-40, 0, 20});
    // For the first 1.4 seconds only his head moves; he pushes himself up until 2.4 and
    // straightens in the remaining 0.84.
    return record("ToLife", rising,
                  through({{0, kneeling()},
                           {1.4F, kneeling().turned(head, {-40, 0, -30})},
                           {2.4F, pushing},
                           {rising, hunched(), Ease::smooth}}));
  }();
  return clip;
}

AnimatorController arena_controller(std::string_view downed) {
  AnimatorController controller{idle(), melee(), throw_knife(), flinch(), down(downed), getting_up()};
  controller.state("Run", walk(), running_pace).start_in(idle().name());
  // These can break into whatever he is doing. PreDead has no way out of its own below, so he
  // stays on his knees until one of these triggers comes.
  for (const std::string_view triggered : {"AttackDamage", "GettingHit", "PreDead", "ToLife", "Idle"}) {
    controller.transition(any_state, triggered, {when::trigger(std::string{triggered})}, 0.12F);
  }
  const std::string& standing = idle().name();
  // A Speed above 0.5 cuts the throw short. At 0.3 the throw plays to its end and goes to Idle,
  // and from there to Run, since 0.3 is above 0.1.
  return controller.transition(standing, "Run", {when::above("Speed", 0.1F)}, 0.25F)
      .transition("Run", standing, {when::below("Speed", 0.1F)}, 0.25F)
      .transition("Attack", "Run", {when::above("Speed", 0.5F)}, 0.25F)
      .transition("Attack", standing, {when::finished()}, 0.3F)
      .transition("AttackDamage", standing, {when::finished()}, 0.2F)
      .transition("GettingHit", standing, {when::finished()}, 0.25F)
      .transition("ToLife", standing, {when::finished()}, 0.3F);
}

}  // namespace encerrado::art::psychopath
