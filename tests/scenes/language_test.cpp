/*
 * Checks that texts, pictures, materials and voices follow the chosen language, in the menu and
 * then in the house. ManagerIdioma holds the language code and stores it as a preference. The code
 * "es" goes with Russian words here, so the fields named for Spanish are the ones to compare in
 * the Russian run. In the menu a press changes what is already on the screen, while the house is
 * loaded again after the change. Messages share one status line that fades in and out, so each
 * must be waited for and let go before the next is judged.
 */
#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/flow/days.h"
#include "game/flow/jugador.h"
#include "game/text/language_controls.h"
#include "game/text/manager_idioma.h"
#include "game/text/message_sources.h"
#include "game/text/translated_assets.h"
#include "game/text/translated_text.h"
#include "support/in_the_house.h"

namespace encerrado::scenes {
namespace {

// Starts from the real list of scenes with the menu loaded, past the advert that opens over it.
class LanguageMenu : public WorldTest {
public:
  LanguageMenu() {
    stage::set_scenes(shipped());
    load_scene("EscenaMenu");
    // Past the menu's first advert, which stops its hooks while it shows.
    run_until([] { return World::current().suspended(); }, 3);
    run_until([] { return !World::current().suspended(); }, 10);
    run_frames(1);
  }
};

TEST_F(LanguageMenu, TheTermsSwitchAlternatesTheLanguageAndEveryTextFollows) {
  const LanguageSwitcher& switcher = *find<LanguageSwitcher>();
  const Text& caption = *find<ButtonLanguageUpdater>()->buttonText;
  const ChangeTextureByLanguage& stamp = *find<ChangeTextureByLanguage>();
  const Text& play = *find_named("Main")->descendant("Play")->get_in_children<Text>();
  const auto meaning_shown = [](int language) {
    // Reads the first child's own flag, so the answer does not depend on whether the title around
    // it is shown.
    return find_named(fmt::format("Title meaning {}", language), Inactive::include)->child(0)->active_self();
  };
  struct State {
    std::string_view code, name, caption, play;
  };
  // As the terms open, then after each press.
  for (const State& state : {State{"en", "English", "Language", "Play"}, State{"es", "Русский", "Язык", "Играть"},
                             State{"en", "English", "Language", "Play"}}) {
    SCOPED_TRACE(state.code);
    EXPECT_EQ(ManagerIdioma::managerIdioma->idioma, state.code);
    EXPECT_EQ(switcher.textoIdioma->text, state.name);
    EXPECT_EQ(caption.text, state.caption);
    EXPECT_EQ(play.text, state.play);
    EXPECT_EQ(meaning_shown(0), state.code == "en");
    EXPECT_EQ(meaning_shown(1), state.code == "es");
    EXPECT_EQ(stamp.uiImage->sprite, state.code == "en" ? stamp.englishTexture : stamp.spanishTexture);
    EXPECT_EQ(preferences::get_string(ManagerIdioma::IdiomaClave), state.code);
    // The language is kept under a second name too. The default of "en" covers the first pass,
    // when nothing may be stored yet.
    EXPECT_EQ(preferences::get_string("Language", "en"), state.code);
    switcher.botonCambio->clicked();
    run_frames(1);
  }
}

class Messages : public InTheHouse<> {
public:
  /// The status line, once it has faded in; nothing while it is hidden or fading.
  static std::string on_screen() {
    const Text& status = *find<UI_CManager>()->statusText;
    // A line counts only when nearly opaque, so a message that has just started over reads as
    // nothing.
    return status.color.a > 0.95F ? status.text : "";
  }
  static Collider& body() { return *find<Jugador>()->get<Collider>(); }
  /// The words of the message source on that object, in the language.
  template <class Source>
  static std::string words(std::string_view object, bool english) {
    // Works for any component with the two status fields. Inactive objects are searched too, since
    // a source may be switched off when its words are wanted.
    const Source& source = *find_named(object, Inactive::include)->get<Source>();
    return english ? source.statusClosedEnglish : source.statusClosedEspañol;
  }
};

TEST_F(Messages, EachPlaceShowsItsLineWhenItShouldInTheLanguageOfTheRun) {
  for (const bool english : {true, false}) {
    SCOPED_TRACE(english ? "English" : "Russian");
    if (!english) {
      // The language is changed before the house is loaded again, so everything in it starts up in
      // Russian.
      ManagerIdioma::managerIdioma->CambiarIdioma("es");
      load_scene("EscenaJuego");
      run_for(1);
      run_frames(1);
    }
    // As the eyes open.
    EXPECT_EQ(on_screen(), words<StartTextImageDisplay>("Waking thought", english));
    // The bedroom's writing: the next line at each start of the house.
    const auto& wall = *find<TextoAleatorioTraductor>();
    const auto& lines = english ? wall.opcionesEnIngles : wall.opcionesEnEspanol;
    // The line moves on with each start, so the English run shows the first of its list and the
    // Russian run, the second start, shows the second of its own.
    EXPECT_EQ(wall.get<WorldText>()->text, lines[english ? 0 : 1].texto);
    // The board by the front door.
    const auto& sign = *find<ChangeMaterialByLanguage>();
    EXPECT_EQ(sign.meshRenderer->materials.at(0), english ? sign.englishMaterial : sign.spanishMaterial);

    TextInteraction& telephone = *find_named("Telephone")->get<TextInteraction>();
    telephone.accion_general();
    run_frames(1);
    EXPECT_TRUE(telephone.audioSource->playing());
    // A little over the second that the line needs to fade in.
    run_for(1.05F);
    const std::string line = english ? telephone.actionTextEnglish : telephone.actionTextEspañol;
    EXPECT_EQ(on_screen(), line);
    // Were the message restarted, it would be fading in again two frames later and on_screen()
    // would be empty.
    telephone.accion_general();
    run_frames(2);
    EXPECT_EQ(on_screen(), line) << "used again at once, it does not start over";

    // The trigger is called directly with the player's collider, so he need not be walked there.
    find_named("Den warning")->get<TriggerTextDisplay>()->on_trigger_enter(body());
    run_for(1.05F);
    EXPECT_EQ(on_screen(), words<TriggerTextDisplay>("Den warning", english));

    const Ref hint = find_named("First-run hint", Inactive::include);
    ASSERT_EQ(hint->active(), english) << "the first run alone";
    if (!english) continue;
    const std::string said = words<TextImageDisplay>("First-run hint", true);
    EXPECT_TRUE(run_until([&] { return on_screen() == said; }, 7));
    // The hint must have faded out, or the landing could seem to show it when it had only stayed
    // on.
    run_for(11);
    ASSERT_EQ(on_screen(), "");
    TextImageDisplay& landing = *hint->get<TextImageDisplay>();
    // The first step onto the landing shows the hint again, and the second shows nothing.
    for (const bool again : {true, false}) {
      landing.on_trigger_enter(body());
      run_for(1.05F);
      EXPECT_EQ(on_screen(), again ? said : "") << "once more as the player first steps onto the landing";
      // Clears the line, so the second pass cannot mistake the old message for a new one.
      run_for(10);
    }
  }
}

TEST_F(Messages, HisVoiceSpeaksInTheLanguageAndNeverTwiceTheSameGoodMorning) {
  ManagerIdioma::managerIdioma->CambiarIdioma("es");
  const Ref<Object> title = find<UI_Hora>(Inactive::include)->object();
  const AudioSource& morning = *title->get<AudioSource>();
  std::string last;
  // Six mornings in a row, since with clips drawn at random a repeat might not show up in only
  // two.
  for (int day = 0; day < 6; ++day) {
    set_active(title, false);
    // Switching the title off and on again is what makes it speak, as at the start of a day.
    set_active(title, true);
    run_frames(1);
    ASSERT_TRUE(morning.playing());
    EXPECT_THAT(morning.clip->name(), testing::StartsWith("voice_ru_wake"));
    EXPECT_NE(morning.clip->name(), last);
    // Kept for the next morning, which is compared only with the one just before it.
    last = morning.clip->name();
  }

  load_scene("GameOver");
  run_frames(1);
  const AudioSource& him = *find<_random_sound>()->get<AudioSource>();
  EXPECT_TRUE(him.playing());
  EXPECT_THAT(him.clip->name(), testing::StartsWith("voice_ru_seen"));
}

}  // namespace
}  // namespace encerrado::scenes
