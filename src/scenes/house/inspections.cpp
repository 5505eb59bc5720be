/*
 * Turns a short table of close-ups into things that can be picked out in the house and examined.
 * For each row, add_close_up shows the model in its place, sets a second instance of it before a
 * private camera, and has add_panel_for make the matching panel. An InspectObject on the thing in
 * the house ties these together, along with the main camera, HUD canvas and hands that give way
 * meanwhile. View and panel both start switched off. The player and the HUD must already be built,
 * as their handles are copied into each InspectObject.
 */
#include "art/furniture/ornaments.h"
#include "art/furniture/toys.h"
#include "art/modelling/model.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "game/layers.h"
#include "game/player/inspect_object.h"
#include "scenes/house/close_ups.h"
#include "scenes/house/house_scene.h"
#include "scenes/widgets/widgets.h"

// The things that the player takes up to look at closely: each has a copy of its own before a camera of its own, far
// below the house in the dark, and a panel with what it says and the control that puts it down.
namespace encerrado::scenes {
namespace {

namespace finish = art::finish;

// One row of the table. The pose places the thing in the house, while scale and held shape only
// the copy seen close up.
struct CloseUp {
  std::string name;
  Words label;
  /// What it says, when it says anything.
  std::optional<Words> writing;
  art::Design design;
  Pose where;
  /// Its size from the close-up camera, which sees about 0.7 m across at a metre.
  float scale = 1;
  /// How it is first held up to the eye, which looks along +z.
  Vec3 held{0, 180, 0};
};

// The picture sits at z 0.0125, half a millimetre proud of the frame's face at 0.012, and a paper
// backing does the same behind. It faces +z, so the default half turn in held brings it round to
// the eye.
void photograph(art::Modeller m) {
  const Vec2 size{0.13F, 0.18F};
  m.with(finish::walnut).block({-0.08F, 0, -0.012F}, {0.08F, 0.22F, 0.012F}, 0.004F);
  m.with(art::picture("photograph")).at({0, 0.11F, 0.0125F}).panel(size);
  m.with(finish::paper.tinted(0xC8B898)).at({0, 0.11F, -0.0125F}, {0, 180, 0}).panel(size);
  // Its stand, behind.
  m.with(finish::walnut.shaded(0.7F)).beam({0, 0.16F, -0.012F}, {0, 0, -0.09F}, {0.02F, 0.006F});
}

// Modelled lying down: the pitch of -90 turns the sheet's face up. Panels show one side each, so a
// plain one backs the writing 1 mm lower, which still leaves it 1 mm above the table.
void letter(art::Modeller m) {
  const Vec2 sheet{0.21F, 0.297F};
  const art::Modeller flat = m.at({0, 0.002F, 0}, {-90, 0, 0});
  flat.with(art::picture("letter")).panel(sheet);
  flat.with(finish::paper.tinted(0xE0D4B8)).at({0, 0, -0.001F}, {0, 180, 0}).panel(sheet);
}

// Also modelled lying down, with the writing half a millimetre above the 3 mm card. The cord
// starts at the brass eyelet's centre and leads off the card towards the iron ring.
void key_tag(art::Modeller m) {
  const art::Modeller card = m.with(finish::paper.tinted(0xC8A868));
  card.block({-0.035F, 0, -0.055F}, {0.035F, 0.003F, 0.045F}, 0.002F);
  m.with(art::picture("note_2")).at({0, 0.0035F, -0.005F}, {-90, 0, 0}).panel({0.06F, 0.08F});
  m.with(finish::brass).at({0, 0.004F, 0.035F}).ring(0.007F, 0.0025F, 10, 4);
  m.with(finish::cloth.shaded(0.5F))
      .tube({{0, 0.004F, 0.035F}, {0.01F, 0.006F, 0.07F}, {0.0F, 0.006F, 0.09F}}, 0.0015F);
  m.with(finish::iron).at({0, 0.006F, 0.105F}, {90, 0, 0}).ring(0.018F, 0.0025F, 14, 4);
}

// Made from the house at hand, because the places come from its rooms' spots. A row's position in
// the list also decides where its camera stands.
std::vector<CloseUp> close_ups(House& house) {
  return {
      {"Letter",
       {"Letter", "Письмо"},
       Words{"If you read this, he has you too. The little iron key hangs in the boiler room, far too high to reach. "
             "I once heard a shot bring down a crow. Don't crawl through the crack while it sparks. — M.",
             "Если ты это читаешь, он поймал и тебя. Маленький железный ключ висит в котельной, слишком высоко. "
             "Я слышала, как выстрел сбил ворону. Не лезь в трещину, пока она искрит. — М."},
       letter,
       house.room("Bedroom").spot("nightstand"),
       1.3F,
       {-80, 0, 0}},
      {"Photograph",
       {"Photograph", "Фотография"},
       Words{"On the back: \"Mother. Her ring stays on the cushion. Nobody touches it.\"",
             "На обороте: «Мама. Её кольцо лежит на подушечке. Никто его не трогает»."},
       photograph,
       house.room("Landing").spot("table"),
       1.7F},
      {"Rag doll",
       {"Rag doll", "Тряпичная кукла"},
       std::nullopt,
       art::doll,
       house.room("Nursery").spot("nightstand"),
       0.9F},
      {"Key tag",
       {"Key tag", "Бирка от ключа"},
       Words{"On the tag, in pencil: \"Casket. Where the dead lie, behind the boiler.\"",
             "На бирке карандашом: «Шкатулка. Там, где лежат мёртвые, за котлом»."},
       key_tag,
       house.room("Hall").spot("chest of drawers"),
       3.2F,
       {-80, 0, 0}},
  };
}

// Builds the panel switched off and returns its canvas, for the InspectObject to show. The label
// and the hint are there for every thing.
Canvas& add_panel_for(const HouseScene& scene, InspectObject& inspect, const CloseUp& thing) {
  Canvas& canvas = add_canvas(fmt::format("{} close-up", thing.name), order::close_up);
  Object& root = canvas.object();
  root.add<HeldStill>().jugador = scene.player.jugador;
  add_label(root, thing.label, Layout::at(anchor::top, {0, -40}, {600, 48}), 34, palette::brass);
  add_label(root,
            {"Drag to turn it, the wheel or two fingers bring it nearer",
             "Поворачивайте, ведя пальцем или мышью; колесо или два пальца приближают"},
            Layout::at(anchor::top, {0, -84}, {900, 28}), 18, palette::ash);
  // A thing without writing, like the rag doll, gets no empty plate.
  if (thing.writing) {
    Object& plate = add_panel(root, "Writing", Layout::at(anchor::bottom, {0, 40}, {980, 150}));
    add_label(plate, *thing.writing, Layout::fill({24, 16}), 22);
  }
  add_button(root, {"Put it down", "Положить"}, Layout::at(anchor::top_right, {-30, -30}, {220, 56}))
      .clicked.add([at = Ref<InspectObject>{inspect}] {
        // The button keeps a Ref and tests it, so a click does nothing once the InspectObject is
        // gone.
        if (at) at->ExitPanel();
      });
  root.set_active(false);
  return canvas;
}

// The index keeps the views apart, 6 units along x: the four rows stand at -40, -34, -28 and -22.
void add_close_up(HouseScene& scene, const CloseUp& thing, int index) {
  // One model serves both the thing in the house and its copy, so the two look the same and the
  // bounds used for centring fit.
  const art::Model& looks = art::model(fmt::format("close-up {}", thing.name), thing.design);
  Object& in_world = Object::create(thing.name).set_pose(thing.where).set_layer(layer::Elemento);
  MeshRenderer& shown = art::show(in_world, looks);
  // A ball reaching from 0.10 below the origin to 0.22 above it, so that even the letter, 2 mm
  // high, offers something to aim at.
  in_world.add<SphereCollider>(0.16F, Vec3{0, 0.06F, 0});
  scene.hud.name(in_world, thing.label);

  // Its own dark corner, with a lamp that is only lit while it is looked at.
  Object& view = Object::create(fmt::format("{} close-up camera", thing.name))
                     .set_position({-40 + 6.0F * static_cast<float>(index), -60, -40});
  Camera& camera = view.add<Camera>();
  // At one metre this shows 2 × tan 19°, about 0.69 m. The letter at scale 1.3 is 0.39 m long and
  // fills over half of that; a change here calls for new scales in the table.
  camera.field_of_view = 38;
  camera.near_plane = 0.02F;
  camera.far_plane = 10;
  camera.background = Color::hex(0x0C0A09);
  // Both lights are children of the view, so switching the view off puts them out too.
  Light& lamp = view.add_child("Lamp", {-0.6F, 0.7F, 0.3F}).add<Light>(Color::hex(0xFFD8A8), 1.5F, 5);
  lamp.dynamic = true;
  view.add_child("Fill", {0.8F, -0.3F, 0.6F}).add<Light>(Color::hex(0x8098C8), 0.5F, 4).dynamic = true;
  // Two levels: Copy is the object handed over for inspection, with no rotation of its own at
  // first, while Centred below it keeps the starting pose and scale.
  Object& copy = view.add_child("Copy", {0, 0, 1});
  Object& centred = copy.add_child("Centred");
  art::show(centred, looks);
  // For the flat things, -80 tips the upward face towards the camera, 10 degrees short of square
  // to it.
  const Quat held = from_euler(thing.held);
  centred.set_local_rotation(held).set_local_scale(Vec3{thing.scale});
  // Moves the middle of the bounds onto Copy's origin, so that turning Copy spins the thing in
  // place. The offset must be rotated and scaled like the model: a centre 0.11 up, at scale 1.7
  // and a yaw of 180, needs a shift of 0.187 down.
  centred.set_local_position(-(held * looks.bounds().centre()) * thing.scale);
  view.set_active(false);

  InspectObject& inspect = in_world.add<InspectObject>();
  inspect.inspectCamera = view;
  inspect.mainCamera = scene.player.camera->object();
  inspect.canvasToDisable = scene.hud.canvas;
  inspect.objectToInspect = copy;
  inspect.objectRenderer = shown;
  inspect.objectsToDeactivate = {scene.player.hands};
  // Comes after the InspectObject is made, since the panel's button needs it to call ExitPanel.
  inspect.canvasToEnable = add_panel_for(scene, inspect, thing).object();
}

}  // namespace

void add_inspections(HouseScene& scene) {
  int index = 0;
  for (const CloseUp& thing : close_ups(scene.house)) add_close_up(scene, thing, index++);
}

}  // namespace encerrado::scenes
