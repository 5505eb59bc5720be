/*
 * Builds the menu scene: the managers, the room, the state object and then the panels on one
 * canvas. A Menu bundles the state, the room and the canvas and is passed to the builders, which
 * add their widgets to it and leave references in EstadoMenu for the objects it has to switch.
 * Buttons act through a component on their object or a handler on their click, and some also start
 * a camera glide with the same press. The loading screen has its own canvas with a higher order,
 * so it covers the rest.
 */
#include "scenes/menu/menu_scene.h"

#include "game/menu/achievements_screen.h"
#include "game/menu/estado_menu.h"
#include "game/menu/menu_buttons.h"
#include "game/menu/menu_camera.h"
#include "game/menu/skins.h"
#include "game/services/achievement_list.h"
#include "game/services/google_integration.h"
#include "game/services/interstitial_ad_manager.h"
#include "game/text/language_controls.h"
#include "game/text/translated_text.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/managers.h"
#include "scenes/menu/hover_light.h"
#include "scenes/menu/menu_kit.h"

namespace encerrado::scenes {
namespace {

void add_achievements(Menu& menu) {
  // Over the whole menu, which it dims.
  Object& cover = add_widget(menu.canvas, "Achievements screen", Layout::fill());
  // Taking the pointer keeps clicks beside the panel from reaching the menu underneath.
  add_curtain(cover, "Dim", colors::black.with_alpha(0.6F)).takes_pointer = true;
  Object& screen = add_panel(cover, "Achievements panel", Layout::at(anchor::centre, {0, 0}, {1160, 700}));
  add_title(screen, {"Achievements", "Достижения"});
  cover.set_active(false);
  // Sits on the canvas and not on the cover, so that hiding the cover does not switch off the
  // component that has to show it again.
  auto& list = menu.canvas.add<AchievementsScreen>();
  list.panel = cover;
  const auto all = achievement_list();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const AchievementInfo& info = all[i];
    // Two columns of seven, filled downwards. Entry 9, for example, goes to the right column,
    // third row: x 280, y -96 - 2 * 82 = -260. There is room for 14; a fifteenth would land on top
    // of entry 7.
    const Vec2 at{i < 7 ? -280.0F : 280.0F, -96 - static_cast<float>(i % 7) * 82};
    Object& entry = add_widget(screen, std::string{info.english.name}, Layout::at(anchor::top, at, {540, 76}));
    add_image(entry, "round", Layout::at(anchor::left, {0, 0}, {44, 44}), palette::ash.with_alpha(0.5F));
    // One tick for each achievement, in the order of achievement_list, so that an index means the
    // same in both.
    list.marks.emplace_back(
        add_image(entry, "tick", Layout::at(anchor::left, {6, 0}, {32, 32}), palette::brass).object());
    // Picks either the name or the description, in both languages, and turns it into the strings
    // that a label takes.
    const auto words = [](const AchievementInfo::Wording& en, const AchievementInfo::Wording& ru, bool name) {
      return Words{std::string{name ? en.name : en.description}, std::string{name ? ru.name : ru.description}};
    };
    Text& name = add_label(entry, words(info.english, info.russian, true), Layout::stretch({0.1F, 0.52F}, {1, 1}), 24);
    name.style = FontStyle::bold;
    name.alignment = anchor::left;
    add_label(entry, words(info.english, info.russian, false), Layout::stretch({0.1F, 0}, {1, 0.52F}), 18, palette::ash)
        .alignment = anchor::left;
  }
  add_button(screen, {"Close", "Закрыть"}, Layout::at(anchor::top_right, {-24, -24}, {180, 52}))
      .clicked.add(list, &AchievementsScreen::Ocultar);
}

void add_loading(Menu& menu) {
  // On a canvas of its own, above every panel.
  Object& loading = add_canvas("Loading", order::panels + 3).object();
  // Black over everything, and it takes the pointer, so nothing beneath can be pressed while
  // loading.
  add_curtain(loading, "Black").takes_pointer = true;
  Text& words =
      add_label(loading, {"Loading…", "Загрузка…"}, Layout::at(anchor::bottom_right, {-60, 50}, {300, 60}), 34);
  words.alignment = anchor::right;
  auto& spinner = loading.add<RotateImage>();
  spinner.rawImage =
      add_image(loading, "spinner", Layout::at(anchor::bottom_right, {-282, 58}, {44, 44}), palette::blood).object();
  spinner.rotationSpeed = 240;
  loading.set_active(false);
  menu.state.cargando = loading;
}

// Builds the column of buttons, and from inside it the code sign, the skins shop and the
// achievements screen that those buttons open. The order matters: a panel that a button looks up
// has to be built before the lookup, and the rows are collected when the last button is in place.
void add_main_panel(Menu& menu) {
  Object& panel = add_panel(menu.canvas, "Main", Layout::at(anchor::left, {48, 0}, {420, 660}));
  Text& title = add_text(panel, "Title", Layout::at(anchor::top, {0, -26}, {380, 80}), 60, palette::blood);
  title.text = "ENCERRADO";
  title.style = FontStyle::bold;
  // What the name means, under it, in the player's language: each language has a line of its own.
  for (const auto& [idioma, meaning] : {std::pair{ActivacionPorIdioma::Idioma::Ingles, "locked in"},
                                        std::pair{ActivacionPorIdioma::Idioma::Español, "взаперти"}}) {
    // The lines for both languages take the same spot, so each has a holder of its own that is
    // told its language.
    Object& holder = add_widget(panel, fmt::format("Title meaning {}", static_cast<int>(idioma)), Layout::fill());
    holder.add<ActivacionPorIdioma>().idioma = idioma;
    Text& line = add_text(holder, "Meaning", Layout::at(anchor::top, {0, -88}, {380, 28}), 21, palette::ash);
    line.text = meaning;
    line.style = FontStyle::italic;
  }

  Button& play = add_button(panel, {"Play", "Играть"}, stacked(0));
  play.object().add<BotonJugar>().tipo = BotonJugar::Tipo::Inicial;
  glide_on_press(play, menu, &MenuCameraTransform::StartTransformToPlay);

  Button& options = add_button(panel, {"Options", "Опции"}, stacked(1));
  options.object().add<BotonOpciones>();
  glide_on_press(options, menu, &MenuCameraTransform::StartTransformToThird);

  Button& code = add_button(panel, {"Code", "Код"}, stacked(2));
  Text& shown_code =
      add_text(code.object(), "Accepted code", Layout::stretch({0.62F, 0}, {0.95F, 1}), 22, palette::brass);
  shown_code.alignment = anchor::right;
  // Captures the state component itself and not `menu`, which is a local of build_menu_scene and
  // is gone by the time anyone clicks.
  code.clicked.add(menu.state, [&state = menu.state] { state.ActivarCodigoCartel(); });
  add_code_sign(menu, shown_code);

  Button& skins = add_button(panel, {"Skins", "Облики"}, stacked(3));
  // Starts hidden. MenuController and MenuManager below are both given this button.
  skins.object().set_active(false);
  add_skins(menu);
  // Found by name, so add_skins must have run already, and the name has to match the one it gives
  // its panel.
  const Ref skins_panel = menu.canvas.descendant("Skins panel");
  skins.clicked.add(menu.state, [skins_panel] { set_active(skins_panel, true); });
  glide_on_press(skins, menu, &MenuCameraTransform::StartTransformToSkinPreview);
  auto& runes = panel.add<MenuController>();
  runes.specialButton = skins.object();
  runes.traductor = skins.object().get_in_children<TextoTraductor>();
  runes.runeStatusText = add_text(panel, "Runes", Layout::at(anchor::bottom, {0, 24}, {380, 34}), 20, palette::ash);
  panel.add<MenuManager>().skinsButton = skins;

  // The instance is looked up at the moment of the press, not while the menu is built. Without
  // one, the press does nothing.
  add_button(panel, {"Achievements", "Достижения"}, stacked(4)).clicked.add(menu.state, [] {
    if (GoogleIntegration::Instance) GoogleIntegration::Instance->ShowUI();
  });
  add_achievements(menu);

  // The state gets the click and also keeps the button's object, so that it can be addressed
  // later.
  Button& privacy = add_button(panel, {"Privacy", "Конфиденциальность"}, stacked(5));
  privacy.clicked.add(menu.state, [&state = menu.state] { state.ActivarOpcionesDePrivacidad(); });
  menu.state.publicidadBoton = privacy.object();

  add_button(panel, {"Quit", "Выход"}, stacked(6)).object().add<BotonSalir>();

  // Skins and privacy are not always offered.
  auto& column = panel.add<Column>();
  column.top = 120;
  column.step = row_step;
  auto& tick = panel.add<AudioSource>();
  tick.clip = load_sound("menu_hover");
  // Inactive buttons are included because Skins is already switched off here; without that it
  // would have no row in the column and no light on hover. Buttons nested deeper than the panel
  // itself are passed over, since they are not rows of their own.
  for (const Ref<Button>& button : panel.get_all_in_children<Button>(Inactive::include)) {
    if (button->object().parent() != &panel) continue;
    column.rows.push_back(button->object().get<Widget>());
    light_on_hover(*button, tick);
  }
}

}  // namespace

// The room comes before the Menu that refers to it, and the Menu before the panels that are filled
// in through it. The age question and the terms take no Menu and come last.
void build_menu_scene() {
  add_managers();
  // Created only when there is none yet, so that building the menu again does not add a second one
  // beside an instance that is still there.
  if (!InterstitialAdManager::Instance()) Object::create("InterstitialAdManager").add<InterstitialAdManager>();
  add_sound_bank();
  MenuRoom room = build_menu_room();

  Object& holder = Object::create("EstadoMenu");
  auto& source = add_speaker(holder, 0.5F, 10);
  // Not positional, so that its loudness does not change as the camera, which carries the
  // listener, glides about.
  source.positional = false;
  auto& state = holder.add<EstadoMenu>();
  Menu menu{.state = state, .room = room, .canvas = add_canvas("Menu", order::panels).object()};

  add_main_panel(menu);
  add_folder(menu);
  add_options(menu);
  add_privacy(menu);
  add_loading(menu);
  add_age_question();
  add_terms();
}

}  // namespace encerrado::scenes
