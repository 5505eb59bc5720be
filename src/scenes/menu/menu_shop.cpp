/*
 * Builds the code sign and the skins shop, two side panels on the menu's canvas. The sign leads
 * its field and both buttons into one AdministradorCodigo. The shop keeps its components on a
 * separate object, away from the panel that shows their labels and buttons. One CoinManager serves
 * the skins and the lantern alike, so both spend from the same purse.
 */
#include "art/psychopath/figure.h"
#include "game/menu/administrador_codigo.h"
#include "game/menu/coins.h"
#include "game/menu/estado_menu.h"
#include "game/menu/menu_camera.h"
#include "game/menu/skins.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/menu/menu_kit.h"

namespace encerrado::scenes {
namespace {

namespace figure = art::psychopath;

}  // namespace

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
  // Submitting the field does the same as pressing Accept.
  codes.campoDeEntrada->submitted.add(codes, &AdministradorCodigo::Aceptar);
  const auto [cancel, accept] = add_pair(sign, {"Cancel", "Отмена"}, {"Accept", "Принять"});
  cancel->clicked.add(codes, &AdministradorCodigo::Rechazar);
  accept->clicked.add(codes, &AdministradorCodigo::Aceptar);
}

void add_skins(Menu& menu) {
  Object& skins = add_side_panel(menu.canvas, "Skins panel", {"Skins", "Облики"});
  // The shop works from the start, while its panel is still hidden: the preview wears the chosen skin.
  Object& shop_keeper = Object::create("Shop");
  auto& coins = shop_keeper.add<CoinManager>();
  coins.coinText = add_text(skins, "Coins", Layout::at(anchor::top, {0, -92}, {520, 36}), 26, palette::brass);

  auto& changer = shop_keeper.add<MaterialChanger>();
  // The body in the room is the model that changes, which is why the room has to be built before
  // this panel.
  changer.targetModels = {menu.room.psychopath_body};
  auto& shop = shop_keeper.add<SkinPurchaseManager>();
  shop.coinManager = coins;
  // Shared with the lantern's handler further down, so both refusals sound from one speaker.
  shop.errorSound = add_speaker(shop_keeper, 0.6F, 10);
  shop.errorSound->positional = false;
  shop.errorSound->clip = load_sound("menu_error");

  const std::array<Words, 3> names{
      {{"The butcher", "Мясник"}, {"The drowned", "Утопленник"}, {"The burnt", "Обгоревший"}}};
  // One index ties together the name, the figure's skin, both materials and the Wear button. A new
  // skin has to be added at the same place in each of them.
  for (std::size_t i = 0; i < names.size(); ++i) {
    changer.materials.push_back(figure::body_material(figure::skins[i]));
    changer.eyeMaterials.push_back(figure::eye_material(figure::skins[i]));
    Object& row = add_widget(skins, names[i].english, stacked(static_cast<int>(i), {540, 56}, 140));
    add_label(row, names[i], Layout::stretch({0, 0}, {0.34F, 1}), 26).alignment = anchor::left;
    Button& wear = add_button(row, {"Wear", "Надеть"}, Layout::stretch({0.73F, 0}, {1, 1}));
    wear.object().set_name(fmt::format("Wear {}", i));
    changer.skinButtons.emplace_back(wear);
    // The first skin is there from the start: it has a Wear button but nothing to buy and no
    // SkinManager.
    if (i == 0) continue;
    // The 100 is just text; no price is passed to the shop here. The shop has two slots, for rows
    // 1 and 2, and a further row would replace the second.
    Button& buy = add_button(row, {"Buy: 100", "Купить: 100"}, Layout::stretch({0.35F, 0}, {0.71F, 1}));
    buy.object().set_name(fmt::format("Buy {}", i));
    (i == 1 ? shop.skinButton1 : shop.skinButton2) = buy;
    auto& owned = row.add<SkinManager>();
    owned.skin = wear.object();
    owned.skinIndex = static_cast<int>(i);
    // Once it is bought, it can be worn: looked at after the shop has had the click.
    buy.clicked.add(owned, [&owned, &buy] {
      // Waiting puts this check after the click's other handlers, whatever order they were added
      // in. A button that can no longer be pressed is read as bought; after a refused purchase it
      // still can be, and nothing is activated.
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
  // The lantern that build_menu_room placed on the table and left hidden. The button is passed
  // twice below, as the object to switch off and as the control to press.
  handler.specialObject = menu.room.lantern;
  handler.panelToDisable = lantern.object();
  handler.actionButton = lantern;
  handler.coinManager = coins;
  handler.audioSource = shop.errorSound;
  handler.successSound = load_sound("menu_select");
  handler.errorSound = load_sound("menu_error");

  Button& back = add_button(skins, {"Done", "Готово"}, Layout::at(anchor::bottom, {0, 28}, {250, 56}));
  // Done closes the panel and, by a second handler on the same click, sends the camera back.
  back.clicked.add(skins, [&skins] { skins.set_active(false); });
  glide_on_press(back, menu, &MenuCameraTransform::StartTrandrpBack);
}

}  // namespace encerrado::scenes
