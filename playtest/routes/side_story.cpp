/*
 * Plays the side story through the bot's controls and stops with `Stuck` when the game does not
 * answer as expected. The two routes at the end string together the chapter functions; those are
 * built on `go_through` and `use`, which in turn rest on `hold_way` and `read_through`. The room,
 * the items and the quest are looked up in the game at each step, not remembered here. Text has to
 * be read away before the next use, because `can_move` stays false while a panel or a pop-up
 * shows.
 */
#include "routes/side_story.h"

#include "commands.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"
#include "game/side/dialogue.h"
#include "game/side/haunted_mirror.h"
#include "game/side/mother.h"
#include "game/side/quests.h"
#include "game/side/room_camera.h"

namespace encerrado::playtest::side {
namespace {

using input_event::Finger;

PlayerController3D_WithSprites& child() {
  const Ref found = find<PlayerController3D_WithSprites>();
  if (!found) throw Stuck{"the child"};
  return *found;
}

// The manager is tested first, so where there is none this answers that no pop-up shows.
bool pop_up_showing() {
  return ItemNotificationManager::Instance && ItemNotificationManager::Instance->notificationPanel->active_self();
}

// Throws rather than answering false when there is no child at all, so a wait on it ends at once
// and not at its limit. A fade that still takes the pointer counts as not being able to move.
bool can_move() {
  return child().isControllable && child().enabled() && !dialogue_showing() && !pop_up_showing() &&
         !(TransitionManager::Instance && TransitionManager::Instance->fadeImage->takes_pointer);
}

/// Holds one way of the child's until `done`, by the keys or the touch buttons.
void hold_way(Bot& bot, Vec2 way, const std::function<bool()>& done, float limit) {
  // One button stands for the whole way and x is looked at before y: {1, 0} presses "Move right",
  // {0, -1} "Move back". A slanting way would press only the sideways button, so callers pass one
  // axis at a time.
  if (input::touch_mode()) {
    const char* button = way.x > 0 ? "Move right" : way.x < 0 ? "Move left" : way.y > 0 ? "Move forward" : "Move back";
    const std::optional<Vec2> at = Controls::reachable(button);
    if (!at) throw Stuck{fmt::format("to find \"{}\"", button)};
    bot.controls.point(Finger::Action::down, *at);
    const bool reached = bot.session.wait_until(done, limit);
    // Lifted before the result is judged, so that a walk that ran out of time does not leave the
    // button held behind the exception. The keys below follow the same order.
    bot.controls.point(Finger::Action::up, *at);
    if (!reached) throw Stuck{"to walk there"};
  } else {
    bot.controls.walk(way);
    const bool reached = bot.session.wait_until(done, limit);
    bot.controls.walk(Vec2{0});
    if (!reached) throw Stuck{"to walk there"};
  }
  // Six frames with the way let go, before the caller looks at where the child stands.
  bot.session.wait(0.1F);
}

Object& thing_named(std::string_view name) {
  const Ref<Object> thing = find_named(name);
  if (!thing) throw Stuck{fmt::format("to find {}", name)};
  return *thing;
}

// Compares the object itself, not its name. With nothing in reach the current interactable is null
// and the answer is false.
bool standing_by(const Object& thing) {
  const Ref<Component> current = find<PlayerInteractor>()->currentInteractable;
  return current && &current->object() == &thing;
}

}  // namespace

void read_through(Bot& bot) {
  // Eighty rounds with at most one click each, so a text that does not close ends in `Stuck` and
  // not in an endless loop.
  for (int guard = 0; guard < 80; ++guard) {
    // The wait comes before the look: a panel set off by the use just made may need some frames to
    // show, and an early look would find nothing and return.
    bot.session.wait(0.2F);
    if (pop_up_showing()) {
      bot.controls.click("Take it");
    } else if (dialogue_showing()) {
      // "Close" is pressed as soon as it can be reached; until then the click goes to the panel
      // itself, to move the text on.
      bot.controls.click(Controls::reachable("Close") ? "Close" : "Dialogue panel");
    } else {
      return;
    }
  }
  throw Stuck{"to read to the end"};
}

void enter(Bot& bot) {
  bot.start_side_story();
  // The opening words start by themselves, so they are awaited here; `read_through` alone would
  // find an empty screen after 0.2 s and return.
  bot.session.expect("the first words", dialogue_showing, 15);
  read_through(bot);
  bot.session.expect("to move", can_move, 5);
}

// Walks in up to three stretches: back to a lane in front of the furniture, along x until level
// with the thing, then along z until the interactor picks it. An unknown name throws before any
// step is taken.
void use(Bot& bot, std::string_view name) {
  const Object& thing = thing_named(name);
  bot.session.expect("to move", can_move, 10);
  const float x = thing.position().x;
  // Level means within 0.12: for a thing at x 2, anywhere between 1.88 and 2.12.
  const auto near_x = [&] { return std::abs(child().position().x - x) < 0.12F; };
  // Along the front of the room, clear of the furniture; walking may bring him into a volume that talks by itself,
  // which stops him until it has been read.
  const float lane = thing.parent()->position().z + 1.2F;
  // Only needed when there is sideways walking to do and he is beyond the lane. With the parent at
  // z 0 the lane is at 1.2, so from z 2 he walks back first, and from z 0.8 he goes sideways at
  // once.
  if (!near_x() && !standing_by(thing) && child().position().z > lane) {
    hold_way(bot, {0, -1}, [&] { return child().position().z < lane || dialogue_showing(); }, 3);
    read_through(bot);
  }
  // A leg may be cut short by words that start on the way, so up to three are tried, and each
  // picks its direction afresh from where he is now.
  for (int leg = 0; leg < 3 && !near_x(); ++leg) {
    hold_way(bot, {child().position().x < x ? 1.0F : -1.0F, 0}, [&] { return near_x() || dialogue_showing(); }, 10);
    read_through(bot);
  }
  // This stretch ends by what the interactor has picked, not by distance. If the thing is not
  // picked within 4 s, `hold_way` throws, so the use below cannot go to something else.
  if (!standing_by(thing)) {
    const bool forward = child().position().z < thing.position().z;
    hold_way(bot, {0, forward ? 1.0F : -1.0F}, [&] { return standing_by(thing); }, 4);
  }
  bot.controls.use();
  // Time for the use to take effect: `mothers_round` looks at `IsPlayerHiding` straight after this
  // returns.
  bot.session.wait(0.2F);
}

void go_through(Bot& bot, std::string_view door, std::string_view next_room) {
  use(bot, door);
  read_through(bot);
  bot.session.expect(
      fmt::format("to come into the {}", next_room),
      [&] {
        const Ref room = find_named(next_room);
        return room && room->active() && can_move();
      },
      6);
}

void mothers_round(Bot& bot, bool hide) {
  go_through(bot, "Door to the kitchen", "Kitchen");
  // Taken before she is met, because the loop below runs until this reference turns false, which
  // is how her leaving is noticed.
  const Ref<DorvsMomSequence> round = find<DorvsMomSequence>();
  hold_way(bot, {1, 0}, dialogue_showing, 4);  // into her volume
  read_through(bot);
  if (!hide) {
    bot.session.expect("to be caught", dialogue_showing, 10);
    bot.session.wait(2.5F);
    bot.session.shot("side_caught");
    read_through(bot);
    bot.session.expect_scene("EscenaMenu", 12);
    return;
  }
  use(bot, "Pantry");
  const Ref<HidingSpot> pantry = find<HidingSpot>();
  if (!pantry->IsPlayerHiding) throw Stuck{"to hide"};
  bot.session.shot("side_hidden");
  // Each turn waits up to 30 s for either her words or her going. If she has gone, `read_through`
  // finds nothing and returns after 0.2 s, and the loop ends.
  while (round) {
    bot.session.expect("her to talk, or go", [&] { return !round || dialogue_showing(); }, 30);
    read_through(bot);
  }
  // Nothing was pressed to leave the pantry, so by the time she is gone the game itself must have
  // let him out.
  if (pantry->IsPlayerHiding) throw Stuck{"to be let out"};
}

void fetch_the_bear(Bot& bot) {
  use(bot, "Table");
  read_through(bot);
  // Checked here so that a missing key is reported as such, and not later as a cellar that could
  // not be entered.
  if (!QuestManager::Instance->HasItem("cellar_key")) throw Stuck{"the key"};
  go_through(bot, "Kitchen door", "Hall");
  go_through(bot, "Door to the cellar", "Cellar");
  // For words that may start on arrival; without any it costs 0.2 s.
  read_through(bot);
  use(bot, "Bear");
  read_through(bot);
  if (!QuestManager::Instance->HasItem("bear")) throw Stuck{"the bear"};
  go_through(bot, "Cellar stairs", "Hall");
}

void bear_to_bed(Bot& bot, bool photograph) {
  use(bot, "Bed");
  read_through(bot);
  if (!QuestManager::Instance->isBearInBed) throw Stuck{"the bear in bed"};
  if (!photograph) return;
  use(bot, "Drawer");
  read_through(bot);
  if (!QuestManager::Instance->HasItem("photograph")) throw Stuck{"the photograph"};
}

void to_the_mirror(Bot& bot, bool cleared) {
  go_through(bot, "Bedroom door", "Hall");
  go_through(bot, "Mama's door", "Mother's room");
  const Ref<HauntedMirror> mirror = find<HauntedMirror>();
  // Stops at the first ending of either kind, and after four uses at the latest.
  for (int use_of_it = 0; use_of_it < 4 && !mirror->isQuestComplete && !mirror->isPlayerCollapsed; ++use_of_it) {
    use(bot, "Mirror");
    bot.session.shot("side_the_mirror");
    read_through(bot);
  }
  // Exactly the wanted ending must have come. With `cleared` true, complete must be set and
  // collapsed not; with false, the other way round. Neither set, or both, throws in either case.
  if (cleared != mirror->isQuestComplete || cleared == mirror->isPlayerCollapsed) throw Stuck{"the mirror's ending"};
  bot.session.shot(cleared ? "side_mirror_cleared" : "side_collapsed");
  bot.session.expect_scene("EscenaMenu", 12);
}

namespace {

/// The whole story to the cleared mirror, then a second visit, which the photograph already finishes.
const Route story{"side-story", [](Bot& bot) {
                    enter(bot);
                    bot.session.shot("side_waking");
                    go_through(bot, "Bedroom door", "Hall");
                    // `use` and not `go_through`: on this visit the door is tried for its words
                    // and the quest, not to get into her room.
                    use(bot, "Mama's door");
                    read_through(bot);
                    if (!quest_active()) throw Stuck{"the quest"};
                    mothers_round(bot, true);
                    fetch_the_bear(bot);
                    go_through(bot, "Door to the bedroom", "Bedroom");
                    bear_to_bed(bot, true);
                    to_the_mirror(bot, true);

                    enter(bot);
                    to_the_mirror(bot, true);
                  }};

/// Caught by her; then, on the next visit, the story without the photograph, to the collapse; and a third visit that
/// finds the photograph and clears the mirror.
const Route caught{"side-caught", [](Bot& bot) {
                     enter(bot);
                     go_through(bot, "Bedroom door", "Hall");
                     // Ends at the menu, which is where the next `enter` has to start.
                     mothers_round(bot, false);

                     enter(bot);
                     go_through(bot, "Bedroom door", "Hall");
                     use(bot, "Mama's door");
                     read_through(bot);
                     mothers_round(bot, true);
                     fetch_the_bear(bot);
                     go_through(bot, "Door to the bedroom", "Bedroom");
                     bear_to_bed(bot, false);
                     to_the_mirror(bot, false);

                     // No bear is fetched on this visit: `bear_to_bed` counts on him still being
                     // in bed from the visit before.
                     enter(bot);
                     bear_to_bed(bot, true);
                     to_the_mirror(bot, true);
                   }};

}  // namespace
}  // namespace encerrado::playtest::side
