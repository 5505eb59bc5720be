#include "scenes/menu/menu_scene.h"

#include "art/psychopath/figure.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/configuration.h"
#include "engine/platform/links.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/effects/post_processing.h"
#include "game/menu/achievements_screen.h"
#include "game/menu/administrador_codigo.h"
#include "game/menu/coins.h"
#include "game/menu/difficulty_widgets.h"
#include "game/menu/estado_menu.h"
#include "game/menu/menu_buttons.h"
#include "game/menu/menu_camera.h"
#include "game/menu/pointer_listeners.h"
#include "game/menu/skins.h"
#include "game/menu/terms_agreement.h"
#include "game/menu/web_links.h"
#include "game/services/achievement_list.h"
#include "game/services/google_integration.h"
#include "game/services/hide_on_button_click.h"
#include "game/services/interstitial_ad_manager.h"
#include "game/settings/brightness.h"
#include "game/settings/menu_nightmare_toggle.h"
#include "game/text/language_controls.h"
#include "game/text/manager_idioma.h"
#include "game/text/translated_assets.h"
#include "game/text/translated_text.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/looks.h"
#include "scenes/managers.h"
#include "scenes/menu/hover_light.h"
#include "scenes/settings/settings_panel.h"
#include "scenes/widgets/widgets.h"

