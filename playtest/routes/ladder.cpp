#include "bot.h"
#include "commands.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/search.h"
#include "engine/physics/collider.h"
#include "game/house/passages.h"
#include "game/player/climbing.h"

namespace encerrado::playtest {
namespace {

/// The plank door to the box room waits for its padlock's key, and the garage's iron door for the house's power; they
/// swing open as they will.
void open_attic_door() {
  find_named("Attic hinge")->get<Animator>()->set_int("Estado", 1);
  find_named("Attic door")->get<Collider>()->set_trigger(true);
}

void open_garage_door(Bot& bot) {
  find_named("Garage hinge")->get<ClipPlayer>()->play();
  bot.session.wait(1.5F);
}

/// Up the attic's ladder from the box room, a few steps into the loft, and back down; then up the garage's ladder into
/// the loft over it, and back down.
void climb_the_ladders(Bot& bot) {
  bot.start_run();
  open_attic_door();
  const Ladder& attic = *find<Ladder>();

  bot.walk_to(Ladder::bottom + Vec3{0, -1, 0.5F});
  bot.session.shot("ladder_foot");
  bot.climb(attic);
  if (Bot::feet().y < Ladder::top.y - 1.2F) throw Stuck{"to climb into the loft"};
  bot.session.shot("ladder_top");
  bot.walk_to(Ladder::top + Vec3{0, -1, 1.6F});
  bot.session.shot("loft");
  bot.walk_to(Ladder::top + Vec3{0, -1, 0.5F});
  bot.climb(attic);
  if (Bot::feet().y > Ladder::bottom.y - 0.8F) throw Stuck{"to climb back down"};
  bot.walk_to(Ladder::bottom + Vec3{0, -1, 1.3F});
  bot.session.shot("back_down");

  open_garage_door(bot);
  const LadderMovement& garage = *find<LadderMovement>();
  const Vec3 foot = garage.ladderBottom->position();
  const Vec3 top = garage.ladderTop->position();
  const Vec3 facing = axis::back;  // the ladder is to the south of its line
  bot.walk_to(foot + Vec3{0, -1, 1.3F});
  bot.session.shot("garage_ladder_foot");
  bot.climb(garage, facing, true);
  if (Bot::feet().y < top.y - 1.2F) throw Stuck{"to climb into the garage's loft"};
  bot.walk_to(top + Vec3{0, -1, 1.6F});
  bot.session.shot("garage_loft");
  bot.walk_to(top + Vec3{0, -1, 0.5F});
  bot.climb(garage, facing, false);
  if (Bot::feet().y > foot.y - 0.8F) throw Stuck{"to climb back down into the garage"};
  bot.walk_to(foot + Vec3{0, -1, 1.3F});
}

const Route ladder{"ladder", climb_the_ladders};

}  // namespace
}  // namespace encerrado::playtest
