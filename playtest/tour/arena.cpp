/*
 * Stages the arena fight for pictures, once won and once lost. Most of it is not played: the
 * boss's timers and counters are written directly so that the wanted move comes next, the game is
 * left to make it, and the picture is taken partway through. Both fights begin with
 * `into_the_arena` and end with a change of scene. The order inside a fight matters, because what
 * is set on him for one picture still holds for the next.
 */
#include "scenes/house/arena.h"

#include "bot.h"
#include "commands.h"
#include "engine/core/search.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/widget.h"
#include "game/arena/arena_start.h"
#include "game/arena/dorv_arena.h"
#include "game/arena/fight_end.h"
#include "game/arena/rocks.h"
#include "game/arena/thrown_knives.h"
#include "game/flow/knife_manager.h"
#include "game/flow/puerta_final.h"
#include "game/layers.h"
#include "game/player/player_damage.h"
#include "game/tags.h"
#include "session.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

// Looked up afresh at each call and not tested, so it may be called only while the arena is there.
DorvArena& boss() {
  return *find<DorvArena>();
}

Vec3 in_hall(Vec3 local) {
  return scenes::arena_centre + local;
}

Vec3 his_chest() {
  return boss().position() + Vec3{0, 1.3F, 0};
}

/// The final door used with the knife taken, and the entry shot through to its end.
void into_the_arena(Session& session, bool pictures) {
  enter_house(session);
  find<KnifeManager>()->isKnifePicked = true;
  PuertaFinal& door = *PuertaFinal::puertaFinal;
  // The count of opened locks is set to the number required, so that the use below opens the door
  // at once.
  door.trabas_desbloqueadas = PuertaFinal::trabas_a_desbloquear();
  door.accion_general();
  const float opened = clock::now();
  for (const auto& [at, name] : {std::pair{1.0F, "arena_entry_high"},
                                 {3.4F, "arena_entry_over_his_shoulder"},
                                 {6.4F, "arena_entry_towards_him"}}) {
    // Times count from the opening, not from the last picture, so the waits are 1, 2.4 and 3 s and
    // their rounding does not add up.
    session.wait(opened + at - clock::now());
    if (pictures) session.shot(name);
  }
  session.wait(opened + Arena_Start::shot_seconds + 0.3F - clock::now());
}

/// Stands the player there, looking at his chest, and lets him come out of his wait.
void face_him(Session& session, Vec3 local_eye) {
  hold_view(in_hall(local_eye), his_chest());
  // His wait counts as over, so he can act within the next frames. The view is set first, so that
  // he finds the player already in place.
  boss().timer = boss().idleTime;
  session.wait(0.05F);
}

void throw_rock_at_him(Session& session) {
  const Vec3 chest = his_chest() + Vec3{0, -0.1F, 0};
  // Starts about 1.2 from his chest, on the side he faces. At a speed of 20 it is there in some
  // four frames, well within the quarter second waited below.
  const Vec3 from = chest + boss().object().forward() * 1.2F + Vec3{0.3F, 0.1F, 0};
  Object& rock = Object::create("Thrown rock");
  // It has no `Rock` component; tag and layer alone make it pass for one, and they are set before
  // any frame runs.
  rock.set_tag(tag::Rock).set_layer(layer::Elemento).set_position(from);
  rock.add<SphereCollider>(0.1F);
  rock.add<Body>(Motion::dynamic, 1.2F).set_velocity(normalized(chest - from) * 20.0F);
  session.wait(0.25F);
}

