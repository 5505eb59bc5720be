/*
 * Builds a lock puzzle and joins its parts through one `Padlock` component. The controls of both
 * pantry doors are disabled first, then the lock gets its body, clip and wheels, and `Padlock`
 * receives the wheels, the wall texts and the door leaves. The close-up is placed from the lock's
 * pose, so it comes after that is set. The alternatives, sets of marks and notes, go into
 * `scene.setup` instead. The house, player, HUD and setup must be in the scene beforehand.
 */
#include "art/furniture/piano.h"
#include "art/furniture/strongboxes.h"
#include "art/pickups/paper_writing.h"
#include "art/pickups/pickups.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/search.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/house/combination_padlock.h"
#include "game/house/doors.h"
#include "game/house/pickups.h"
#include "game/layers.h"
#include "game/services/achievement_tracker.h"
#include "game/tags.h"
#include "scenes/house/close_ups.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/pickups.h"
#include "scenes/widgets/widgets.h"

// The combination padlock on the pantry's doors, the three digits painted up about the house, and the note that says
// in which rooms, first to last.
namespace encerrado::scenes {
namespace {

using combination::LockWheel;
using combination::Padlock;

/// Where each digit is daubed on a wall: the rooms in the order that the note gives.
struct DigitWall {
  Side side;
  float along;
  float height;
};
// Entry i belongs to `art::code_rooms[i]`; reordering one list alone would put a digit on a wall
// chosen for another room.
constexpr std::array<DigitWall, 3> digit_walls{
    {{Side::east, -4.3F, 1.3F}, {Side::north, -1.8F, 1.6F}, {Side::south, -11.3F, 1.45F}}};

/// The note lies in one of these.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> note_places{
    {{"LivingRoom", "armchair"}, {"EastCorridor", "stool"}, {"BackPassage", "cupboard"}}};

// The texts come back in code order, first digit first, and both the padlock and the order marks
// rely on that.
Refs<WorldText> daub_digits(HouseScene& scene) {
  Refs<WorldText> digits;
  for (std::size_t i = 0; i < art::code_rooms.size(); ++i) {
    const DigitWall& wall = digit_walls[i];
    const Pose at = scene.house.room(art::code_rooms[i]).on_wall(wall.side, wall.along, wall.height);
    // Facing into the room, a hair off the plaster.
    Object& daub =
        Object::create(fmt::format("Code digit in the {}", art::code_rooms[i]))
            .set_pose({at.position + at.rotation * Vec3{0, 0, 0.01F}, at.rotation * from_euler({0, 180, 0})});
    // The pose above was worked out in world space, so parenting must keep it.
    daub.set_parent(*scene.house.root, Keep::world_pose);
    WorldText& digit = daub.add<WorldText>("", 42, Color::hex(0x8C1E14));
    digit.area = {60, 60};
    digits.emplace_back(digit);
  }
  return digits;
}

/// Somebody kept here before marked, beside each digit, where it comes in the code: in one of these hands in each run.
void mark_the_order(HouseScene& scene, const Refs<WorldText>& digits) {
  // A row is one hand and a column is the place in the code, so the second digit is marked "II",
  // "||" or "(2)".
  constexpr std::array<std::array<std::string_view, 3>, 3> hands{{
      {"I", "II", "III"},
      {"|", "||", "|||"},
      {"(1)", "(2)", "(3)"},
  }};
  // Each hand gets a parent of its own with a mark in every code room, so one switch shows or
  // hides the whole set.
  for (const auto& hand : hands) {
    Object& marks = Object::create(fmt::format("Code order marked {}", hand[0]));
    marks.set_parent(*scene.house.root, Keep::world_pose);
    for (std::size_t i = 0; i < digits.size(); ++i) {
      Object& mark = marks.add_child(fmt::format("Mark in the {}", art::code_rooms[i]));
      const Pose digit = digits[i]->object().pose();
      // The offset is in the digit's own axes: 0.24 along its x and 0.1 down. Since the digit was
      // turned 180 degrees, that is 0.24 towards the wall pose's negative x.
      mark.set_pose({digit.position + digit.rotation * Vec3{0.24F, -0.1F, 0}, digit.rotation});
      mark.add<WorldText>(std::string{hand[i]}, 14, Color::hex(0x8C1E14)).area = {40, 20};
    }
    // Every set starts hidden. The sets share the same positions, so two shown together would
    // overlap.
    marks.set_active(false);
    scene.setup->codes.emplace_back(marks);
  }
}

void lay_notes(HouseScene& scene) {
  const Pickup note{"codigo", {"Scrap of paper", "Клочок бумаги"}, "drop_soft_1"};
  const art::PickupDesign& design = *art::pickup_design(note.hand_model);
  for (const auto& [room, spot] : note_places) {
    const Pose where = resting_on(scene.house.room(room).spot(spot), art::model(note.hand_model, design.design));
    // A note is laid at each of the three places and registered here; this function does not
    // choose between them.
    scene.setup->codigos.emplace_back(lay<Codigo>(scene.hud, note, where).object());
  }
}

// Lifts the shackle 0.022 in 0.2 seconds. The clip's name has to match `animationClipName`, and
// its target the child called "Shackle".
AnimationClip opening() {
  return AnimationClip{"Abrir"}.move("Shackle", {{0, {}}, {0.2F, {0, 0.022F, 0}, Ease::out}});
}

// `index` counts from zero but the names from one: index 0 makes "Wheel 1", which also becomes its
// `wheelID`.
LockWheel& add_wheel(Object& lock, int index, Vec3 place) {
  Object& wheel = lock.add_child(fmt::format("Wheel {}", index + 1), place);
  art::show(wheel, art::model("lock wheel", art::lock_wheel));
  // Centred 0.002 behind the wheel's origin, the box reaches from -0.008 to 0.004 in z.
  wheel.add<BoxCollider>(Vec3{0.028F, 0.028F, 0.012F}, Vec3{0, 0, -0.002F});
  for (int digit = 0; digit < 10; ++digit) {
    const Pose painted = art::wheel_digit_pose(digit);
    // The digits are children of the wheel, so they turn with it.
    Object& face = wheel.add_child(fmt::format("Digit {}", digit)).set_local_pose(painted);
    face.add<WorldText>(std::to_string(digit), 0.75F, Color::hex(0xF0E8D4), WorldText::Lighting::lit).area = {1.2F,
                                                                                                              1.2F};
  }
  wheel.add<AudioSource>();
  LockWheel& turning = wheel.add<LockWheel>();
  turning.wheelID = wheel.name();
  turning.turnSound = load_sound("dial_click");
  return turning;
}

/// The close-up camera in front of the wheels, which is the main camera while it shows, and its way back.
void add_close_up(HouseScene& scene, Padlock& padlock) {
  Object& lock = padlock.object();
  // The wheels' middle lies 0.11 below the lock's origin in its own axes. The camera stands 0.36
  // out from there and 0.04 higher, so it looks down by about 6 degrees.
  const Vec3 wheels = lock.position() + lock.rotation() * Vec3{0, -0.11F, 0};
  Object& view =
      add_close_up_camera("Pantry padlock camera", wheels + lock.rotation() * Vec3{0, 0.04F, 0.36F}, wheels, 32, 1);
  view.set_tag(tag::MainCamera);
  padlock.lockCamera = view;
  padlock.mainCamera = scene.player.camera->object();

  Canvas& canvas = add_canvas("Padlock close-up", order::close_up);
  Object& panel = canvas.object();
  panel.add<HeldStill>().jugador = scene.player.jugador;
  add_label(panel, {"Combination padlock", "Кодовый замок"}, Layout::at(anchor::top, {0, -40}, {600, 48}), 34,
            palette::brass);
  add_label(panel,
            {"Tap the left of a wheel to count it up, the right to count it down",
             "Нажмите слева на колёсико, чтобы прибавить, справа — чтобы убавить"},
            Layout::at(anchor::top, {0, -84}, {1000, 28}), 18, palette::ash);
  add_button(panel, {"Step back", "Отойти"}, Layout::at(anchor::top_right, {-30, -30}, {220, 56}))
      .clicked.add([at = Ref{padlock}] {
        // The button hangs on the canvas, not on the lock, so the reference is tested before use.
        if (at) at->ExitPanel();
      });
  panel.set_active(false);
  padlock.canvasToEnable = panel;
  padlock.canvasToDisable = scene.hud.canvas;
}

}  // namespace

