/*
 * Runs the player's deaths and wakings as timed sequences. A death takes away control and sets
 * muerto; then the sequence held in revival_ blacks out the screen, carries the player back to the
 * room, counts the day and either wakes them or hands over to an ending. begin() lets one such
 * sequence run at a time, so a new death has to stop the old one first, as morir() does. muerto is
 * cleared when the eyes open, before control returns, so the player can die again while still
 * waking.
 */
#include "game/flow/jugador.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/physics/queries.h"
#include "engine/ui/widget.h"
#include "game/audio/sonidos.h"
#include "game/effects/parpadeo.h"
#include "game/flow/days.h"
#include "game/flow/estado_escena.h"
#include "game/flow/extra_day_manager.h"
#include "game/flow/knife_manager.h"
#include "game/house/need_woman.h"
#include "game/layers.h"
#include "game/player/camara.h"
#include "game/player/cartera.h"
#include "game/player/controlador.h"
#include "game/player/forced_views.h"
#include "game/player/fp_camera_look.h"
#include "game/player/fp_controller.h"
#include "game/player/objetos_en_mano.h"
#include "game/player/player_damage.h"
#include "game/player/ui_canvas.h"
#include "game/psychopath/agitacion.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/services/google_integration.h"
#include "game/services/interstitial_ad_manager.h"

