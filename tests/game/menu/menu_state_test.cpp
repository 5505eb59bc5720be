/*
 * Drives the main menu without its real scene: the fixture makes the state, its controls and empty
 * panels, and registers scenes that build nothing, so that a start shows only in the current
 * scene's name. Choices go from the dropdown, toggle and code field into the stored settings and,
 * on Play, into the run's EstadoJuego. Later tests show how the house reads the code from that
 * run, and how the terms gate remembers its answer across relaunches.
 */
#include "engine/core/stage.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "game/flow/centro_de_datos.h"
#include "game/flow/estado_juego.h"
#include "game/menu/administrador_codigo.h"
#include "game/menu/difficulty_widgets.h"
#include "game/menu/estado_menu.h"
#include "game/menu/menu_buttons.h"
#include "game/menu/terms_agreement.h"
#include "game/text/manager_idioma.h"
#include "support/pointing.h"
#include "support/service_test.h"

namespace encerrado {
namespace {

using Dificultad = EstadoJuego::Dificultad;

/// The menu's state with its dropdown, toggle and panels, its locks label and the code sign.
struct MenuState : ServiceTest {
  // The members declared further down are already built when this body runs, so it can wire them
  // together.
  MenuState() {
    stage::set_scenes(
        {{0, "EscenaMenu", [] {}}, {1, "EscenaPatio", [] {}}, {2, "EscenaJuego", [] {}}, {5, "MiniGame", [] {}}});
    state.dificultadCheck = dropdown;
    state.bloqueosAdicionalesCheck = toggle;
    state.carpeta = panel();
    state.opciones = panel();
    state.opcionesDePrivacidad = panel();
    state.codigoCartel = panel();
    state.publicidadBoton = panel();
    codes.campoDeEntrada = field;
    codes.codigoDelBoton = code_label;
    codes.codigos = {"MUNECA", "OSITO"};
  }

  /// Each in a place of its own along the bottom.
  template <class Control>
  Control& control() {
    // Controls are 50 wide and 60 apart so that a tap hits only one: the dropdown starts at 0, the
    // toggle at 60, the code field at 120 and a button added later at 180.
    Object& object = panel();
    object.get<Widget>()->layout =
        Layout::at(anchor::bottom_left, {60.0F * static_cast<float>(controls_++), 0}, {50, 50});
    object.add<Image>();
    return object.add<Control>();
  }

  /// The code typed and accepted, and the folder's Play pressed.
  void start_with_the_side_storys_code() {
    auto& start = control<Button>().object().add<BotonJugar>();
    start.tipo = BotonJugar::Tipo::Carpeta;
    // Lets the new button start before it is tapped.
    run_frames(1);
    field.text = AdministradorCodigo::hidden_scene_code();
    codes.Aceptar();
    tap_on(*this, start.object());
    run_frames(1);
  }

  /// After the menu has opened, which sets the dropdown itself.
  void choose(Dificultad difficulty, bool extra_locks) {
    run_frames(1);
    // The position in the list is the difficulty's number, so the dropdown's options must keep the
    // order of the enum.
    dropdown.set_value(static_cast<int>(difficulty));
    toggle.set_on(extra_locks);
    run_frames(1);
  }