void add_pantry_padlock(HouseScene& scene) {
  const HungDoor& first = scene.house.door("Pantry");
  const HungDoor& second = scene.house.door("Pantry 2");
  for (const HungDoor* door : {&first, &second}) {
    PuertaControl& control = controlled(*door);
    // Both leaves are held, not just the one the lock hangs on; otherwise the second door would
    // still work.
    control.set_enabled(false);
  }

  Object& lock = Object::create("Pantry combination padlock")
                     .set_layer(layer::Elemento)
                     .set_pose({first.hasp.position + first.hasp.rotation * Vec3{0, 0, 0.06F}, first.hasp.rotation});
  const art::Model& looks = art::model("combination padlock", art::combination_padlock_body);
  art::show(lock, looks);
  art::add_colliders(lock, looks);
  art::show(lock.add_child("Shackle"), art::model("combination padlock shackle", art::combination_padlock_shackle));
  // The hasp takes the lock's pose but is a child of the leaf, so it moves with the door, while
  // the lock itself is not attached to it.
  art::show(first.leaf->add_child("Pantry padlock hasp").set_pose(lock.pose()),
            art::model("padlock hasp", art::padlock_hasp));
  lock.add<ClipPlayer>(std::vector{opening()});
  lock.add<AudioSource>();

  Refs<LockWheel> wheels;
  for (int i = 0; i < Padlock::digits; ++i) {
    // Wheels are added in index order, the same first-to-last order as the wall digits.
    wheels.emplace_back(add_wheel(lock, i, art::lock_wheel_places[static_cast<std::size_t>(i)]));
  }
  Padlock& padlock = lock.add<Padlock>();
  padlock.wheels = wheels;
  padlock.combinationTexts = daub_digits(scene);
  // Must follow `daub_digits`, because each mark is placed from its digit's pose.
  mark_the_order(scene, padlock.combinationTexts);
  padlock.firstDoor = first.leaf;
  padlock.secondDoor = second.leaf;
  padlock._padlock = lock;
  padlock.animationClipName = "Abrir";
  padlock.unlockSound = load_sound("padlock_open");
  padlock.AchievementTracker = find<AchievementTracker>();
  add_close_up(scene, padlock);
  lay_notes(scene);
}

}  // namespace encerrado::scenes
