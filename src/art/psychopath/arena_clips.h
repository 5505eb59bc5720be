#pragma once

#include "engine/animation/animator_controller.h"

// How he fights in the arena.
namespace encerrado::art::psychopath {

/// A stab at arm's length; halfway through it calls `DorvArena::DealTripleDamage`.
const AnimationClip& melee();
/// A knife drawn back over the shoulder and thrown; at the release it calls `DorvArena::ThrowKnifeEvent`.
const AnimationClip& throw_knife();
/// He reels from a rock.
const AnimationClip& flinch();
/// He sinks to his knees and slumps; `downed` (a child of his root) is there from the moment he is down.
AnimationClip down(std::string_view downed);
/// Back up from his knees.
const AnimationClip& getting_up();

/// The states that `DorvArena` steers: "Idle", "Run", "Attack" (the throw), "AttackDamage", "GettingHit", "PreDead"
/// and "ToLife", on the float "Speed" and the triggers of the same names.
AnimatorController arena_controller(std::string_view downed);

}  // namespace encerrado::art::psychopath
