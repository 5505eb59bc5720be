/*
 * Puts together the night scene of the child in the house, in one pass. The camera comes first,
 * the child takes a ref to it, the interface takes refs to the child's components, and the rooms
 * take the child and the hide prompt. Afterwards events drive it: a room's object sets the
 * camera's angle when it is enabled, and the endings arm one shared exit, which waits until no
 * dialogue is showing and then starts the glitch that leads to the menu.
 */
#include "scenes/side/side_scene.h"

#include "engine/audio/audio.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "game/layers.h"
#include "game/side/quests.h"
#include "game/tags.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/looks.h"
#include "scenes/managers.h"
#include "scenes/side/side_rooms.h"
#include "scenes/widgets/widgets.h"

namespace encerrado::scenes {
namespace {

using namespace side;

/// Sets the camera's angle as its room is entered; rooms that follow the child with a free look work it out.
class RoomView : public Component {
public:
  Ref<Object> camera;
  Vec3 euler{0};

  // Runs when the room's object is enabled, so the angle changes with the room and no code has to
  // tell the camera. The fields are filled in after the component is added, and the check covers
  // an enable that comes before that.
  void on_enable() override {
    if (camera) camera->set_euler(euler);
  }
};

/// Leaves the side story through the glitch once the last words of an ending have been read.
class ExitAfterLastWords : public Component {
public:
  // Without a glitch the component does nothing and stays armed.
  Ref<GlitchEffectController> glitch;
  bool armed = false;