/// The fight up to his fall and the knife in him: his stab, a throw and a knife in flight, a rock and his flinch, the
/// wounds, him down with the knife dropped, and the end.
void fight_to_the_win(Session& session) {
  into_the_arena(session, true);
  session.shot("arena_rocks_lying");
  find_all<Rock>().front()->accion_general();
  session.wait(0.6F);
  session.shot("arena_rock_in_hand");

  // `face_him` takes a place in the hall, so the centre is taken off here and added again there.
  // The eye ends up 1.6 above his feet and 2.2 away along z, close enough for the stab.
  face_him(session, boss().position() - scenes::arena_centre + Vec3{0.4F, 1.6F, -2.2F});
  session.expect("his stab", [] { return boss().isAttacking; }, 3);
  session.wait(0.45F);
  session.shot("arena_his_stab");
  session.wait(1);

  // Free to throw, with no cooldown left and no chance of a barrage. He is then moved about 4.5
  // away from where the player will stand.
  boss().canFarAttack = true;
  boss().isFarAttackCooldown = false;
  boss().barrageChance = 0;
  boss().agent->warp(in_hall({0, 0, 7}));
  face_him(session, {2.5F, 1.6F, 3.2F});
  session.expect("a throw", [] { return boss().isFarAttacking; }, 3);
  session.wait(0.45F);
  session.shot("arena_his_throw");
  session.expect("a knife in flight", [] { return !find_all_tagged(tag::Knife).empty(); }, 2);
  // Beside where it will be two frames on.
  const Ref<Object> knife = find_tagged(tag::Knife);
  // At a speed of 12, two frames carry the knife 0.4 on. The camera is put beside that spot, and
  // exactly two frames are run before the picture.
  const Vec3 then = knife->position() + knife->get<Body>()->velocity() * (2 * session.frame_time);
  const Vec3 across = normalized(cross(axis::up, knife->get<Body>()->velocity()));
  hold_view(then + across * 0.7F + Vec3{0, 0.2F, 0}, then);
  session.frame();
  session.frame();
  session.shot("arena_knife_in_flight");
  session.wait(2);

  face_him(session, boss().position() - scenes::arena_centre + Vec3{1.6F, 1.6F, -2});
  // Raised after `face_him`, which sets the timer to the idle time: done before, his wait would
  // count as over just the same. An attack already begun in between is waited out on the next
  // line.
  boss().idleTime = 1000;
  session.expect("him open to a rock", [] { return !boss().isAttacking && !boss().isFarAttacking; }, 5);
  throw_rock_at_him(session);
  session.expect("him hit", [] { return boss().isGettingHit; }, 1);
  session.shot("arena_his_flinch");
  // The flinch has to run out before he is set up for the last rock.
  session.wait(DorvArena::recovery_seconds);

  PlayerDamage& wounds = *find<PlayerDamage>();
  // Enough for the wounds to show; the lost fight uses fifteen.
  for (int blow = 0; blow < 5; ++blow) wounds.TakeDamage(1);
  session.wait(0.6F);
  session.shot("arena_wounds");

  // One short of the limit, so the next rock brings him down: with a limit of 3 the count is set
  // to 2.
  boss().rockHitCount = boss().maxRockHits - 1;
  throw_rock_at_him(session);
  session.wait(1.4F);
  const Ref<KnifeArena> dropped = find<KnifeArena>();
  hold_view(in_hall(boss().position() - scenes::arena_centre + Vec3{1.4F, 1.5F, -1.8F}),
            dropped ? dropped->position() : boss().position());
  session.wait(0.05F);
  session.shot("arena_him_down");
  // The dropped knife is taken first and he is used after it, with a few frames between.
  find<KnifeArena>()->accion_general();
  session.wait(0.2F);
  find<DorvDeadArena>()->accion_general();
  session.wait(1.2F);
  session.shot("arena_finish_it");
  const Ref strike = find_named("Strike");
  // Read only now, after the wait, when the button has its place on the screen. This click is the
  // one input that goes through the bot's controls.
  const Vec2 at = strike->get<Widget>()->placement().on_screen().centre();
  Bot bot{session};
  bot.controls.click_at(at);
  session.wait(2.5F);
  session.shot("arena_won");
  session.expect_scene("Creditos", 10);
}

/// He wins: the player's fall, his words and the way back to the menu.
void lose_the_fight(Session& session) {
  into_the_arena(session, false);
  face_him(session, boss().position() - scenes::arena_centre + Vec3{0.5F, 1.6F, -2});
  PlayerDamage& wounds = *find<PlayerDamage>();
  // Dealt without a frame between them, so he cannot act in the middle.
  for (int blow = 0; blow < 15; ++blow) wounds.TakeDamage(1);
  session.wait(2.5F);
  session.shot("arena_player_down");
  session.wait(4);
  session.shot("arena_lost");
  session.expect_scene("EscenaMenu", 10);
}

const TourLeg arena_leg{"arena", [](Session& session) {
                          // If the win gets stuck the exception leaves the leg, and the lost fight
                          // is not played.
                          fight_to_the_win(session);
                          lose_the_fight(session);
                        }};

}  // namespace
}  // namespace encerrado::playtest
