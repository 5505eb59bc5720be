/*
 * Runs the menu: opens and closes its panels with click sounds, remembers the difficulty, and
 * hands the choices to EstadoJuego before the next scene loads. The dropdown holds the current
 * difficulty: on_enable fills it from storage, Dificultad reads it, and a selection is written
 * back. `dificultadCheck` must therefore be assigned before this component is enabled, as it is
 * used without a check.
 */
#include "game/menu/estado_menu.h"

#include "engine/audio/audio_source.h"
#include "engine/core/stage.h"
#include "engine/input/input.h"
#include "engine/platform/configuration.h"
#include "engine/platform/links.h"
#include "engine/platform/preferences.h"
#include "engine/ui/controls.h"
#include "game/audio/sonidos.h"
#include "game/flow/centro_de_datos.h"
#include "game/flow/estado_juego.h"
#include "game/menu/administrador_codigo.h"
#include "game/settings/preference_keys.h"

namespace encerrado {
namespace {

constexpr std::string_view difficulty_file = "dificultad";
constexpr std::string_view privacy_file = "a";
constexpr int normal = static_cast<int>(EstadoJuego::Dificultad::Normal);

}  // namespace

void EstadoMenu::on_create() {
  fuente = get<AudioSource>();
}

void EstadoMenu::on_enable() {
  // A zero flag marks the first start: Normal is chosen and also written to the file, so that
  // later starts have a value to read.
  if (preferences::get_int(preference_keys::JuegoIniciado) != 0) {
    const int stored = CentroDeDatos::CargarInt(difficulty_file);
    const int options = static_cast<int>(dificultadCheck->options.size());
    // A stored value that the dropdown does not offer falls back to Normal. With five options 0 to
    // 4 are kept, while -1 and 5 are replaced.
    dificultadCheck->set_value(stored < 0 || stored >= options ? normal : stored);
    return;
  }
  dificultadCheck->set_value(normal);
  preferences::set_int(preference_keys::JuegoIniciado, 1);
  preferences::save();
  CentroDeDatos::GuardarInt(difficulty_file, normal);
}

void EstadoMenu::on_late_frame() {
  if (input::pressed(Key::escape)) Volver();
}

// Closes panels whether or not they are open, so the click is heard even when nothing was. The
// advertising button comes back because Carpeta hid it.
void EstadoMenu::Volver() {
  set_active(carpeta, false);
  set_active(opciones, false);
  set_active(opcionesDePrivacidad, false);
  set_active(codigoCartel, false);
  set_active(publicidadBoton, true);
  reproducir_sonido_seleccionar(2, 0.5F);
}

void EstadoMenu::reproducir_sonido_seleccionar(int sonido, float volumen) {
  // Without a source or the shared Sonidos the menu stays silent but goes on working.
  if (!fuente || !Sonidos::sonidos) return;
  fuente->clip = sonido == 1 ? Sonidos::sonidos->seleccionar : Sonidos::sonidos->seleccionar_2;
  fuente->volume = volumen;
  fuente->play();
}

void EstadoMenu::ActivarCarpeta(float retraso) {
  after(retraso, [this] { Carpeta(); });
}

void EstadoMenu::Carpeta() {
  set_active(carpeta, true);
  set_active(publicidadBoton, false);
}

void EstadoMenu::ActivarOpciones(float retraso) {
  after(retraso, [this] { Opciones(); });
}

void EstadoMenu::Opciones() {
  set_active(opciones, true);
}

void EstadoMenu::DesactivarOpciones() {
  set_active(opciones, false);
  reproducir_sonido_seleccionar(2, 0.5F);
}

void EstadoMenu::ActivarOpcionesDePrivacidad() {
  set_active(opcionesDePrivacidad, true);
  reproducir_sonido_seleccionar(1, 0.5F);
}

// The stored number reads as a refusal: 0 when personalised adverts are accepted, 1 when they are
// declined.
void EstadoMenu::choose_privacy(int choice) {
  set_active(opcionesDePrivacidad, false);
  CentroDeDatos::GuardarInt(privacy_file, choice);
  reproducir_sonido_seleccionar(2, 0.5F);
}

void EstadoMenu::AceptarAnunciosPersonalizados() {
  choose_privacy(0);
}

void EstadoMenu::RechazarAnunciosPersonalizados() {
  choose_privacy(1);
}

void EstadoMenu::AbrirOpcionesDePrivacidadEnElNavegador() {
  links::open(configuration::text("menu.privacy_policy"));
}

void EstadoMenu::ActivarCodigoCartel() {
  set_active(codigoCartel, true);
  reproducir_sonido_seleccionar(1, 0.5F);
}

void EstadoMenu::DesactivarCodigoCartel() {
  set_active(codigoCartel, false);
  reproducir_sonido_seleccionar(2, 0.5F);
}

void EstadoMenu::selector_de_dificultad_desplegado() {
  reproducir_sonido_seleccionar(1, 0.25F);
}

void EstadoMenu::selector_de_dificultad_seleccionado() {
  // Saved at once, so the choice is kept even if Play is never pressed.
  CentroDeDatos::GuardarInt(difficulty_file, dificultadCheck->value());
  reproducir_sonido_seleccionar(2, 0.2F);
}

int EstadoMenu::Dificultad() const {
  return dificultadCheck->value();
}

bool EstadoMenu::extra_locks() const {
  // A missing toggle counts as no extra locks.
  return bloqueosAdicionalesCheck && bloqueosAdicionalesCheck->is_on();
}

int EstadoMenu::CalcularBloqueos() const {
  const int difficulty = Dificultad();
  // The range is checked before the cast, with Ghost as the highest difficulty. Anything outside
  // gives -1, which the door label prints as it is.
  if (difficulty < 0 || difficulty > static_cast<int>(EstadoJuego::Dificultad::Ghost)) return -1;
  return EstadoJuego::trabas_para(static_cast<EstadoJuego::Dificultad>(difficulty), extra_locks());
}

void EstadoMenu::Jugar() {
  const std::string code =
      AdministradorCodigo::administradorCodigo ? AdministradorCodigo::administradorCodigo->codigo : std::string{};
  // The options go in before the load, since the run takes its settings from EstadoJuego. Without
  // an AdministradorCodigo the code is empty, and without an EstadoJuego the scene still loads,
  // only with nothing handed over.
  if (EstadoJuego::estadoJuego) EstadoJuego::estadoJuego->EstablecerOpciones(Dificultad(), extra_locks(), true, code);
  set_active(cargando, true);
  stage::load("EscenaPatio");
}

}  // namespace encerrado
