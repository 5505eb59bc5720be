/*
 * Builds the folder of nights, the options and the privacy panel. Each starts as a hidden side
 * panel and is stored in the menu's state, and its controls then call that state, the camera or a
 * component placed on the panel. The options also carry the nightmare switch and a button for the
 * general settings, whose panel is a child of the options and covers them. Handlers capture the
 * state itself, since the Menu passed in is only a bundle of references.
 */
#include "engine/platform/configuration.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/menu/difficulty_widgets.h"
#include "game/menu/estado_menu.h"
#include "game/menu/menu_buttons.h"
#include "game/menu/menu_camera.h"
#include "game/menu/web_links.h"
#include "game/settings/brightness.h"
#include "game/settings/menu_nightmare_toggle.h"
#include "game/text/language_controls.h"
#include "scenes/looks.h"
#include "scenes/menu/menu_kit.h"
#include "scenes/settings/settings_panel.h"

namespace encerrado::scenes {
namespace {

/// The general settings, opened from the options over the options themselves, so that leaving the options leaves
/// them too. The menu's camera takes the brightness and the quality's look.
void add_general_settings(Menu& menu, Object& options) {
  // The normal look is fetched from the camera here, so it must have been added before the options
  // are built.
  Object& eyes = menu.room.camera->object();
  BrightnessManager& brightness = add_camera_settings(eyes, eyes.get<MobilePostProcessingPro>());
  // Before the panel, which covers it.
  Button& open = add_button(options, {"Settings", "Настройки"}, Layout::at(anchor::top, {0, -186}, {520, 56}));
  // The back button is made inside add_settings_panel, before that call has returned the panel
  // which the button is to hide. The shared Ref is therefore empty at first and filled on return;
  // both handlers keep a copy of the pointer and read the Ref only when pressed.
  auto settings = std::make_shared<Ref<Object>>();
  *settings =
      add_settings_panel(options, {.brightness = brightness, .add_back = [settings](Object& back) {
                                     back.get<Button>()->clicked.add([settings] { set_active(*settings, false); });
                                   }});
  open.clicked.add([settings] { set_active(*settings, true); });
}

/// The nightmare: the menu's room turns now, and the house from the start of each run while it stays on. The look
/// is kept from the menu's first frame, while its switch waits on the hidden options; made after the shop, it blackens
/// the eyes of the skin that the shop has put on.
void add_nightmare_toggle(Menu& menu, Object& options) {
  Object& eyes = menu.room.camera->object();
  auto& look = Object::create("Nightmare look").add<MenuNightmareToggle>();
  look.nightmareToggle = add_toggle(options, {"Nightmare", "Кошмар"}, Layout::at(anchor::top, {0, -262}, {520, 48}));
  // Goes on the same camera as the normal look and comes back disabled, so the picture does not
  // change until it is switched on.
  look.menuScriptToToggle = add_nightmare_look(eyes);
  look.menuAudioSource = menu.room.music;
  look.normalMenuMusic = load_sound("menu_music");
  look.nightmareMenuMusic = load_sound("nightmare_menu_music");
  // Taken from the body as it is now, so the body has to be in the room before the options are
  // built.
  look.targetSkinnedMesh = menu.room.psychopath_body->get<SkinnedMeshRenderer>();
}

}  // namespace

void add_folder(Menu& menu) {
  Object& folder = add_side_panel(menu.canvas, "Folder", {"Choose your night", "Выберите ночь"});
  menu.state.carpeta = folder;

  Object& frame = add_widget(folder, "Difficulty picture", Layout::at(anchor::top, {0, -100}, {320, 240}));
  auto& pictures = frame.add<UI_Cuadro>();
  // The same order as the entries of the dropdown below, so that index 2 is the normal night in
  // both; keep the two lists in step. All the pictures start inactive.
  for (const char* name : {"extrema", "dificil", "normal", "facil", "ghost"}) {
    pictures.cuadrosDificultad.emplace_back(
        add_image(frame, fmt::format("difficulty_{}", name), Layout::fill()).object().set_active(false));
  }

  Object& row = add_widget(folder, "Difficulty row", Layout::at(anchor::top, {0, -356}, {520, 52}));
  // The label ends at 0.4 of the row and the dropdown starts at 0.42: in a row of 520 that is 208
  // and 218.4, a gap of about 10.
  add_label(row, {"Difficulty", "Сложность"}, Layout::stretch({0, 0}, {0.4F, 1}), 26).alignment = anchor::left;
  Dropdown& difficulty = add_dropdown(
      row, "Difficulty",
      {{"Extreme", "Экстрим"}, {"Hard", "Сложно"}, {"Normal", "Нормально"}, {"Easy", "Легко"}, {"Ghost", "Призрак"}},
      Layout::stretch({0.42F, 0}, {1, 1}));
  // Stored before the handler is connected: the handler drops the index that it is given, and the
  // state has only this reference to read the choice from.
  menu.state.dificultadCheck = difficulty;
  difficulty.object().add<DificultadSelector>();
  difficulty.object().add<UI_SonidoAlClickear>();
  difficulty.changed.add(menu.state, [&state = menu.state](int) { state.selector_de_dificultad_seleccionado(); });

  menu.state.bloqueosAdicionalesCheck =
      add_toggle(folder, {"Extra locks", "Дополнительные замки"}, Layout::at(anchor::top, {0, -420}, {520, 48}));
  Text& locks = add_text(folder, "Locks", Layout::at(anchor::top, {0, -474}, {520, 34}), 22, palette::brass);
  auto& label = locks.object().add<UI_BloqueosEnLaPuerta>();
  // The field named for Spanish takes the Russian text.
  label.textoEspañol = "замков на двери.";

  const auto [back, start] = add_pair(folder, {"Back", "Назад"}, {"Start", "Начать"});
  back->clicked.add(menu.state, [&state = menu.state] { state.Volver(); });
  // The camera leaves as the pointer goes down, while Volver waits for the click.
  glide_on_press(*back, menu, &MenuCameraTransform::StartTrandrpBack);
  // No click handler is added to this button here; it gets a BotonJugar, which learns from its
  // tipo that it is the folder's.
  start->object().add<BotonJugar>().tipo = BotonJugar::Tipo::Carpeta;
}

void add_options(Menu& menu) {
  Object& options = add_side_panel(menu.canvas, "Options panel", {"Options", "Опции"});
  menu.state.opciones = options;

  Object& row = add_widget(options, "Language row", Layout::at(anchor::top, {0, -110}, {520, 52}));
  add_label(row, {"Language", "Язык"}, Layout::stretch({0, 0}, {0.4F, 1}), 26).alignment = anchor::left;
  // Each language is named in itself, the same in both columns, so a player can find their own
  // whichever is set.
  Dropdown& language = add_dropdown(row, "Language", {{"English", "English"}, {"Русский", "Русский"}},
                                    Layout::stretch({0.42F, 0}, {1, 1}));
  auto& chooser = language.object().add<IdiomaSeleccion>();
  // The index is not passed on; the chooser sits on the dropdown's own object.
  language.changed.add(chooser, [&chooser](int) { chooser.CambiarIdioma(); });

  add_nightmare_toggle(menu, options);

  auto& pages = options.add<GameManager>();
  // The addresses are filled in before the links are made, because add_link tests an address at
  // once to decide whether its button shows.
  pages.firstWebsiteURL = configuration::text("menu.first_website");
  pages.secondWebsiteURL = configuration::text("menu.second_website");
  pages.PoliteWebsiteURL = configuration::text("menu.privacy_policy");
  auto& makers = options.add<WebURLScript>();
  const std::vector<std::string> makers_pages = configuration::texts("menu.makers_pages");
  // The list may be shorter than two, and the size is checked so that no index runs past its end.
  // With one page configured, firstURL gets it and secondURL stays empty.
  makers.firstURL = makers_pages.empty() ? "" : makers_pages[0];
  makers.secondURL = makers_pages.size() > 1 ? makers_pages[1] : "";
  // The links stand in two columns, at -135 and 135, and two rows, at 158 and 100. The rows are 58
  // apart and a link is 48 high, which leaves 10 between them.
  const Vec2 link{250, 48};
  add_link(options, {"Our site", "Наш сайт"}, Layout::at(anchor::bottom, {-135, 158}, link), pages.firstWebsiteURL)
      .clicked.add(pages, &GameManager::OpenFirstWebsite);
  add_link(options, {"Our other games", "Другие наши игры"}, Layout::at(anchor::bottom, {135, 158}, link),
           pages.secondWebsiteURL)
      .clicked.add(pages, &GameManager::OpenSecondWebsite);
  add_link(options, {"Our page", "Наша страница"}, Layout::at(anchor::bottom, {-135, 100}, link), makers.firstURL)
      .clicked.add(makers, &WebURLScript::OpenFirstURL);
  add_link(options, {"Our channel", "Наш канал"}, Layout::at(anchor::bottom, {135, 100}, link), makers.secondURL)
      .clicked.add(makers, &WebURLScript::OpenSecondURL);

  Button& back = add_button(options, {"Done", "Готово"}, Layout::at(anchor::bottom, {0, 28}, {250, 56}));
  back.clicked.add(menu.state, [&state = menu.state] { state.DesactivarOpciones(); });
  // As in the folder, the camera moves on the press and the panel is dealt with on the click.
  glide_on_press(back, menu, &MenuCameraTransform::StartTrandrpBack);
  // Last, as what is made later is drawn over it: the settings' panel covers the rest of the options.
  add_general_settings(menu, options);
}

void add_privacy(Menu& menu) {
  Object& privacy = add_side_panel(menu.canvas, "Privacy panel", {"Privacy", "Конфиденциальность"});
  menu.state.opcionesDePrivacidad = privacy;
  // The text keeps to the part between 0.45 and 0.84 of the height, clear of the title above and
  // of the link and answers below.
  add_body(privacy,
           {"May the adverts that you see be chosen by what you do in the game? You can change your answer here at any "
            "time.",
            "Можно ли подбирать показываемую вам рекламу по вашим действиям в игре? Ответ можно изменить здесь в любое "
            "время."},
           Layout::stretch({0.08F, 0.45F}, {0.92F, 0.84F}));
  // The address given here only decides whether the button shows; the state's method does the
  // opening. The options read the same key for PoliteWebsiteURL.
  add_link(privacy, {"Privacy policy", "Политика конфиденциальности"}, Layout::at(anchor::bottom, {0, 110}, {420, 52}),
           configuration::text("menu.privacy_policy"))
      .clicked.add(menu.state, [&state = menu.state] { state.AbrirOpcionesDePrivacidadEnElNavegador(); });
  // The left button comes first in the pair, so the refusal must be named first: with the names
  // swapped, each answer would record its opposite.
  const auto [no, yes] = add_pair(privacy, {"No", "Нет"}, {"Yes", "Да"});
  // Both answers go to the state alone; nothing here hides the panel.
  no->clicked.add(menu.state, [&state = menu.state] { state.RechazarAnunciosPersonalizados(); });
  yes->clicked.add(menu.state, [&state = menu.state] { state.AceptarAnunciosPersonalizados(); });
}

}  // namespace encerrado::scenes
