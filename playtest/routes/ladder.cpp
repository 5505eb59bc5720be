#include "bot.h"
#include "commands.h"
#include "engine/animation/animator.h"
#include "engine/core/search.h"
#include "engine/physics/collider.h"
#include "game/player/climbing.h"

namespace encerrado::playtest {
namespace {

/// The plank door to the box room waits for its lock, which is not in the house yet; it swings open as the lock will.
void open_attic_door() {
  find_named("Attic hinge")->get<Animator>()->set_int("Estado", 1);
  find_named("Attic door")->get<Collider>()->set_trigger(true);
}

/// Up the ladder from the box room, a few steps into the loft, and back down.
void climb_to_the_loft(Bot& bot) {
  bot.start_run();
  open_attic_door();
  const LadderMovement& ladder = *find<LadderMovement>();
  const Vec3 foot = ladder.ladderBottom->position();
  const Vec3 top = ladder.ladderTop->position();
  const Vec3 facing = axis::back;  // the ladder is to the south of its line

  bot.walk_to(foot + Vec3{0, -1, 1.3F});
  bot.session.shot("ladder_foot");
  bot.climb(ladder, facing, true);
  if (Bot::feet().y < top.y - 1.2F) throw Stuck{"to climb into the loft"};
  bot.session.shot("ladder_top");

  bot.walk_to(top + Vec3{0, -1, 1.6F});
  bot.session.shot("loft");
  bot.walk_to(top + Vec3{0, -1, 0.5F});
  bot.climb(ladder, facing, false);
  if (Bot::feet().y > foot.y - 0.8F) throw Stuck{"to climb back down"};
  bot.walk_to(foot + Vec3{0, -1, 1.3F});
  bot.session.shot("back_down");
}

const Route ladder{"ladder", climb_to_the_loft};

}  // namespace
}  // namespace encerrado::playtest
