/*
 * Sets up the garage's iron door so that a button panel on the corridor wall opens it instead of
 * the door's own animator. The opening clip is made once, then given both to a ClipPlayer on the
 * hinge and to the DoorInteraction on the panel, which also receives the cameras, canvases, sounds
 * and the electrical panel. The button is an object of its own that refers back to that component.
 * The close-up interface needs the component too, so it is made after it.
 */
#include "art/modelling/model.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/ui.h"
#include "game/house/door_interaction.h"
#include "game/layers.h"
#include "scenes/house/close_ups.h"
#include "scenes/house/house_scene.h"
#include "scenes/widgets/widgets.h"

// The iron door from the corridor to the garage, which a button panel beside it opens once the house has power.
namespace encerrado::scenes {
namespace {

namespace finish = art::finish;

// Centred across and upwards, with its back at z = 0, so the pose on the wall is where it is
// fixed.
constexpr Vec3 box_size{0.22F, 0.3F, 0.08F};

void button_box(art::Modeller m) {
  m.with(finish::sheet_metal.tinted(0x70786C))
      .block({-box_size.x / 2, -box_size.y / 2, 0}, {box_size.x / 2, box_size.y / 2, box_size.z}, 0.012F);
  m.with(finish::steel.shaded(0.6F)).at({0, 0.02F, box_size.z}, {90, 0, 0}).cylinder(0.045F, 0.012F, 10);
  // A millimetre in front of the face, because two surfaces in the same plane would flicker.
  m.with(finish::paint.tinted(0xF0D8A0)).at({0, -0.1F, box_size.z + 0.001F}).panel({0.14F, 0.04F});
  // The dead lamp. The refusal light is placed at the same height of 0.11, so the two must be
  // moved together.
  m.with(finish::glass.tinted(0x702010)).at({0, 0.11F, box_size.z}).ball({0, 0, 0.006F}, 0.014F, 6);
  m.solid({-box_size.x / 2, -box_size.y / 2, 0}, {box_size.x / 2, box_size.y / 2, box_size.z});
}

// Turned about y, so it rises along +y. The caller tips it by 90 degrees to make it stand out from
// the box.
void red_button(art::Modeller m) {
  m.with(finish::paint.tinted(0xB01810)).lathe({{0.032F, 0}, {0.032F, 0.012F}, {0.026F, 0.02F}, {0, 0.022F}}, 10);
}

/// Swings the leaf open on its own, for good, and lets everybody through.
AnimationClip opening(const HungDoor& door) {
  // The leaf's origin is its middle, so the sign of x tells on which side of the hinge it hangs.
  // Opposite signs make either hand swing to the same side of the wall.
  const float angle = door.leaf->local_position().x > 0 ? -96.0F : 96.0F;
  return AnimationClip{"Abrir"}
      .turn("Swing", {{0, {}}, {1.6F, {0, angle, 0}, Ease::out}})
      .event(0.05F, [leaf = door.leaf](Object& hinge) {
        // At 0.05 seconds of 1.6, so the way is clear almost at once and nobody is held up by a
        // leaf still swinging. As a trigger, the collider no longer blocks.
        set_enabled(hinge.get<NavObstacle>(), false);
        if (leaf) leaf->get<Collider>()->set_trigger(true);
      });
}

Canvas& add_panel_interface(const HouseScene& scene, DoorInteraction& panel) {
  Canvas& canvas = add_canvas("Door panel close-up", order::close_up);
  Object& root = canvas.object();
  root.add<HeldStill>().jugador = scene.player.jugador;
  add_label(root, {"Garage door", "Дверь гаража"}, Layout::at(anchor::top, {0, -40}, {600, 48}), 34, palette::brass);
  add_label(root, {"Press the button", "Нажмите кнопку"}, Layout::at(anchor::top, {0, -84}, {900, 28}), 18,
            palette::ash);
  add_button(root, {"Step back", "Отойти"}, Layout::at(anchor::top_right, {-30, -30}, {220, 56}))
      .clicked.add([at = Ref{panel}] {
        // The button keeps a reference and tests it, since the panel may be gone by the time it is
        // clicked.
        if (at) at->OnClosePanelButtonClicked();
      });
  // Hidden until the close-up; the caller hands this object to the panel as its secondary canvas.
  root.set_active(false);
  return canvas;
}

}  // namespace

void add_garage_door(HouseScene& scene, const Ref<ElectricalPanel>& power) {
  const HungDoor& door = scene.house.door("Garage");
  const AnimationClip open = opening(door);
  // Otherwise the hinge's animator and the ClipPlayer would both be setting the leaf's swing.
  set_enabled(door.hinge->get<Animator>(), false);
  door.hinge->add<ClipPlayer>(std::vector{open});

  const Pose wall = scene.house.room("Corridor").on_wall(Side::east, -9.55F, 1.3F);
  Object& box = Object::create("Garage door panel").set_pose(wall).set_layer(layer::Elemento);
  art::show(box, art::model("door panel box", button_box));
  art::add_colliders(box, art::model("door panel box", button_box));
  scene.hud.name(box, {"Door panel", "Панель двери"});

  Object& button = box.add_child("Button", {0, 0.02F, box_size.z}).set_layer(layer::Elemento);
  art::show(button, art::model("door panel button", [](art::Modeller m) { red_button(m.at({}, {90, 0, 0})); }));
  // 0.08 across for a button 0.064 wide, which forgives a slightly poor aim.
  button.add<BoxCollider>(Vec3{0.08F, 0.08F, 0.04F}, Vec3{0, 0, 0.01F});

  // Close up, the button fills the middle of the view.
  Object& view = add_close_up_camera("Door panel camera", box.to_world({0, 0.02F, 0.42F}), button.position(), 40, 5);

  // A refused press: the dead lamp blinks red.
  Object& lamp = box.add_child("Refusal", {0, 0.11F, box_size.z + 0.02F});
  lamp.add<Light>(Color::hex(0xFF3018), 0.6F, 0.6F).dynamic = true;
  lamp.set_active(false);
  // Two red flashes of a quarter of a second, with a quarter dark between them.
  auto& refusal =
      box.add_child("Refusal timeline")
          .add<TimelineDirector>(Timeline{}.show(lamp, 0, 0.25F).hide(lamp, 0.25F, 0.5F).show(lamp, 0.5F, 0.75F));

  DoorInteraction& panel = box.add<DoorInteraction>();
  // The hinge and not the leaf, because the ClipPlayer sits there and the clip looks for "Swing"
  // below it.
  panel.door = door.hinge;
  panel.panelCamera = view;
  panel.mainCamera = scene.player.camera->object();
  panel.panelButton = button;
  panel.doorOpenAnimation = open;
  panel.mainCanvas = scene.hud.canvas;
  panel.buttonClickSound = load_sound("button");
  panel.doorOpenSound = load_sound("metal_door_open");
  panel.buttonTimeline = refusal;
  panel.uiCManager = scene.hud.messages;
  panel.electricalPanel = power;
  panel.secondaryCanvas = add_panel_interface(scene, panel).object();
  button.add<DoorPanelButton>().door = panel;
}

}  // namespace encerrado::scenes
