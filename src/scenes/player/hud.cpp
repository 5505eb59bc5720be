/*
 * Builds the widgets that lie over the house and returns references to them in a Hud. build_hud
 * makes two canvases first and then runs the add_ functions in turn, some of which rely on what an
 * earlier one stored. Wounds, eyelids and the last fade get canvases of their own, placed by their
 * order values. Touch mode is read while building, so the choice between discs and key names is
 * made once. Much of it starts inactive or fully transparent, and the code that holds the
 * references shows it later.
 */
#include "scenes/player/hud.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "game/effects/parpadeo.h"
#include "game/flow/days.h"
#include "game/player/controlador.h"
#include "game/player/hud_buttons.h"
#include "game/player/texto_manager.h"
#include "game/player/touch_controls.h"
#include "game/scripted/scene_utilities.h"
#include "game/text/translated_assets.h"
#include "game/text/ui_cmanager.h"

namespace encerrado::scenes {
namespace {

Layout square(Vec2 point, Vec2 offset, float side) {
  return Layout::at(point, offset, Vec2{side});
}

/// An icon that comes and goes, and takes presses while it is there.
Image& add_icon_button(Object& parent, std::string_view icon, const Layout& layout) {
  Image& image = add_image(parent, icon, layout, colors::white.with_alpha(0.85F));
  // With a keyboard the icon is only a picture, and the pointer does not stop at it.
  image.takes_pointer = input::touch_mode();
  return image;
}

/// A touch button's disc, or with a keyboard the name of its key.
Object& add_socket(Object& parent, std::string name, Vec2 touch_offset, float side, Vec2 key_offset, std::string key) {
  // The named object is the disc itself in touch mode and a bare widget of 68 with a keyboard.
  // Callers put their icon and behaviour on whichever comes back, so they need not ask which mode
  // it is.
  if (input::touch_mode()) {
    Image& disc = add_image(parent, "round", square(anchor::bottom_right, touch_offset, side));
    disc.takes_pointer = true;
    return disc.object().set_name(std::move(name));
  }
  Object& socket = add_widget(parent, std::move(name), square(anchor::bottom_right, key_offset, 68));
  const Layout below = Layout::at(anchor::bottom, {0, -18}, {80, 24});
  // The name "Key" is looked up by hud_icons in pause.cpp, which gathers these texts to hide them
  // with the icons. Under another name the letters would stay on the screen during the pause.
  add_text(socket, "Key", below, 17, palette::ash.with_alpha(0.7F)).text = std::move(key);
  return socket;
}

/// A round touch button that acts for as long as a finger is on it, and can be dragged.
FP_Button& add_hold_button(Object& parent, std::string name, std::string_view icon, const Layout& layout) {
  Image& disc = add_image(parent, "round", layout);
  disc.takes_pointer = true;
  add_image(disc.object(), icon, Layout::fill(Vec2{16}), colors::white.with_alpha(0.85F));
  auto& button = disc.object().set_name(std::move(name)).add<FP_Button>();
  button.defaultAlpha = 0.8F;
  return button;
}

void add_movement_controls(Hud& hud) {
  Object& root = hud.canvas->object();
  Image& pad = add_curtain(root, "LookPad", colors::clear);
  // The curtain has no colour, but the pad needs an image, since it is the image that takes the
  // pointer.
  pad.takes_pointer = input::touch_mode();
  // Made in both modes, because add_pause dereferences look_pad for the sensitivity panel.
  hud.look_pad = pad.object().add<FP_Lookpad>();

  // The stick, and with it running and jumping, come and go together.
  Object& movement = add_widget(root, "Movement");
  hud.parts->joystick = movement;
  Image& base = add_image(movement, "round", square(anchor::bottom_left, {60, 50}, 220));
  base.takes_pointer = true;
  hud.joystick = base.object().set_name("Joystick").add<FP_Joystick>();
  hud.joystick->isEnabled = input::touch_mode();
  hud.joystick->stick = add_image(base.object(), "dot", square(anchor::centre, {0, 0}, 92), palette::ash).get<Widget>();
  // With a keyboard run and jump stay null, and add_legs hands them on like that. The stick above
  // exists in both modes, only disabled.
  if (!input::touch_mode()) return;
  // Above the stick, for the thumb that leaves it to run ahead; above the use button, for the other.
  hud.run = add_hold_button(movement, "Run", "running", square(anchor::bottom_left, {118, 296}, 104));
  hud.jump = add_hold_button(movement, "Jump", "jumping", square(anchor::bottom_right, {-60, 318}, 104));
}

/// The controller sits here, so that hiding the use button also takes the keys and the aim's icons away.
void add_aim(Hud& hud) {
  Object& aim = add_widget(hud.canvas->object(), "Aim");
  hud.parts->mano = aim;
  hud.controlador = aim.add<Controlador>();
  Controlador& commands = *hud.controlador;
  // The sprites are told apart by their place in the list alone, so a new one must not shift the
  // others.
  commands.iconos = {ui_sprite("use"), ui_sprite("break"), ui_sprite("cut"), ui_sprite("shoot")};
  commands.crosshair = add_image(aim, "crosshair", square(anchor::centre, {0, 0}, 30));
  commands.crosshair->takes_pointer = !input::touch_mode();  // a click uses what is aimed at

  Object& socket = add_socket(aim, "Use", {-60, 150}, 150, {-196, 36}, "E");
  hud.use_button = socket;
  // In touch mode the controller's main picture is the icon on the use button. With a keyboard it
  // is a separate icon of 52 beside the crosshair, a little right of the centre and below it.
  commands.imagenPrincipal = input::touch_mode() ? add_image(socket, "use", Layout::fill({24, 24}))
                                                 : add_image(aim, "use", square(anchor::centre, {52, -8}, 52));
  // This fainter copy above the E is not given to the controller, whose own picture is the one by
  // the crosshair.
  if (!input::touch_mode()) add_image(socket, "use", Layout::fill({10, 10}), colors::white.with_alpha(0.5F));

  hud.names = aim.add<TextoManager>();
  hud.names->texto = add_text(aim, "Name", Layout::at(anchor::centre, {0, -66}, {700, 44}), 28);
  // The dot hangs from the canvas and not from Aim, so switching Aim off leaves it in place.
  hud.parts->punto =
      add_image(hud.canvas->object(), "dot", square(anchor::centre, {0, 0}, 5), {1, 1, 1, 0.55F}).object();

  hud.peering = add_image(hud.canvas->object(), "eye", square(anchor::top, {0, -190}, 96), palette::blood);
  hud.peering->object().set_name("Gap fill");
  // The eye is hidden twice, by a fill of 0 and by an inactive object. To show it, both have to
  // change; a fill of 0.25 then draws a quarter of the turn.
  hud.peering->fill = Image::Fill::clockwise;
  hud.peering->fill_amount = 0;
  hud.peering->object().set_active(false);
}

void add_buttons(Hud& hud) {
  Object& root = hud.canvas->object();
  // The margin comes off both sides: a disc of 104 leaves an icon of 72, and a keyboard socket of
  // 68 leaves one of 52.
  const Layout inset = Layout::fill(Vec2{input::touch_mode() ? 16.0F : 8.0F});

  Object& crouch = add_socket(root, "Crouch", {-40, 30}, 104, {-36, 36}, "C");
  hud.parts->agacharse = crouch;
  crouch.add<Agacharse>().iconos = {ui_sprite("crouching"), ui_sprite("standing")};
  // The picture starts as "standing", the second of the two icons above. The controller must exist
  // by now, which is why add_aim runs before this function.
  hud.controlador->imagenSuperiorIzquierda = add_icon_button(crouch, "standing", inset);

  // The controls take the button away while the player cannot stand up, and the rest of the game takes its holder.
  Object& drop_holder = add_widget(root, "Drop holder");
  hud.parts->dejar_caer = drop_holder;
  Object& drop = add_socket(drop_holder, "Drop", {-180, 40}, 104, {-116, 36}, "Q");
  // The inner object goes to FP_Controller as botonDrop, by way of add_legs, and the holder goes
  // to UI_Canvas. The button shows only while both are active, so neither side can undo the
  // other's hiding.
  hud.drop_button = drop;
  drop.add<DejarCaer>();
  hud.controlador->imagenInferior = add_icon_button(drop, "drop", inset);

  Object& fire = add_icon_button(root, "shoot", square(anchor::bottom_right, {-230, 200}, 116)).object();
  hud.parts->disparar = fire.set_name("Fire");
  fire.add<BotonDisparar>();
  // With a keyboard hud.fire stays null, while BotonDisparar is there in both modes.
  if (input::touch_mode()) {
    // A finger that fires can go on to aim, more finely than on the look pad.
    hud.fire = fire.add<FP_Button>();
    hud.fire->defaultAlpha = 1;
  }
  add_icon_button(root, "arrow", square(anchor::bottom_right, {-310, 50}, 84)).object().add<BotonArrojar>();
  // add_pause later puts BotonConfiguracion on this object, so it has to be set before the pause
  // is built.
  hud.parts->configuracion = add_icon_button(root, "pause", square(anchor::top_right, {-24, -24}, 60)).object();
}

void add_messages(Hud& hud) {
  Object& root = hud.captions->object();
  hud.messages = root.add<UI_CManager>();
  // The texts and pictures are active from the start and merely transparent, so a change of alpha
  // is enough to show them.
  const Color unseen = palette::bone.with_alpha(0);
  hud.messages->statusText = add_text(root, "Status", Layout::at(anchor::bottom, {0, 56}, {640, 120}), 27, unseen);
  hud.messages->customText = add_text(root, "Thought", Layout::at(anchor::top, {0, -70}, {820, 100}), 27, unseen);
  hud.messages->customText->style = FontStyle::italic;
  const auto add_picture = [&](const Layout& layout) -> Image& {
    // Made without a sprite, because the picture comes with the message.
    auto& picture = add_widget(root, "Message picture", layout).add<Image>(colors::white.with_alpha(0));
    picture.fit = Image::Fit::inside;
    return picture;
  };
  hud.messages->statusImage = add_picture(square(anchor::bottom, {0, 176}, 72));
  hud.messages->customImage = add_picture(square(anchor::top, {0, -170}, 72));
}

// The four pictures are hidden in two ways. The first two are active with an alpha of 0 and are
// shown by raising it; the last two have their full colour and are shown by activating them. The
// wound sprite is used once for PlayerDamage and once for PlayerInAir, so that a stab and a hard
// landing can fade independently.
void add_wounds(Hud& hud) {
  Object& root = add_canvas("Wounds", order::wounds).object();
  hud.wounds = add_image(root, "wound", {}, colors::white.with_alpha(0));
  hud.fall = add_image(root, "wound", {}, colors::white.with_alpha(0));
  hud.parts->sangre = add_image(root, "wound", {}).object().set_active(false);
  hud.parts->sangreEstatica = add_image(root, "dried_blood", square(anchor::top_left, {0, 0}, 250), {1, 1, 1, 0.55F})
                                  .object()
                                  .set_active(false);
}

/// 0 is shut and 1 wide open.
void part_eyelids(Object& eyelids, float openness) {
  // The edge is a fraction of the height at which a lid begins. Shut gives 0.1, so the lids
  // overlap widely; 0.5 gives 0.525, a gap of a twentieth of the screen; 1 gives 0.95, with a
  // strip of lid left on both sides. The edges meet at an openness of about 0.47.
  const float edge = lerp(0.1F, 0.95F, openness);
  for (const Object* side : eyelids.children()) {
    // Each child is a holder that carries the roll, and its first child is the lid. The lid moves
    // in the holder's turned frame, so the same edge serves above and below.
    Layout& lid = side->child(0)->get<Widget>()->layout;
    lid.anchor_min.y = edge;
    lid.anchor_max.y = edge + 1;
  }
}

Object& add_eyelids(Object& parent) {
  Object& eyelids = add_widget(parent, "Eyelids");
  for (const float roll : {0.0F, 180.0F})
    add_image(add_widget(eyelids, "Lid").set_local_euler({0, 0, roll}), "eyelid", {});
  // Shut from the beginning, so that the lids are not seen open before the animator first moves
  // them.
  part_eyelids(eyelids, 0);
  // Each pair is a time and an openness. Here the eyes stay shut until 1.2, open halfway, sink
  // back twice and are wide open at 5.4. The second clip starts sooner, sinks back once and ends
  // at 5.
  const AnimationClip first = AnimationClip{"Parpado1"}.drive(
      "", {{1.2F, 0}, {2.2F, 0.5F}, {2.7F, 0.12F}, {3.6F, 0.7F}, {4, 0.3F}, {5.4F, 1}}, part_eyelids);
  const AnimationClip again = AnimationClip{"Parpado2"}.drive(
      "", {{0.6F, 0}, {1.8F, 0.55F}, {2.4F, 0.15F}, {3.8F, 0.75F}, {5, 1}}, part_eyelids);
  eyelids.add<Animator>(AnimatorController{first, again}.start_in("Parpado1"));
  return eyelids.set_active(false);
}

void add_curtains(Hud& hud) {
  Object& root = add_canvas("Curtains", order::curtains).object();
  // On the root, which stays active, and not on the eyelids, which are switched off below.
  root.add<Parpadeo>();
  hud.parts->parpado = add_eyelids(root);
  hud.black_screen = add_curtain(root, "Black screen").object().set_active(false);

  Object& last = add_canvas("Fade", order::fade).object();
  hud.parts->pantalla_negra = add_curtain(last, "Black").object().set_active(false);
  hud.parts->desvanecer = add_curtain(last, "Fade to black").object().set_active(false);
  // "Black" appears at once when activated, while this one comes up over 1.5 seconds.
  fade_in_when_shown(*hud.parts->desvanecer, 1.5F);
}

void add_titles(Hud& hud) {
  Object& root = hud.captions->object();
  // Titles wait inactive, and activating one starts its fade. The number is the length of the
  // fade: 1 for the day, 9 for the game over and 2 for the end.
  const auto as_title = [](Text& text, float fade) -> Object& {
    text.style = FontStyle::bold;
    fade_in_when_shown(text.object(), fade);
    return text.object().set_active(false);
  };
  hud.parts->hora = as_title(add_text(root, "Day", Layout::at(anchor::centre, {0, 40}, {1100, 130}), 84), 1);
  hud.parts->hora->add<UI_Hora>();
  // With each new day's title, his good morning, through the whole house.
  AudioSource& greeting = hud.parts->hora->add<AudioSource>();
  greeting.volume = 0.8F;
  greeting.positional = false;
  auto& morning = hud.parts->hora->add<random_sound_start>();
  morning.soundsEnglish = load_sounds("voice_en_wake");
  // The field named soundsSpanish carries the second language of the game, which in the labels
  // here is Russian.
  morning.soundsSpanish = load_sounds("voice_ru_wake");
  const Layout low = Layout::at(anchor::bottom, {0, 50}, {1100, 110});
  hud.parts->game_over = as_title(add_label(root, {"Game Over", "Конец игры"}, low, 72, palette::blood), 9);
  hud.parts->cartel_fin =
      as_title(add_label(root, {"The End", "Конец"}, Layout::at(anchor::centre, {0, 0}, {1100, 130}), 84), 2);
}

/// Shown by the set-up on the blind night alone. Under the eyelids they wait; as the eyes open they come, one under the
/// other at the top of the screen, above the thoughts, and half a minute later they go.
void add_ghost_notices(Hud& hud) {
  // Parpado1 has the eyes wide open at 5.4, so 6 comes just after it. Nothing links the two
  // numbers, so a longer clip needs a later notice.
  constexpr float shown_after = 6;
  constexpr float shown_for = 30;
  constexpr float plate_width = 760;
  struct Notice {
    std::string_view name;
    Words words;
    float top;
    float height;
    float size;
    Color color;
  };
  // The set-up activates the outer notice, and the activator on it switches the plate. It cannot
  // sit on the plate, which is inactive while it waits. The plate comes at 6 and goes at 36, since
  // shown_for counts from its appearance.
  const auto add_notice = [&](const Notice& each) -> Object& {
    Object& notice = add_widget(hud.canvas->object(), std::string{each.name}, Layout::fill()).set_active(false);
    Object& plate = add_widget(notice, "Plate", Layout::at(anchor::top, {0, -each.top}, {plate_width, each.height}));
    plate.add<Image>(colors::black.with_alpha(0.55F));
    add_label(plate, each.words, Layout::fill({16, 0}), each.size, each.color);
    fade_in_when_shown(plate, 1);
    plate.set_active(false);
    notice.add<TimedObjectActivator>().entries.entries = {
        {plate, TimedObjectActivator::Action::Activate, shown_after},
        {plate, TimedObjectActivator::Action::Deactivate, shown_after + shown_for}};
    return notice;
  };
  // The plates are stacked by hand: this one reaches from 10 to 42 below the top, the next from 42
  // to 68, and the thoughts begin at 70. A taller plate has to push the rest down.
  hud.blind_notice = add_notice(
      {"Blind night",
       {"Tonight he cannot see you. He can only hear you.", "Этой ночью он вас не видит. Он может только слышать."},
       10,
       32,
       23,
       palette::bone});
  hud.practice_notice = add_notice({"Practice night",
                                    {"A night for practice: learn the house, its keys and its locks.",
                                     "Ночь для тренировки: изучите дом, его ключи и замки."},
                                    42,
                                    26,
                                    19,
                                    palette::ash});
}

}  // namespace

// Can be const because it changes the manager and not the Hud. The tag is read now, so set it
// before this call. Tags are kept once, but naming an object twice adds two entries.
void Hud::name(Object& object, const Words& words) const {
  names->objetosConTexto.push_back({object, words.english, words.russian});
  std::vector<std::string>& tags = names->tagsValidos;
  if (std::ranges::find(tags, object.tag()) == tags.end()) tags.push_back(object.tag());
}

Hud build_hud() {
  Hud hud{.canvas = add_canvas("HUD", order::hud), .captions = add_canvas("Captions", order::captions)};
  // Comes before the add_ functions, which store their objects in parts.
  hud.parts = hud.canvas->object().add<UI_Canvas>();
  add_movement_controls(hud);
  add_aim(hud);
  add_buttons(hud);
  add_messages(hud);
  add_wounds(hud);
  add_curtains(hud);
  add_titles(hud);
  add_ghost_notices(hud);
  return hud;
}

}  // namespace encerrado::scenes
