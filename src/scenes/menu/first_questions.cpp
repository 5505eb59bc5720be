#include "game/menu/terms_agreement.h"
#include "game/services/hide_on_button_click.h"
#include "game/services/interstitial_ad_manager.h"
#include "game/text/language_controls.h"
#include "game/text/manager_idioma.h"
#include "game/text/translated_assets.h"
#include "scenes/menu/menu_kit.h"

namespace encerrado::scenes {
namespace {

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

}  // namespace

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

}  // namespace encerrado::scenes