  // Polls instead of listening for the end of the dialogue. An ending must therefore have its
  // words on show by the time it arms this, or the glitch starts on the next frame without waiting
  // for them.
  void on_frame() override {
    if (!armed || dialogue_showing() || !glitch) return;
    // Disarmed before the trigger, so that one arming gives one glitch and not one per frame.
    armed = false;
    glitch->TriggerGlitch();
  }
};

// What the rest of the scene needs of the interface: the interactor takes the prompt and the use
// button, the dialogue takes the touch controls, and the rooms take the hide prompt.
struct Interface {
  Ref<Object> prompt;
  Ref<Object> touch_controls;
  Ref<Object> use_button;
  Ref<FlashingText> hide_prompt;
};

/// A round touch button that holds one of the child's ways while a finger is on it.
void hold_button(Object& panel, std::string name, Vec2 at, float turn, MobileHoldButton::ActionType action,
                 const Ref<PlayerController3D_WithSprites>& child) {
  Object& button = add_widget(panel, std::move(name), Layout::at(anchor::bottom_left, at, {110, 110}));
  auto& plate = button.add<Image>(ui_sprite("round"), colors::white.with_alpha(0.55F));
  plate.takes_pointer = true;
  // The arrow picture points right as drawn, so a turn of 0 serves for right, 180 for left, 90 for
  // forward and -90 for back. Only the picture is turned, not the button.
  add_image(button, "arrow", Layout::fill({26, 26}), palette::bone).object().set_local_euler({0, 0, turn});
  auto& hold = button.add<MobileHoldButton>();
  hold.player = child;
  hold.action = action;
}

// Both kinds of control are built whatever the device is; touch mode then decides which are used.
// The child and his interactor must exist already, since the buttons are tied to them here.
Interface add_interface(const Ref<PlayerController3D_WithSprites>& child, const Ref<PlayerInteractor>& interactor) {
  Object& canvas = add_canvas("Side story", order::hud).object();
  Interface made;
  Object& prompt = add_widget(canvas, "Use prompt", Layout::at(anchor::bottom, {0, 48}, {280, 64}));
  add_image(prompt, "use", Layout::at(anchor::left, {32, 0}, {56, 56}), palette::bone);
  // The text starts at 0.28 of the prompt's width, 78 of its 280 units, which leaves the left end
  // to the icon.
  add_label(prompt, {"E: look", "E: осмотреть"}, Layout::stretch({0.28F, 0}, {1, 1}), 28).alignment = anchor::left;
  made.prompt = prompt;
  // Hidden until something shows it through the ref that the interactor is given in
  // build_side_scene.
  prompt.set_active(false);

  Object& touch = add_widget(canvas, "Touch controls", Layout::fill());
  using Action = MobileHoldButton::ActionType;
  // The four arrows form a cross about x = 210: left and right lie 120 to either side at y = 170,
  // forward 110 above that and back 100 below. Keep the gaps larger than a button's 110 when
  // moving them sideways, or they overlap.
  hold_button(touch, "Move left", {90, 170}, 180, Action::MoveLeft, child);
  hold_button(touch, "Move right", {330, 170}, 0, Action::MoveRight, child);
  hold_button(touch, "Move forward", {210, 280}, 90, Action::MoveForward, child);
  hold_button(touch, "Move back", {210, 70}, -90, Action::MoveBackward, child);
  Object& jump = add_widget(touch, "Jump", Layout::at(anchor::bottom_right, {-110, 110}, {120, 120}));
  jump.add<Image>(ui_sprite("round"), colors::white.with_alpha(0.55F)).takes_pointer = true;
  // Jump shares the forward button's upward arrow; its place at the right and its larger plate
  // tell them apart.
  add_image(jump, "arrow", Layout::fill({30, 30}), palette::bone).object().set_local_euler({0, 0, 90});
  auto& jumping = jump.add<MobileHoldButton>();
  jumping.player = child;
  jumping.action = Action::Jump;
  Button& use = add_button(touch, {"Use", "Действие"}, Layout::at(anchor::bottom_right, {-120, 270}, {170, 80}));
  // A single press, unlike the held buttons, so it goes through an event. The lambda keeps its own
  // copy of the ref, because the parameter is gone by the time of the press, and checks it each
  // time.
  use.clicked.add(*interactor, [interactor] {
    if (interactor) interactor->InteractButtonDown();
  });
  made.use_button = use.object();
  made.touch_controls = touch;
  // The whole group is switched here, so the buttons need no check of their own.
  touch.set_active(input::touch_mode());

  Text& hide = add_text(canvas, "Hide prompt", Layout::at(anchor::top, {0, -150}, {900, 90}), 56, palette::blood);
  hide.style = FontStyle::bold;
  made.hide_prompt = hide.object().add<FlashingText>();
  return made;
}

/// The panel where everything is said, and the pop-up of what is found.
void add_dialogue(const Interface& interface) {
  Object& canvas = add_canvas("Dialogue", order::panels).object();
  // The anchors are shares of the canvas: from 6% to 94% of its width and from 3% to 30% of its
  // height, so the panel keeps to the bottom at any screen size.
  Object& panel = add_panel(canvas, "Dialogue panel", Layout::stretch({0.06F, 0.03F}, {0.94F, 0.3F}));
  Text& text = add_text(panel, "Dialogue text", Layout::fill({44, 28}), 30);
  text.alignment = anchor::top_left;
  // The manager has an object of its own, so hiding the panel does not disable the component that
  // has to show it again.
  Object& manager_object = Object::create("Dialogue");
  auto& manager = manager_object.add<DialogueManager>();
  manager.dialoguePanel = panel;
  manager.dialogueText = text;
  // The panel itself is the continue button, so a press anywhere on it counts, apart from the
  // Close button that lies on top.
  manager.panelContinueButton = panel.add<Button>();
  manager.exitButton = add_button(panel, {"Close", "Закрыть"}, Layout::at(anchor::bottom_right, {-110, 40}, {180, 52}));
  // Null outside touch mode, so the manager has no hold on controls that are meant to stay hidden
  // there.
  manager.mobileControlsPanel = input::touch_mode() ? interface.touch_controls : nullptr;
  manager.typingSpeed = 0.03F;
  manager.typingSound = load_sound("typing");
  manager.continueSound = load_sound("menu_select");

  Object& pop_up = add_veiled_panel(canvas, "Item pop-up", {560, 380}, colors::black.with_alpha(0.55F));
  auto& notices = Object::create("Item notices").add<ItemNotificationManager>();
  // The veil is the parent of the panel that add_veiled_panel returns. The manager gets the veil,
  // so that both appear and vanish together; with the panel alone, the veil would stay and go on
  // taking the pointer.
  notices.notificationPanel = pop_up.parent();
  notices.itemIcon = add_image(pop_up, "dot", Layout::at(anchor::top, {0, -40}, {100, 100}));
  notices.itemText = add_text(pop_up, "Item text", Layout::stretch({0.08F, 0.32F}, {0.92F, 0.6F}), 26);
  notices.closeButton = add_button(pop_up, {"Take it", "Взять"}, Layout::at(anchor::bottom, {0, 52}, {200, 56}));
  notices.pickupSound = load_sound("pick_up");
}

Object& add_camera() {
  Object& view = Object::create("Camera").set_tag(tag::MainCamera);
  view.add<Camera>().field_of_view = 52;
  view.add<AudioListener>();
  add_normal_look(view);
  add_music(view, "side_ambience", 0.45F);
  // The same angle as the bedroom's in set_room_angles.
  view.set_euler({7, 0, 0});
  return view;
}

/// The camera's angle in each room: a little above the child, high over the kitchen as if from the top of a cupboard,
/// and in the mother's room high enough to see the child's reflection over his own head.
void set_room_angles(const SideRooms& rooms, Object& camera) {
  // The hall's camera follows the child at a slant along the corridor, keeping the angle that it is given here.
  for (const auto& [room, euler] : {std::pair{&rooms.bedroom, Vec3{7, 0, 0}}, std::pair{&rooms.hall, Vec3{10, 24, 0}},
                                    std::pair{&rooms.kitchen, Vec3{30, 0, 0}}, std::pair{&rooms.cellar, Vec3{9, 0, 0}},
                                    std::pair{&rooms.mothers_room, Vec3{14, 0, 0}}}) {
    // Sits on the room's own object, because its on_enable has to come with that room's and not
    // another's.
    auto& angle = room->object->add<RoomView>();
    angle.camera = camera;
    angle.euler = euler;
  }
}

// The camera must exist before the child, who keeps a ref to it. His place is not set here, since
// the start is known only once the rooms are built.
Object& add_child(const art::side::ChildLooks& looks, const Ref<Object>& camera) {
  Object& child = Object::create("Child").set_tag(tag::Player);
  child.add<CharacterController>(0.22F, art::side::child_height);
  child.add<SpriteRenderer>(looks.idle.front(), SpriteRenderer::Lighting::lit);
  // Not positional, so his sounds do not grow fainter as the camera moves away from him.
  add_speaker(child, 0.5F, 15).positional = false;
  auto& player = child.add<PlayerController3D_WithSprites>();
  player.MobileInput = input::touch_mode();
  player.moveSpeed = 3.2F;
  player.jumpSpeed = 6;
  player.idleSprites = looks.idle;
  player.idleAnimationSpeed = 2;
  player.walkSideSprites = looks.walk_side;
  // Front and back are told from the child's side: walking to the front shows him going away from
  // the camera, walking back shows him coming toward it.
  player.walkFrontSprites = looks.walk_away;
  player.walkBackSprites = looks.walk_toward;
  player.walkAnimationSpeed = 8;
  player.jumpSprite = looks.jump;
  player.fallSprite = looks.fall;
  player.timeBetweenSteps = 0.38F;
  player.mainCameraTransform = camera;
  for (const auto& [tag, steps] : {std::pair{"Wood", "step_wood"}, std::pair{"Tile", "step_tile"},
                                   std::pair{"Stone", "step_stone"}, std::pair{"Carpet", "step_carpet"}}) {
    // The tag is what ties a floor to its sounds, so a new kind of floor needs its tag in this
    // list as well as on the floor.
    player.footstepSounds.push_back({.tag = tag, .sounds = load_sounds(steps)});
  }
  player.defaultFootstepSound = load_sound("step_wood_1");
  child.add<PlayerInteractor>();
  return child;
}

// The glitch curtain is added after the black one on the same canvas, so it lies over it. It is
// white to leave the colours of the glitch pictures as they are.
void add_intro(const Ref<PlayerInteractor>& interactor, const GlitchFrames& glitches) {
  Object& canvas = add_canvas("Curtains", order::fade).object();
  Object& intro = Object::create("Intro");
  auto& opening = intro.add<GameIntroSequence>();
  opening.blackScreen = add_curtain(canvas, "Black");
  opening.glitchImage = add_curtain(canvas, "Glitch", colors::white);
  opening.glitchTextures = glitches;
  opening.playerInteractor = interactor;
  opening.introAudioSource = add_speaker(intro, 0.55F, 10);
  opening.introAudioSource->positional = false;
  opening.glitchSound = load_sound("glitch_loop");
  opening.startingDialogue =
      branch({say("Mama has turned the lights off again.", "Мама опять выключила свет."),
              say("Misha isn't in my bed. I can't sleep without Misha.", "Миши нет в кровати. Без Миши я не усну."),
              say("Mama will know where he is. Mama always knows.", "Мама знает, где он. Мама всегда знает.")});
}

/// The glitch that ends every ending, and takes the child back to the menu.
ExitAfterLastWords& add_way_out(const GlitchFrames& glitches) {
  // One order above the intro's curtains and the room fade, so this glitch covers both.
  Object& canvas = add_canvas("Way out", order::fade + 1).object();
  Object& out = Object::create("Way out");
  auto& glitch = out.add<GlitchEffectController>();
  glitch.targetImage = add_curtain(canvas, "Glitch", colors::white);
  glitch.glitchTextures = glitches;
  // Waits for TriggerGlitch, which ExitAfterLastWords calls; otherwise the scene would start to
  // leave as soon as it began.
  glitch.playOnStart = false;
  glitch.initialDelay = 2;
  glitch.glitchDuration = 2.5F;
  glitch.sceneToLoad = "EscenaMenu";
  AudioSource& sound = add_speaker(out, 0.6F, 10);
  sound.positional = false;
  // The clip is loaded now and kept in the lambda, so nothing is loaded at the moment the glitch
  // starts.
  glitch.onGlitchStart.add(sound, [&sound, clip = load_sound("glitch")] { sound.play_one_shot(clip); });
  auto& exit = out.add<ExitAfterLastWords>();
  exit.glitch = glitch;
  return exit;
}

}  // namespace

void build_side_scene() {
  add_managers();
  set_night_air();
  // Set after set_night_air, so that nothing it sets can replace the values of this scene.
  environment().fog.end = 22;
  environment().stray_light = Color::grey(0.22F);
  Object::create("Quest").add<QuestManager>();
  Object::create("Scene state").add<SceneStateManager>();

  const art::side::ChildLooks looks = art::side::child_looks();
  // Made once and given to both the intro and the way out.
  const GlitchFrames glitches = art::side::glitch_pictures();
  Object& camera = add_camera();
  Object& child = add_child(looks, camera);
  const Ref<PlayerController3D_WithSprites> player = child.get<PlayerController3D_WithSprites>();
  const Ref<PlayerInteractor> interactor = child.get<PlayerInteractor>();
  const Interface interface = add_interface(player, interactor);
  // The prompt names the E key, which means nothing on a touch screen; there the use button serves
  // instead.
  interactor->interactionPrompt = input::touch_mode() ? nullptr : interface.prompt;
  interactor->mobileInteractButton = interface.use_button;
  add_dialogue(interface);

  SideRooms rooms = build_rooms({.child = child,
                                 .hide_prompt = interface.hide_prompt,
                                 .bear_icon = art::side::sprite("side_icon_bear", 1, Vec2{0.5F}),
                                 .key_icon = art::side::sprite("side_icon_key", 1, Vec2{0.5F}),
                                 .photograph_icon = art::side::sprite("side_icon_photograph", 1, Vec2{0.5F})});
  // Placed before the camera controller is added, so the camera's target is already in the
  // starting room.
  child.set_position(rooms.start);
  set_room_angles(rooms, camera);

  auto& follow = camera.add<CustomCameraController>();
  follow.target = child;
  follow.collisionLayer = layer::Estatico;
  Object& fade_canvas = add_canvas("Fade", order::fade).object();
  auto& fade = Object::create("Transitions").add<TransitionManager>();
  fade.fadeImage = add_curtain(fade_canvas, "Fade");
  fade.fadeSpeed = 0.5F;

  add_intro(interactor, glitches);
  ExitAfterLastWords& exit = add_way_out(glitches);
  // Captures the component that lives in the scene, not a local, so it stays valid after this
  // function returns. Arming only sets a flag: two events that come before the glitch starts still
  // lead to one glitch.
  const auto leave = [&exit] { exit.armed = true; };
  rooms.mirror->onSuccessAction.add(exit, leave);
  // Only the last step leads out. build_rooms must have filled the list by now, as back() on an
  // empty one is undefined.
  rooms.mirror->interactionSteps.back().onCompleteAction.add(exit, leave);
  rooms.mother_round->onPlayerCaught.add(exit, leave);
  AudioSource& crying = add_emitter(child, "child_cry", 0.8F);
  // Silent until the mirror reports that the collapse has started.
  crying.play_on_enable = false;
  rooms.mirror->onPlayerCollapseStart.add(crying, [&crying] { crying.play(); });
}

}  // namespace encerrado::scenes