namespace encerrado {
namespace {

constexpr float knife_ending_chance = 0.4F;
/// The day counter after a death on the last day.
constexpr int day_of_the_offer = 6;

void call_advert_hook() {
  if (Publicidad::publicidad) Publicidad::publicidad->MostrarIntersticial();
}

}  // namespace

void Jugador::on_create() {
  knifeManager = find<KnifeManager>();
  psicopata = find<Psicopata>();
  agitacion = find<Agitacion>();
  controlador_movimiento = get<FP_Controller>();
  controlador_camara = get<FP_CameraLook>();
  camara_animator = object().child(0)->child(0)->get<Animator>();
  mirar_a = object().get_in_children<Mirar_A>();
  audioSource = find<Camara>()->get<AudioSource>();
}

bool Jugador::knife_taken() const {
  return knifeManager && knifeManager->isKnifePicked;
}

void Jugador::movimiento_estado(bool estado) {
  controlador_movimiento->set_enabled(estado);
  controlador_camara->set_enabled(estado);
}

void Jugador::play_on_camera(std::string_view state) {
  camara_animator->set_enabled(true);
  camara_animator->rebind();
  camara_animator->play(state);
}

// Deaths while muerto is set are ignored. Stopping revival_ also matters to begin(), which would
// refuse the new sequence while an old waking still ran.
void Jugador::morir(bool atacado) {
  if (muerto) return;
  // The last waking may still be under way; this death takes over from it.
  revival_.stop();
  if (agitacion) agitacion->activada = false;
  movimiento_estado(false);
  muerto = true;
  if (!atacado) return;

  set_active(UI_Canvas::ui_canvas->sangre, false);
  mirar_a->set_looking(true);
  ObjetosEnMano::vaciar_manos();
  Controlador::controlador->soltar_objeto();
  begin(ProcesoDeMuerteYResurreccion());
}

void Jugador::electrocutar() {
  if (muerto) return;
  play_on_camera("Electrocutar");
  morir(false);
  begin(ProcesoDeMuerteYResurreccion());
}

// The request is dropped, not queued, while a sequence runs, so several animation events during
// one death still cost one day.
void Jugador::begin(Sequence revival) {
  if (!resucitarInProgress()) revival_ = start(std::move(revival));
}

Sequence Jugador::ResucitarEncerrado() {
  begin(ProcesoDeMuerteYResurreccion());
  co_await revival_;
}

void Jugador::StopAllDeathAndRespawnProcesses() {
  stop_sequences();
  log::info("Все процессы смерти/респавна на игроке были принудительно остановлены.");
}

Sequence Jugador::ProcesoDeMuerteYResurreccion() {
  base_canvas->set_enabled(true);
  co_await seconds(0.9F);
  black_screen->set_active(true);
  return_to_room();
  // knife_taken() is tested first, so the flag is spent only on a death with the knife, and the
  // cutscene plays once.
  if (knife_taken() && !std::exchange(knifeActivationTriggered, true)) co_await knife_cutscene();

  EstadoEscena::estadoEscena->SumarHora();
  if (EstadoEscena::estadoEscena->SinVidas()) co_return run_out_of_days();
  // An advert comes on the second counted death, and the reset to -2 puts the next one four deaths
  // later: -1, 0, 1, 2. A death that uses up the last day has already left above and is not
  // counted.
  if (++muertesSeguidas >= 2) {
    call_advert_hook();
    muertesSeguidas = -2;
  }
  co_await wake_up(false);
}

// Unlike the ordinary sequence it adds no hour and no death to the counts.
Sequence Jugador::ProcesoDeResurreccionExtra() {
  base_canvas->set_enabled(true);
  log::info("Запуск возрождения для дополнительного дня...");
  black_screen->set_active(true);
  co_await seconds(0.9F);
  return_to_room();
  co_await wake_up(true);
}

// Also clears up what the death interrupted. A glide still running would pull the player out of
// the room again, and once stopped it cannot give the psychopath his sight back, so that is done
// here.
void Jugador::return_to_room() {
  mover.stop();
  // Set directly, since asignar_en_el_aire(false) would also give back walking and looking.
  en_el_aire = false;
  object().set_pose({posicion_encerrado, from_euler(rotacion_encerrado)});
  set_active(camera_die, false);
  if (const Ref woman = Cartera::cartera->objeto_en_mano.as<Woman>()) woman->put_back();
  if (knifeManager) knifeManager->ResetRageModeAfterDeath();
  if (const Ref sight = find<VistaPsicopata>()) sight->hacer_ojos_ciegos = false;
}

Sequence Jugador::knife_cutscene() {
  log::info("Нож подобран. Активируем катсцену в первый раз.");
  co_await seconds(2);
  estadoEscena2->PlayAnimationAndSetDay();
  co_await seconds(13);
  black_screen->set_active(false);
  if (!playableDirector) co_return;
  playableDirector->set_enabled(false);
  co_await seconds(1);
  playableDirector->set_enabled(true);
}

// Counted from its start, the eyes open at 4 seconds, control returns at 11.8 and the psychopath
// is reset at 16.8. He is sent home and held still before the eyes open.
Sequence Jugador::wake_up(bool extra_day) {
  if (psicopata) {
    psicopata->inmovil = true;
    psicopata->RestoreDorvPoint();
    psicopata->get<Animator>()->set_bool("Alerta", true);
  }
  co_await seconds(4);
  if (psicopata) psicopata->ReturnDorvState();
  black_screen->set_active(false);
  if (extra_day) log::info("Черный экран выключен.");
  UI_Hora::IsExtraDayDisplay = extra_day;
  open_eyes();
  co_await seconds(7.8F);
  movimiento_estado(true);
  if (extra_day) log::info("Управление возвращено игроку.");
  base_canvas->set_enabled(true);
  co_await seconds(5);
  if (psicopata) psicopata->resetear_despues_del_ataque();
}

void Jugador::open_eyes() {
  const UI_Canvas& hud = *UI_Canvas::ui_canvas;
  set_active(hud.hora, true);
  after(1.2F, [this] { sonido_hora(); });
  caption_.stop();
  caption_ = after(4, desactivar_hora);

  mirar_a->set_looking(false);
  muerto = false;
  if (const Ref wounds = get<PlayerDamage>()) wounds->isDead = false;
  set_active(hud.sangre, false);
  set_active(hud.sangreEstatica, true);
  Controlador::controlador->agacharse(true);
  controlador_camara->level_head();
  if (const Ref camera = camara_animator->object().child(0)) {
    camera->set_local_rotation(no_rotation);
    play_on_camera("Examinar");
  }
  start(Parpadeo::Parpadeo2());
}

void Jugador::sonido_hora() {
  audioSource->loop = false;
  audioSource->volume = 0.5F;
  audioSource->play(Sonidos::sonidos->cambio_de_hora);
  estadoEscena2->StopAnim();
}

void Jugador::desactivar_hora() {
  if (UI_Canvas::ui_canvas) set_active(UI_Canvas::ui_canvas->hora, false);
}

// hora is read after SumarHora(), so 6 means that the last day has just been lost. The death
// sequence ends here either way; StartExtraDayRespawn() needs that, because begin() refuses while
// it runs.
void Jugador::run_out_of_days() {
  if (EstadoEscena::estadoEscena->hora == day_of_the_offer && ExtraDayManager::Instance) {
    log::info("Жизни кончились в последний день. Предлагаем сделку.");
    return ExtraDayManager::Instance->OfferExtraDayChoice();
  }
  log::info("Жизни кончились досрочно. Запускаем плохую концовку.");
  TriggerBadEnding();
}

// Started outside revival_, so stopping that task does not cut the ending off.
void Jugador::TriggerBadEnding() {
  start(perder_el_juego(knife_taken()));
}

// Takes one of three courses. Without the knife there is a blink, the psychopath is hidden, the
// fade comes at 19 seconds and the menu at 20.6. With the knife there is a 0.4 chance of its own
// scene, which also blinks and hides him but ends the sequence early. If that draw fails, he is
// left as he is and the menu follows at the same times.
Sequence Jugador::perder_el_juego(bool with_knife) {
  Achivka();
  co_await seconds(5);
  const UI_Canvas& hud = *UI_Canvas::ui_canvas;
  set_active({hud.joystick, hud.agacharse, hud.configuracion}, false);
  set_active({hud.game_over, paquete_animacion_final}, true);

  // Without a scene of its own the knife's ending goes the plain way back to the menu.
  const bool knife_scene = with_knife && knife_badend && chance().happens(knife_ending_chance);
  if (knife_scene) {
    knife_badend->set_active(true);
    RemoveAllObjects();
  }
  if (knife_scene || !with_knife) {
    start(Parpadeo::Parpadeo2());
    if (psicopata) psicopata->object().set_active(false);
  }
  if (knife_scene) co_return;  // it leads back to the menu by itself

  co_await seconds(14);
  hud.desvanecer->set_active(true);
  co_await seconds(1.6F);
  call_advert_hook();
  stage::load("EscenaMenu");
}

void Jugador::Achivka() {
  if (!GoogleIntegration::Instance) return;
  GoogleIntegration::Instance->UnlockDarkEnding();
  log::info("достижение темный финал");
}

void Jugador::RemoveAllObjects() {
  for (const Ref<Object>& doomed : std::exchange(gameovers_deact, {})) destroy(doomed);
  log::info("Все объекты удалены.");
}

// Looks 2 units down. Over a PisoAgenteFantasma floor the answer is that object's own position,
// not the point under the player; with no floor in reach it is the zero vector.
Vec3 Jugador::posicion_para_la_persecucion() const {
  const auto floor = physics::raycast({position(), axis::down}, 2, {layer::PisoAgente, layer::PisoAgenteFantasma});
  if (!floor) return Vec3{0};
  return floor->object().layer() == layer::PisoAgenteFantasma ? floor->object().position() : floor->point;
}

void Jugador::lerp(Ref<Object> posicion_final, float suavidad) {
  mover.stop();
  mover = start(glide(posicion_final, suavidad));
}

// suavidad sets both speed and length: at 5 the glide lasts 2 seconds and, at 60 frames a second,
// covers a twelfth of the remaining way each frame, slowing as it nears.
Sequence Jugador::glide(Ref<Object> posicion_final, float suavidad) {
  const Ref sight = find<VistaPsicopata>();
  if (sight) sight->hacer_ojos_ciegos = true;
  movimiento_estado(false);
  co_await tween(suavidad / 2.5F, [&](float /*t*/) {
    // Qualified because the member lerp() hides the free function.
    object().set_position(encerrado::lerp(position(), posicion_final->position(), suavidad * clock::delta()));
  });
  // A death during the glide must keep its hold on the controls.
  if (!muerto) movimiento_estado(true);
  if (sight) sight->hacer_ojos_ciegos = false;
}

void Jugador::fall() {
  Controlador::controlador->soltar_objeto();
  movimiento_estado(false);
}

void Jugador::asignar_en_el_aire(bool estado) {
  en_el_aire = estado;
  movimiento_estado(!estado);
}

void Jugador::on_frame() {
  if (en_el_aire) object().move_by(axis::down * gravedad_fuerza * clock::delta());
}

// A dead player keeps en_el_aire until return_to_room() clears it, because landing would hand back
// control.
void Jugador::on_trigger_enter(Collider& other) {
  if (other.has_tag(tag::Piso) && !muerto) asignar_en_el_aire(false);
}

void ZonaMortal::on_player_enter(Collider& /*player*/) {
  find<Jugador>()->morir(true);
  set_active(player_die, true);
}

// The delay runs on this trigger, apart from the player's sequence. At the default 2 seconds a
// fresh death has had its black screen since 0.9.
void TriggerDead::on_player_enter(Collider& /*entered*/) {
  player->dead_player(true);
  dorv->RestoreDorvPoint();
  start([this]() -> Sequence {
    co_await seconds(activationDelay);
    set_active(objectsToActivate, true);
    set_active(objectsToDeactivate, false);
  });
}

}  // namespace encerrado
