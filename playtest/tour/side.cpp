/*
 * Walks through the side game from its intro to an item pop-up, photographing its rooms, the
 * mother, the mirror and the jumpscare. stand_in() makes one room the live one, moves the player
 * there and snaps the camera, and the leg then sets off by hand what is to be seen. The opening
 * dialogue is closed before the first move.
 */
#include "commands.h"
#include "engine/render/sprite_renderer.h"
#include "game/side/dialogue.h"
#include "game/side/haunted_mirror.h"
#include "game/side/intro_glitch.h"
#include "game/side/mother.h"
#include "game/side/quests.h"
#include "game/side/room_camera.h"
#include "game/tags.h"

namespace encerrado::playtest {
namespace {

/// Puts the child in the room at `x` along it, with the camera settled there.
void stand_in(Session& session, std::string_view room, float x, float z = 1.2F) {
  // `x` and `z` are measured from the room's origin: "Hall" at 3.5 puts the child at that origin
  // plus {3.5, 0.62, 1.2}. A room that is already on stays on, so the second Hall shot does not
  // switch it on anew.
  Ref<Object> wanted;
  // The others off first, so that the room's own camera angle is set as it comes on.
  for (const Ref<RoomSettings>& settings : find_all<RoomSettings>(Inactive::include)) {
    Object& object = settings->object();
    if (object.name() == room) {
      wanted = object;
    } else {
      object.set_active(false);
    }
  }
  if (wanted) wanted->set_active(true);
  // A name that matches no room stops here, before the dereference below.
  if (!wanted) throw Stuck{fmt::format("the room {}", room)};
  // Moved as it stands, so that the volumes that it leaves hear of it.
  find_tagged(tag::Player)->set_position(wanted->position() + Vec3{x, 0.62F, z});
  // The player is moved first, then the camera is given the room, and the snap comes last, so that
  // it settles on the new place.
  CustomCameraController& camera = *find<CustomCameraController>();
  camera.SetCurrentRoom(wanted->get<RoomSettings>());
  camera.SnapToTarget();
  session.wait(0.6F);
}

void close_the_panel(Session& session) {
  if (dialogue_showing()) DialogueManager::Instance->EndDialogue();
  session.wait(0.1F);
}

const TourLeg side{"side", [](Session& session) {
                     session.load("MiniGame");
                     session.wait(0.5F);
                     session.shot("side_intro_glitch");
                     session.expect("the first words", dialogue_showing, 12);
                     session.wait(3);
                     session.shot("side_dialogue_panel");
                     close_the_panel(session);
                     session.shot("side_bedroom");
                     stand_in(session, "Bedroom", 1.4F);
                     session.shot("side_bedroom_bed");
                     stand_in(session, "Hall", 3.5F);
                     session.shot("side_hall");
                     stand_in(session, "Hall", 11.5F);
                     session.shot("side_hall_far_end");
                     stand_in(session, "Cellar", 5.6F);
                     session.shot("side_cellar");
                     stand_in(session, "Kitchen", 7.0F, 1.0F);
                     session.shot("side_kitchen");
                     MomController& mother = *find<MomController>();
                     mother.Appear();
                     // She walks 3 towards -x from her starting position. The first picture is
                     // taken 0.8 s in, the second at about 2.3 s, by when she is expected to have
                     // stopped.
                     mother.StartMoving(mother.StartingPosition + Vec3{-3, 0, 0});
                     session.wait(0.8F);
                     session.shot("side_mother_walking");
                     session.wait(1.5F);
                     session.shot("side_mother_standing");
                     mother.Disappear();
                     stand_in(session, "Mother's room", 2.0F);
                     session.shot("side_mothers_room");
                     stand_in(session, "Mother's room", 4.4F, 2.5F);
                     // With the 0.6 s in stand_in() this gives the mirror 2.8 s. What differs
                     // between the demon and the reflection shots is where the child stands: {4.4,
                     // 2.5} against {4.9, 1.8}.
                     session.wait(2.2F);
                     session.shot("side_mirror_demon");
                     stand_in(session, "Mother's room", 4.9F, 1.8F);
                     session.wait(2.2F);
                     session.shot("side_mirror_reflection");
                     find<DemonJumpscare>()->TriggerJumpscare();
                     session.wait(0.3F);
                     session.shot("side_jumpscare");
                     session.wait(2);
                     // What the drawer gives, as its pop-up shows it.
                     const Ref drawer = find_named("Drawer", Inactive::include)->get<DialogueTrigger>();
                     // Shown from the drawer's own icon and line, without opening it. The drawer
                     // is looked up among inactive objects too, as stand_in() switches off the
                     // rooms that it leaves.
                     ItemNotificationManager::Instance->ShowNotification(drawer->itemIcon, drawer->pickupLine, nullptr,
                                                                         [] {});
                     session.wait(0.3F);
                     session.shot("side_item_pop_up");
                   }};

}  // namespace
}  // namespace encerrado::playtest