  // Must stay above the controls: their initialisers call control(), which reads and raises this
  // counter, and members are initialised in the order of declaration.
  int controls_ = 0;
  ManagerIdioma& language = make<ManagerIdioma>();
  EstadoJuego& run = make<EstadoJuego>();
  EstadoMenu& state = make<EstadoMenu>();
  Dropdown& dropdown = [this]() -> Dropdown& {
    auto& made = control<Dropdown>();
    made.options = {"Extreme", "Hard", "Normal", "Easy", "Ghost"};
    return made;
  }();
  Toggle& toggle = control<Toggle>();
  Text& locks = [this]() -> Text& {
    Object& object = panel();
    Text& text = object.add<Text>();
    object.add<UI_BloqueosEnLaPuerta>();
    return text;
  }();
  AdministradorCodigo& codes = make<AdministradorCodigo>();
  TextField& field = control<TextField>();
  Text& code_label = panel().add<Text>();
};

TEST_F(MenuState, TheFirstStartChoosesNormalAndALaterOneRestoresWhatIsStoredIfItIsAnOption) {
  run_frames(1);
  EXPECT_EQ(state.Dificultad(), 2);
  EXPECT_EQ(preferences::get_int("JuegoIniciado"), 1);
  EXPECT_EQ(CentroDeDatos::CargarInt("dificultad"), 2);

  // Five options make 0 to 4 valid. 3 and the lowest, 0, are restored, while 7 and -1 fall back to
  // 2, Normal.
  for (const auto& [stored, shown] : {std::pair{3, 3}, {7, 2}, {-1, 2}, {0, 0}}) {
    CentroDeDatos::GuardarInt("dificultad", stored);
    // Switching the object off and on makes the state read the stored value again.
    state.object().set_active(false);
    state.object().set_active(true);
    EXPECT_EQ(state.Dificultad(), shown) << "stored " << stored;
  }
}

TEST_F(MenuState, TheLabelCountsTheLocksThatTheDoorNeeds) {
  struct Case {
    Dificultad difficulty;
    bool extra;
    std::string english;
  };
  for (const Case& row :
       {Case{Dificultad::Dificil, true, "6 locks in the door."}, Case{Dificultad::Facil, false, "3 locks in the door."},
        Case{Dificultad::Normal, true, "5 locks in the door."},
        // The door needs five on Ghost, whatever the toggle says.
        Case{Dificultad::Ghost, true, "5 locks in the door."}}) {
    choose(row.difficulty, row.extra);
    EXPECT_EQ(locks.text, row.english);
  }
  // The last row left Ghost chosen, so the count stays 5 and only the words after it change.
  language.CambiarIdioma("es");
  locks.object().get<UI_BloqueosEnLaPuerta>()->textoEspañol = "замков на двери.";
  run_frames(1);
  EXPECT_EQ(locks.text, "5 замков на двери.");
}

TEST_F(MenuState, ExtraLocksAreOffAndLockedOnlyWhileExtremeIsChosen) {
  // The toggle is switched on after Extreme is chosen, so the menu has to take it back within the
  // frame that follows.
  choose(Dificultad::Extrema, true);
  EXPECT_FALSE(toggle.is_on());
  EXPECT_FALSE(toggle.interactable);
  // A tap goes through the pointer, unlike set_on, and so respects interactable.
  tap_on(*this, toggle.object());
  EXPECT_FALSE(toggle.is_on());

  choose(Dificultad::Dificil, false);
  EXPECT_TRUE(toggle.interactable);
  tap_on(*this, toggle.object());
  EXPECT_TRUE(toggle.is_on()) << "the player can choose again";
}

TEST_F(MenuState, PlayCopiesTheChoicesAndTheCodeAndGoesToTheIntro) {
  choose(Dificultad::Facil, true);
  // Typed in lower case on purpose: the run must receive the code as it stands in the list, OSITO.
  field.text = "osito";
  codes.Aceptar();
  state.Jugar();
  run_frames(1);
  EXPECT_EQ(stage::current(), "EscenaPatio");
  // Stops the test here if the run is gone, since the next lines reach through this reference.
  ASSERT_TRUE(EstadoJuego::estadoJuego);
  EXPECT_EQ(EstadoJuego::estadoJuego->dificultad, Dificultad::Facil);
  // The one toggle in the menu turns into two separate locks in the run.
  EXPECT_TRUE(EstadoJuego::estadoJuego->lock_backyard && EstadoJuego::estadoJuego->locks_car);
  EXPECT_EQ(EstadoJuego::estadoJuego->codigoEnEscena, "OSITO");
}

TEST_F(MenuState, TheSideStorysCodeOpensIt) {
  start_with_the_side_storys_code();
  EXPECT_EQ(stage::current(), "MiniGame");
  EXPECT_EQ(run.codigoEnEscena, "") << "nothing goes into the run";
}

TEST_F(MenuState, TheBackKeyClosesEveryPanelAndShowsTheAdvertButton) {
  state.Carpeta();
  state.ActivarCodigoCartel();
  run_frames(1);
  // The advert button is hidden while panels are open, so its return below is a real change.
  EXPECT_FALSE(state.publicidadBoton->active());
  tap_key(*this, Key::escape);
  for (const Ref<Object>& closed : {state.carpeta, state.opciones, state.opcionesDePrivacidad, state.codigoCartel}) {
    EXPECT_FALSE(closed->active()) << closed->name();
  }
  EXPECT_TRUE(state.publicidadBoton->active());
}

TEST_F(MenuState, TheCodeFieldAcceptsKnownCodesInAnyCaseAndForgetsOthers) {
  struct Case {
    std::string typed;
    std::string accepted;
    bool sign_open;
    std::string left_in_field;
  };
  const std::string hidden = AdministradorCodigo::hidden_scene_code();
  // A listed code closes the sign and stays in the field as typed. An unknown one leaves the sign
  // open and empties the field. The hidden code is accepted but wiped from the field, and with an
  // "x" in front it is refused, so a code must match as a whole.
  for (const Case& row : {Case{"muneca", "MUNECA", false, "muneca"}, Case{"nothing", "", true, ""},
                          Case{hidden, hidden, false, ""}, Case{"x" + hidden, "", true, ""}}) {
    state.codigoCartel->set_active(true);
    field.text = row.typed;
    codes.Aceptar();
    EXPECT_EQ(codes.codigo, row.accepted) << row.typed;
    EXPECT_EQ(code_label.text, row.accepted) << row.typed;
    EXPECT_EQ(state.codigoCartel->active(), row.sign_open) << row.typed;
    EXPECT_EQ(field.text, row.left_in_field) << row.typed;
  }
  field.text = "osito";
  codes.Aceptar();
  // Rejecting drops a code that had already been accepted, not just the typed text.
  codes.Rechazar();
  EXPECT_EQ(codes.codigo, "");
  EXPECT_FALSE(state.codigoCartel->active());
}

/// The house's side of the codes.
TEST_F(MenuState, TheHouseShowsTheThingOfTheCreatorCodeAlone) {
  auto& house = make<CodigoEnEscena>();
  for (Ref<Object>& thing : house.objetos) thing = Object::create("Thing");
  const std::vector<std::string> creators = CodigoEnEscena::creator_codes();
  ASSERT_EQ(creators.size(), CodigoEnEscena::creator_count);
  run.codigoEnEscena = creators[3];
  run_frames(1);
  for (std::size_t i = 0; i < house.objetos.size(); ++i) EXPECT_EQ(house.objetos[i]->active(), true) << i;

  run.codigoEnEscena = "";
  house.Analizar();
  for (const Ref<Object>& thing : house.objetos) EXPECT_FALSE(thing->active());
  // The place of a code in creator_codes() is the index of its thing, so the fourth code leaves
  // objetos[3] as the only one shown.
  run.codigoEnEscena = creators[3];
  house.Analizar();
  for (std::size_t i = 0; i < house.objetos.size(); ++i) EXPECT_EQ(house.objetos[i]->active(), i == 3) << i;
}

/// The gate, built afresh at each start.
struct Terms : WorldTest {
  // Called again after a relaunch, it builds the gate anew and points `terms` at it, so what
  // carries over must have been stored.
  void start() {
    Object& panel = add_widget(add_canvas("Terms").object(), "Terms");
    const auto button = [&panel] { return Ref{add_widget(panel, "Button").add<Button>()}; };
    auto& gate = make<TermsAgreement>();
    gate.agreementPanel = panel;
    gate.agreeButton = button();
    gate.declineButton = button();
    // The gate decides in its first frame whether to ask, quit or stay closed.
    run_frames(1);
    terms = gate;
  }

  Ref<TermsAgreement> terms;
};

TEST_F(Terms, ADeclineQuitsAtThisAndEveryLaterStart) {
  start();
  EXPECT_TRUE(terms->agreementPanel->active());
  terms->declineButton->clicked();
  EXPECT_TRUE(World::current().quitting());
  // No button is pressed after this, so the second quit can come only from the remembered refusal.
  relaunch();
  start();
  EXPECT_TRUE(World::current().quitting());
}

TEST_F(Terms, AnAgreementIsAskedOnce) {
  start();
  terms->agreeButton->clicked();
  EXPECT_FALSE(terms->agreementPanel->active());
  relaunch();
  start();
  EXPECT_FALSE(terms->agreementPanel->active());
  // A closed panel alone would not prove the agreement, because a remembered refusal has to be
  // told apart by its quitting.
  EXPECT_FALSE(World::current().quitting());
}

}  // namespace
}  // namespace encerrado
