/*
 * Builds the room behind the menu and hands its camera, music, lantern and the figure's body back
 * in a MenuRoom, through which the other menu builders reach them. The room is made of a shell of
 * plain blocks and of ready-made designs set out in world coordinates. build_menu_room settles the
 * environment first, then adds shell, furniture, lights, figure and view in turn, because later
 * steps read what earlier ones placed. The camera's stopping points are children of one rig, each
 * paired with an angle kept in the glide component.
 */
#include "art/furniture/horrors.h"
#include "art/furniture/lamps.h"
#include "art/furniture/ornaments.h"
#include "art/furniture/seats.h"
#include "art/furniture/storage.h"
#include "art/furniture/tables.h"
#include "art/modelling/model.h"
#include "art/psychopath/clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/posing.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/menu/menu_camera.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/looks.h"
#include "scenes/menu/menu_scene.h"

namespace encerrado::scenes {
namespace {

using art::Modeller;
namespace finish = art::finish;
namespace figure = art::psychopath;

// Width is shared evenly about x 0, so the side walls stand at -3.5 and 3.5. Depth counts from z 0
// to the back wall; the room also runs 2 the other way, to z -2, and so is 10 long in all.
constexpr float width = 7;
constexpr float depth = 8;
constexpr float height = 3;
/// Where he stands: to the right of the first view, the back wall behind him.
constexpr Vec3 his_place{1.3F, 0, 4.6F};

/// A cellar room that was once a parlour: papered walls, boards, and what he keeps here.
void parlour(Modeller m) {
  // A block is given by two opposite corners. The floor's top lies at y 0, so whatever is placed
  // at y 0 stands on it.
  const float half = width / 2;
  m.with(finish::planks.shaded(0.8F)).block({-half, -0.1F, -2}, {half, 0, depth});
  m.with(finish::rough_boards.shaded(0.5F)).block({-half, height, -2}, {half, height + 0.1F, depth});
  const Modeller paper = m.with(finish::red_damask.shaded(0.55F));
  // The walls thicken outwards, which keeps their inner faces at exactly half the width. On the
  // left, side is -1 and the corners run from x -3.5 to -3.65.
  for (const float side : {-1.0F, 1.0F}) paper.block({side * half, 0, -2}, {side * (half + 0.15F), height, depth});
  paper.block({-half, 0, depth}, {half, height, depth + 0.15F});
  paper.block({-half, 0, -2.15F}, {half, height, -2});
  const Modeller skirting = m.with(finish::walnut.shaded(0.6F));
  // The skirting grows inwards by 0.03, so that it stands out from the paper and does not share a
  // surface with it. The wall at z -2 gets none.
  for (const float side : {-1.0F, 1.0F}) skirting.block({side * half, 0, -2}, {side * (half - 0.03F), 0.16F, depth});
  skirting.block({-half, 0, depth - 0.03F}, {half, 0.16F, depth});
  // A boarded-up window in the back wall, with moonlight between the boards.
  const Modeller window = m.at({-1.6F, 1.1F, depth - 0.02F});
  window.with(finish::glow.tinted(0x6C88B8)).block({-0.55F, 0, -0.01F}, {0.55F, 1.2F, 0});
  // The boards start at heights 0.08, 0.38, 0.68 and 0.98 and are 0.2 tall, which leaves gaps of
  // about 0.1 over the glowing pane. They tilt by 6 and -5 degrees in turn, so the gaps are
  // uneven.
  for (int board = 0; board < 4; ++board) {
    const float y = 0.08F + static_cast<float>(board) * 0.3F;
    window.with(finish::rough_boards.shaded(0.7F))
        .at({0, y, -0.04F}, {0, 0, board % 2 == 0 ? 6.0F : -5.0F})
        .block({-0.7F, 0, 0}, {0.7F, 0.2F, 0.03F});
  }
}

/// Shown, and lit as it stands: the room has no baked light.
Object& place(Object& parent, std::string_view name, const art::Design& design, Vec3 at, float yaw = 0) {
  // Both the object and its model are named from `name`, so two things of different shape need
  // different names, as with "Hooks" and "Hooks 2".
  Object& thing = parent.add_child(std::string{name}, at, {0, yaw, 0});
  art::show(thing, art::model(fmt::format("menu {}", name), design));
  return thing;
}

void furnish(Object& room) {
  // The skull, the candles and the lantern are placed in the room, not under the table. If the
  // table moves, their positions have to be moved with it.
  place(room, "Table", [](Modeller m) { art::table(m, {1.4F, art::table_height, 0.8F}); }, {-1.9F, 0, 3.2F}, 80);
  place(room, "Chair", art::chair, {-1.0F, 0, 3.0F}, -100);
  place(room, "Bookcase", [](Modeller m) { art::bookcase(m, 1.4F, 6); }, {3.45F, 0, 2.2F}, -90);
  place(room, "Clock", art::grandfather_clock, {3.45F, 0, 0.4F}, -90);
  // Hooks are placed at ceiling height and hang down from there.
  place(room, "Hooks", [](Modeller m) { art::meat_hook(m, 0.8F); }, {2.6F, height, 6.4F});
  place(room, "Hooks 2", [](Modeller m) { art::meat_hook(m, 0.6F); }, {-0.2F, height, 6.9F});
  place(room, "Crates", art::crates, {-2.7F, 0, 6.6F}, 20);
  place(room, "Skulls", art::skull, {-1.5F, art::table_height, 3.4F}, 140);
}

/// The bulb over him, and the candles on the table, against the cold of the window.
void light_it(Object& room) {
  place(room, "Candles", [](Modeller m) { art::candles(m, 4); }, {-1.8F, art::table_height, 3.0F});
  Object& bulb = room.add_child("Bulb", {0.9F, height, 3.9F});
  art::show(bulb, art::model("menu bulb", [](Modeller m) {
              art::bare_bulb(m, {.color = Color::hex(0xFFB878), .intensity = 1.6F, .range = 9});
            }));
  // Level with the middle of the boarded window, whose pane runs from 1.1 to 2.3, and a little in
  // front of it, so the cold light seems to come through the boards.
  room.add_child("Moonlight", {-1.6F, 1.7F, depth - 0.6F}).add<Light>(Color::hex(0x7890C8), 0.6F, 6.0F);
  // Last, because it reaches the lights that are under the room by now; a light added to the room
  // later would have to be marked by itself.
  for (const Ref<Light>& light : room.get_all_in_children<Light>()) light->dynamic = true;
}

// The child carries the eye position alone. The direction is written to `euler`, which belongs to
// the glide, so the two must be changed together. Eye and target must not coincide, or there is no
// direction to look in.
Object& viewpoint(Object& rig, std::string name, Vec3 eye, Vec3 target, Vec3& euler) {
  euler = to_euler(look_rotation(target - eye));
  return rig.add_child(std::move(name), eye);
}

}  // namespace

MenuRoom build_menu_room() {
  // Before the two settings below, so that it cannot overwrite them.
  set_night_air();
  environment().fog.end = 18;
  environment().stray_light = Color::grey(0.16F);

  Object& room = Object::create("Parlour");
  art::show(room, art::model("menu parlour", parlour));
  furnish(room);
  light_it(room);

  Object& him = Object::create("Psychopath").set_pose({his_place, from_euler({0, 195, 0})});
  const figure::Figure looks = figure::add_figure(him);
  him.add<Animator>(AnimatorController{figure::idle()}.start_in("Idle"));

  MenuRoom result{.psychopath_body = looks.body->object()};
  Object& lantern = place(room, "Lantern", art::lantern, {-2.3F, art::table_height, 3.5F});
  lantern.set_active(false);
  result.lantern = lantern;

  Object& view = Object::create("View").set_position({-1.8F, 1.8F, -1.7F});
  // The target repeats his_place at a height of 1.4, so it has to follow if he is moved. The
  // position is set beforehand because the direction is worked out from it.
  view.set_rotation(look_rotation(Vec3{1.3F, 1.4F, 4.6F} - view.position()));
  view.add<Camera>().field_of_view = 60;
  view.add<AudioListener>();
  add_normal_look(view);
  // Has to wait for the view, which he is to look at.
  figure::add_look_at(him, looks, view).set_enabled(true);

  auto& glide = view.add<MenuCameraTransform>();
  Object& rig = Object::create("Viewpoints");
  // The first and back views aim about 1 to the left of his head, which puts him right of centre,
  // clear of the main panel on the left of the screen.
  const Vec3 his_head = his_place + Vec3{0, 1.62F, 0};
  glide.transforming =
      viewpoint(rig, "First", {-0.9F, 1.65F, 0.2F}, his_head + Vec3{-1.0F, -0.2F, 0}, glide.rotationFirst);
  glide.transformingBack =
      viewpoint(rig, "Back", {-0.7F, 1.6F, 0.5F}, his_head + Vec3{-1.1F, -0.25F, 0}, glide.rotationBack);
  // Turned away from him, towards the back wall near the window; the options button glides here.
  glide.transformingThird = viewpoint(rig, "Third", {1.2F, 1.7F, 1.4F}, {-1.2F, 1.4F, 8}, glide.rotationThird);
  glide.transformingSkinPreview = viewpoint(rig, "Skin preview", his_place + Vec3{-0.5F, 1.35F, -2.5F},
                                            his_place + Vec3{0.45F, 1.0F, 0}, glide.rotationSkinPreview);
  // Looks down at the table with the candles.
  glide.transformingPlay = viewpoint(rig, "Play", {0.4F, 1.55F, 1.2F}, {-2.2F, 0.95F, 3.3F}, glide.rotationPlay);
  glide.playOnStart = true;
  glide.time = 2.2F;
  glide.audioWhooshCamera = add_speaker(view, 0.35F, 10);
  glide.whooshTransitions = {load_sound("whoosh"), load_sound("whoosh")};
  result.camera = glide;

  result.music = add_music(view, "menu_music", 0.5F);
  return result;
}

}  // namespace encerrado::scenes