namespace encerrado::scenes {
namespace {

namespace figure = art::psychopath;

constexpr Vec2 button_size{340, 54};
constexpr float row_step = 64;
constexpr Vec2 side_panel_size{600, 620};
constexpr float title_size = 44;
constexpr float body_size = 24;

/// The `row`th of a column of buttons below a title.
Layout stacked(int row, Vec2 size = button_size, float top = 120) {
  return Layout::at(anchor::top, {0, -top - static_cast<float>(row) * row_step}, size);
}

Text& add_title(Object& panel, const Words& words, float width = 540) {
  Text& title = add_label(panel, words, Layout::at(anchor::top, {0, -22}, {width, 70}), title_size, palette::blood);
  title.style = FontStyle::bold;
  return title;
}

Text& add_body(Object& panel, const Words& words, const Layout& layout) {
  return add_label(panel, words, layout, body_size, palette::ash);
}

/// A panel of the right half, shown by the menu's buttons; hidden at first.
Object& add_side_panel(Object& canvas, std::string name, const Words& title) {
  Object& panel = add_panel(canvas, std::move(name), Layout::at(anchor::right, {-48, 0}, side_panel_size));
  add_title(panel, title);
  fade_in_when_shown(panel, 0.25F);
  panel.set_active(false);
  return panel;
}

/// Two buttons side by side at the foot of a panel.
std::pair<Button*, Button*> add_pair(Object& panel, const Words& left, const Words& right) {
  Button& first = add_button(panel, left, Layout::at(anchor::bottom, {-135, 28}, {250, 56}));
  Button& second = add_button(panel, right, Layout::at(anchor::bottom, {135, 28}, {250, 56}));
  return {&first, &second};
}

/// A link to a configured page; without an address it is not shown.
Button& add_link(Object& parent, const Words& words, const Layout& layout, const std::string& url) {
  Button& button = add_button(parent, words, layout);
  button.object().set_active(links::can_open(url));
  return button;
}

/// A screen over everything, which must be answered before the menu can be used.
struct Question {
  Object& gate;
  Button& first;
  Button& second;
};

Question add_question(std::string name, int above, const Words& title, const Words& text,
                      std::pair<Words, Words> answers) {
  Object& canvas = add_canvas(std::move(name), order::panels + above).object();
  add_curtain(canvas, "Dim", colors::black.with_alpha(0.7F)).takes_pointer = true;
  Object& panel = add_panel(canvas, "Question", Layout::at(anchor::centre, {0, 0}, {780, 440}));
  add_title(panel, title, 700);
  add_body(panel, text, Layout::stretch({0.06F, 0.3F}, {0.94F, 0.8F}));
  const auto [first, second] = add_pair(panel, answers.first, answers.second);
  return {canvas, *first, *second};
}

struct Menu {
  EstadoMenu& state;
  MenuRoom& room;
  Object& canvas;
};

/// The camera sets off as the pointer goes down on the button, as the menu's own buttons act.
void glide_on_press(Button& button, Menu& menu, void (MenuCameraTransform::*glide)()) {
  auto& listener = button.object().add<ButtonPointerDownListener>();
  listener.onPointerDown.add(*menu.room.camera, [&camera = *menu.room.camera, glide] { (camera.*glide)(); });
}

/// In the corner of the first screen, before the terms are read: the language, named in itself, which a press turns to
/// the other. What reads the language only as it is shown is told of the turn once it is made.
void add_language_switch(Object& gate, ChangeTextureByLanguage& stamp) {
  Object& row = add_widget(gate, "Language switch", Layout::at(anchor::top_right, {-40, -36}, {400, 56}));
  auto& caption = row.add<ButtonLanguageUpdater>();
  caption.buttonText = add_text(row, "Language caption", Layout::stretch({0, 0}, {0.42F, 1}), 26, palette::ash);
  caption.buttonText->alignment = anchor::right;
  caption.buttonTextInEnglish = "Language";
  caption.buttonTextInSpanish = "Язык";
  caption.englishFontSize = caption.spanishFontSize = 26;
  const auto follow = [&caption, &stamp] {
    if (!ManagerIdioma::managerIdioma) return;
    caption.ChangeLanguage(ManagerIdioma::managerIdioma->idioma);
    stamp.UpdateTexture();
  };
  // From the first start on, with the language that the manager has chosen by then.
  caption.after(0, follow);

  Button& button = add_plain_button(row, "Language", Layout::stretch({0.47F, 0}, {1, 1}));
  button.clicked.add(caption, [&caption, follow] { caption.after(0, follow); });
  auto& switcher = row.add<LanguageSwitcher>();
  switcher.botonCambio = button;
  switcher.textoIdioma = button.object().get_in_children<Text>();
}

void add_terms() {
  const Question terms = add_question(
      "Terms", 2, {"Before you go in", "Прежде чем войти"},
      {"This is a horror game: it shows blood and violence, and is meant for adults. Your settings stay on this "
       "device, and the game contacts nobody. Do you accept these terms?",
       "Это игра ужасов: в ней есть кровь и насилие, она предназначена для взрослых. Настройки хранятся только на этом "
       "устройстве, и игра ни с кем не связывается. Вы принимаете эти условия?"},
      {{"Decline", "Отказаться"}, {"I agree", "Принимаю"}});
  auto& gate = terms.gate.add<TermsAgreement>();
  gate.agreementPanel = terms.gate;
  gate.declineButton = terms.first;
  gate.agreeButton = terms.second;
  // The age that the terms speak of, stamped in the panel's corner.
  Image& stamp =
      add_image(*terms.first.object().parent(), "rating_en", Layout::at(anchor::top_left, {22, -18}, {92, 92}));
  auto& rating = stamp.object().add<ChangeTextureByLanguage>();
  rating.englishTexture = ui_sprite("rating_en");
  rating.spanishTexture = ui_sprite("rating_ru");
  add_language_switch(terms.gate, rating);
}

/// The age question, which is also the consent panel: either answer closes it for good.
void add_age_question() {
  const Question age = add_question("Age", 1, {"How old are you?", "Сколько вам лет?"},
                                    {"Adverts shown to younger players are chosen with more care.",
                                     "Рекламу для младших игроков подбирают осторожнее."},
                                    {{"Under 13", "Младше 13"}, {"13 or older", "13 и старше"}});
  auto& consent = age.gate.add<HideOnButtonClick>();
  consent.targetObject = age.gate;
  consent.declineButton = age.first;
  consent.acceptButton = age.second;
  age.first.clicked.add([] {
    if (const Ref adverts = InterstitialAdManager::Instance()) adverts->Soglashenie13Let();
  });
  age.second.clicked.add([] {
    if (const Ref adverts = InterstitialAdManager::Instance()) adverts->SoglashenieBolshe13Let();
  });
}

void add_folder(Menu& menu) {
  Object& folder = add_side_panel(menu.canvas, "Folder", {"Choose your night", "Выберите ночь"});
  menu.state.carpeta = folder;

  Object& frame = add_widget(folder, "Difficulty picture", Layout::at(anchor::top, {0, -100}, {320, 240}));
  auto& pictures = frame.add<UI_Cuadro>();
  for (const char* name : {"extrema", "dificil", "normal", "facil", "ghost"}) {
    pictures.cuadrosDificultad.emplace_back(
        add_image(frame, fmt::format("difficulty_{}", name), Layout::fill()).object().set_active(false));
  }

  Object& row = add_widget(folder, "Difficulty row", Layout::at(anchor::top, {0, -356}, {520, 52}));
  add_label(row, {"Difficulty", "Сложность"}, Layout::stretch({0, 0}, {0.4F, 1}), 26).alignment = anchor::left;
  Dropdown& difficulty = add_dropdown(
      row, "Difficulty",
      {{"Extreme", "Экстрим"}, {"Hard", "Сложно"}, {"Normal", "Нормально"}, {"Easy", "Легко"}, {"Ghost", "Призрак"}},
      Layout::stretch({0.42F, 0}, {1, 1}));
  menu.state.dificultadCheck = difficulty;
  difficulty.object().add<DificultadSelector>();
  difficulty.object().add<UI_SonidoAlClickear>();
  difficulty.changed.add(menu.state, [&state = menu.state](int) { state.selector_de_dificultad_seleccionado(); });

  menu.state.bloqueosAdicionalesCheck =
      add_toggle(folder, {"Extra locks", "Дополнительные замки"}, Layout::at(anchor::top, {0, -420}, {520, 48}));
  Text& locks = add_text(folder, "Locks", Layout::at(anchor::top, {0, -474}, {520, 34}), 22, palette::brass);
  auto& label = locks.object().add<UI_BloqueosEnLaPuerta>();
  label.textoEspañol = "замков на двери.";

  const auto [back, start] = add_pair(folder, {"Back", "Назад"}, {"Start", "Начать"});
  back->clicked.add(menu.state, [&state = menu.state] { state.Volver(); });
  glide_on_press(*back, menu, &MenuCameraTransform::StartTrandrpBack);
  start->object().add<BotonJugar>().tipo = BotonJugar::Tipo::Carpeta;
}

/// The general settings, opened from the options over the options themselves, so that leaving the options leaves
/// them too. The menu's camera takes the brightness and the quality's look.
void add_general_settings(Menu& menu, Object& options) {
  Object& eyes = menu.room.camera->object();
  BrightnessManager& brightness = add_camera_settings(eyes, eyes.get<MobilePostProcessingPro>());
  // Before the panel, which covers it.
  Button& open = add_button(options, {"Settings", "Настройки"}, Layout::at(anchor::top, {0, -186}, {520, 56}));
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
  look.menuScriptToToggle = add_nightmare_look(eyes);
  look.menuAudioSource = menu.room.music;
  look.normalMenuMusic = load_sound("menu_music");
  look.nightmareMenuMusic = load_sound("nightmare_menu_music");
  look.targetSkinnedMesh = menu.room.psychopath_body->get<SkinnedMeshRenderer>();
}

void add_options(Menu& menu) {
  Object& options = add_side_panel(menu.canvas, "Options panel", {"Options", "Опции"});
  menu.state.opciones = options;

  Object& row = add_widget(options, "Language row", Layout::at(anchor::top, {0, -110}, {520, 52}));
  add_label(row, {"Language", "Язык"}, Layout::stretch({0, 0}, {0.4F, 1}), 26).alignment = anchor::left;
  Dropdown& language = add_dropdown(row, "Language", {{"English", "English"}, {"Русский", "Русский"}},
                                    Layout::stretch({0.42F, 0}, {1, 1}));
  auto& chooser = language.object().add<IdiomaSeleccion>();
  language.changed.add(chooser, [&chooser](int) { chooser.CambiarIdioma(); });

  add_nightmare_toggle(menu, options);

  auto& pages = options.add<GameManager>();
  pages.firstWebsiteURL = configuration::text("menu.first_website");
  pages.secondWebsiteURL = configuration::text("menu.second_website");
  pages.PoliteWebsiteURL = configuration::text("menu.privacy_policy");
  auto& makers = options.add<WebURLScript>();
  const std::vector<std::string> makers_pages = configuration::texts("menu.makers_pages");
  makers.firstURL = makers_pages.empty() ? "" : makers_pages[0];
  makers.secondURL = makers_pages.size() > 1 ? makers_pages[1] : "";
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
  glide_on_press(back, menu, &MenuCameraTransform::StartTrandrpBack);
  // Last, as what is made later is drawn over it: the settings' panel covers the rest of the options.
  add_general_settings(menu, options);
}

void add_privacy(Menu& menu) {
  Object& privacy = add_side_panel(menu.canvas, "Privacy panel", {"Privacy", "Конфиденциальность"});
  menu.state.opcionesDePrivacidad = privacy;
  add_body(privacy,
           {"May the adverts that you see be chosen by what you do in the game? You can change your answer here at any "
            "time.",
            "Можно ли подбирать показываемую вам рекламу по вашим действиям в игре? Ответ можно изменить здесь в любое "
            "время."},
           Layout::stretch({0.08F, 0.45F}, {0.92F, 0.84F}));
  add_link(privacy, {"Privacy policy", "Политика конфиденциальности"}, Layout::at(anchor::bottom, {0, 110}, {420, 52}),
           configuration::text("menu.privacy_policy"))
      .clicked.add(menu.state, [&state = menu.state] { state.AbrirOpcionesDePrivacidadEnElNavegador(); });
  const auto [no, yes] = add_pair(privacy, {"No", "Нет"}, {"Yes", "Да"});
  no->clicked.add(menu.state, [&state = menu.state] { state.RechazarAnunciosPersonalizados(); });
  yes->clicked.add(menu.state, [&state = menu.state] { state.AceptarAnunciosPersonalizados(); });
}

/// The sign with the code field; `shown_code` is the text on the code button that shows the accepted code.
void add_code_sign(Menu& menu, Text& shown_code) {
  Object& sign = add_side_panel(menu.canvas, "Code sign", {"Enter a code", "Введите код"});
  menu.state.codigoCartel = sign;
  add_body(sign, {"A code may bring something into the house.", "Код может принести что-то в дом."},
           Layout::at(anchor::top, {0, -110}, {520, 80}));
  auto& codes = sign.add<AdministradorCodigo>();
  codes.codigoDelBoton = shown_code;
  codes.codigos = CodigoEnEscena::creator_codes();
  codes.campoDeEntrada =
      add_text_field(sign, {"Type the code", "Наберите код"}, Layout::at(anchor::top, {0, -220}, {420, 60}));
  codes.campoDeEntrada->submitted.add(codes, &AdministradorCodigo::Aceptar);
  const auto [cancel, accept] = add_pair(sign, {"Cancel", "Отмена"}, {"Accept", "Принять"});
  cancel->clicked.add(codes, &AdministradorCodigo::Rechazar);
  accept->clicked.add(codes, &AdministradorCodigo::Aceptar);
}

/// Skins for sale, to wear, and the lantern for the house.
void add_skins(Menu& menu) {
  Object& skins = add_side_panel(menu.canvas, "Skins panel", {"Skins", "Облики"});
  // The shop works from the start, while its panel is still hidden: the preview wears the chosen skin.
  Object& shop_keeper = Object::create("Shop");
  auto& coins = shop_keeper.add<CoinManager>();
  coins.coinText = add_text(skins, "Coins", Layout::at(anchor::top, {0, -92}, {520, 36}), 26, palette::brass);

  auto& changer = shop_keeper.add<MaterialChanger>();
  changer.targetModels = {menu.room.psychopath_body};
  auto& shop = shop_keeper.add<SkinPurchaseManager>();
  shop.coinManager = coins;
  shop.errorSound = add_speaker(shop_keeper, 0.6F, 10);
  shop.errorSound->positional = false;
  shop.errorSound->clip = load_sound("menu_error");

  const std::array<Words, 3> names{
      {{"The butcher", "Мясник"}, {"The drowned", "Утопленник"}, {"The burnt", "Обгоревший"}}};
  for (std::size_t i = 0; i < names.size(); ++i) {
    changer.materials.push_back(figure::body_material(figure::skins[i]));
    changer.eyeMaterials.push_back(figure::eye_material(figure::skins[i]));
    Object& row = add_widget(skins, names[i].english, stacked(static_cast<int>(i), {540, 56}, 140));
    add_label(row, names[i], Layout::stretch({0, 0}, {0.34F, 1}), 26).alignment = anchor::left;
    Button& wear = add_button(row, {"Wear", "Надеть"}, Layout::stretch({0.73F, 0}, {1, 1}));
    wear.object().set_name(fmt::format("Wear {}", i));
    changer.skinButtons.emplace_back(wear);
    if (i == 0) continue;
    Button& buy = add_button(row, {"Buy: 100", "Купить: 100"}, Layout::stretch({0.35F, 0}, {0.71F, 1}));
    buy.object().set_name(fmt::format("Buy {}", i));
    (i == 1 ? shop.skinButton1 : shop.skinButton2) = buy;
    auto& owned = row.add<SkinManager>();
    owned.skin = wear.object();
    owned.skinIndex = static_cast<int>(i);
    // Once it is bought, it can be worn: looked at after the shop has had the click.
    buy.clicked.add(owned, [&owned, &buy] {
      owned.after(0, [&owned, &buy] {
        if (!buy.interactable) owned.ActivateSkin();
      });
    });
  }

  Object& lantern_row = add_widget(skins, "Lantern row", stacked(3, {540, 56}, 150));
  add_label(lantern_row, {"A lantern by your bed", "Фонарь у кровати"}, Layout::stretch({0, 0}, {0.6F, 1}), 24)
      .alignment = anchor::left;
  Button& lantern = add_button(lantern_row, {"Light: 100", "Зажечь: 100"}, Layout::stretch({0.62F, 0}, {1, 1}));
  auto& handler = shop_keeper.add<CoinButtonHandler>();
  handler.specialObject = menu.room.lantern;
  handler.panelToDisable = lantern.object();
  handler.actionButton = lantern;
  handler.coinManager = coins;
  handler.audioSource = shop.errorSound;
  handler.successSound = load_sound("menu_select");
  handler.errorSound = load_sound("menu_error");

  Button& back = add_button(skins, {"Done", "Готово"}, Layout::at(anchor::bottom, {0, 28}, {250, 56}));
  back.clicked.add(skins, [&skins] { skins.set_active(false); });
  glide_on_press(back, menu, &MenuCameraTransform::StartTrandrpBack);
}

void add_achievements(Menu& menu) {
  // Over the whole menu, which it dims.
  Object& cover = add_widget(menu.canvas, "Achievements screen", Layout::fill());
  add_curtain(cover, "Dim", colors::black.with_alpha(0.6F)).takes_pointer = true;
  Object& screen = add_panel(cover, "Achievements panel", Layout::at(anchor::centre, {0, 0}, {1160, 700}));
  add_title(screen, {"Achievements", "Достижения"});
  cover.set_active(false);
  auto& list = menu.canvas.add<AchievementsScreen>();
  list.panel = cover;
  const auto all = achievement_list();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const AchievementInfo& info = all[i];
    const Vec2 at{i < 7 ? -280.0F : 280.0F, -96 - static_cast<float>(i % 7) * 82};
    Object& entry = add_widget(screen, std::string{info.english.name}, Layout::at(anchor::top, at, {540, 76}));
    add_image(entry, "round", Layout::at(anchor::left, {0, 0}, {44, 44}), palette::ash.with_alpha(0.5F));
    list.marks.emplace_back(
        add_image(entry, "tick", Layout::at(anchor::left, {6, 0}, {32, 32}), palette::brass).object());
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

void add_main_panel(Menu& menu) {
  Object& panel = add_panel(menu.canvas, "Main", Layout::at(anchor::left, {48, 0}, {420, 660}));
  Text& title = add_text(panel, "Title", Layout::at(anchor::top, {0, -26}, {380, 80}), 60, palette::blood);
  title.text = "ENCERRADO";
  title.style = FontStyle::bold;
  // What the name means, under it, in the player's language: each language has a line of its own.
  for (const auto& [idioma, meaning] : {std::pair{ActivacionPorIdioma::Idioma::Ingles, "locked in"},
                                        std::pair{ActivacionPorIdioma::Idioma::Español, "взаперти"}}) {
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
  code.clicked.add(menu.state, [&state = menu.state] { state.ActivarCodigoCartel(); });
  add_code_sign(menu, shown_code);

  Button& skins = add_button(panel, {"Skins", "Облики"}, stacked(3));
  skins.object().set_active(false);
  add_skins(menu);
  const Ref skins_panel = menu.canvas.descendant("Skins panel");
  skins.clicked.add(menu.state, [skins_panel] { set_active(skins_panel, true); });
  glide_on_press(skins, menu, &MenuCameraTransform::StartTransformToSkinPreview);
  auto& runes = panel.add<MenuController>();
  runes.specialButton = skins.object();
  runes.traductor = skins.object().get_in_children<TextoTraductor>();
  runes.runeStatusText = add_text(panel, "Runes", Layout::at(anchor::bottom, {0, 24}, {380, 34}), 20, palette::ash);
  panel.add<MenuManager>().skinsButton = skins;

  add_button(panel, {"Achievements", "Достижения"}, stacked(4)).clicked.add(menu.state, [] {
    if (GoogleIntegration::Instance) GoogleIntegration::Instance->ShowUI();
  });
  add_achievements(menu);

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
  for (const Ref<Button>& button : panel.get_all_in_children<Button>(Inactive::include)) {
    if (button->object().parent() != &panel) continue;
    column.rows.push_back(button->object().get<Widget>());
    light_on_hover(*button, tick);
  }
}

}  // namespace

void build_menu_scene() {
  add_managers();
  if (!InterstitialAdManager::Instance()) Object::create("InterstitialAdManager").add<InterstitialAdManager>();
  add_sound_bank();
  MenuRoom room = build_menu_room();

  Object& holder = Object::create("EstadoMenu");
  auto& source = add_speaker(holder, 0.5F, 10);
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
