/*
 * Fills one Sonidos component with the game's shared sounds and returns it. load_sound fills a
 * field that holds a single sound, load_sounds one that holds a set, so the call has to match the
 * field's type. The names are plain strings, and the compiler cannot catch a misspelt one.
 */
#include "game/audio/sonidos.h"
#include "scenes/audio/sound_kit.h"

namespace encerrado::scenes {

Sonidos& add_sound_bank() {
  // Each call makes another bank; add_house_sound already makes one, so a scene built with that
  // needs no second call.
  auto& bank = Object::create("Sonidos").add<Sonidos>();
  bank.agarrar_objeto = load_sound("pick_up");
  bank.caida_objeto = load_sounds("drop_wood");
  // One numbered sound here, where the field above takes the set under drop_wood.
  bank.caida_botella = load_sound("drop_glass_1");
  bank.picture = load_sounds("picture_fall");
  bank.arrastrando_cuerpo = load_sound("body_drag");
  bank.arrastrar_mueble = load_sound("furniture_drag");
  bank.book_shelf = load_sound("shelf_slide");
  bank.radio = load_sound("radio_1");
  bank.bells = load_sound("bells");
  bank.kran = load_sound("tap_water");
  bank.camara_beep_beep = load_sound("camera_beep");

  // Among the door and lock sounds three are sets: abrir_puerta, abrir_puerta_pequeña and
  // locked_door.
  bank.abrir_puerta = load_sounds("door_open");
  bank.abrir_puerta_2 = load_sound("door_creak_long");
  bank.abrir_puerta_pequeña = load_sounds("small_door_open");
  bank.abrir_puerta_de_metal = load_sound("metal_door_open");
  bank.cerrar_puerta = load_sound("door_close");
  bank.locked_door = load_sounds("door_locked");
  bank.door_lock = load_sound("lock_turn");
  bank.desbloquear_candado = load_sound("padlock_open");
  bank.abrir_cajon = load_sound("drawer_open");
  bank.baul_abrir = load_sound("chest_open");
  bank.safe_fx = load_sound("safe_open");

  bank.escopeta_disparo = load_sound("shotgun_shot");
  bank.escopeta_recarga = load_sound("shotgun_reload");
  bank.lanzar_dardo = load_sound("dart");
  bank.cortar = load_sound("cut_wire");
  bank.soplete = load_sound("blowtorch");
  bank.gasoline = load_sound("gasoline_pour");
  bank.car_key = load_sound("car_key");

  bank.suelo_derrumbe = load_sound("floor_collapse");
  bank.caja_rompiendose = load_sound("box_break");
  bank.madera_rompiendose = load_sound("wood_break");
  bank.romper_vidrio = load_sound("glass_break");
  bank.romper_pintura = load_sound("canvas_tear");
  bank.destruir_camara = load_sound("camera_smash");
  bank.ice_off = load_sound("ice_melt");

  // The one set in this group; the rest are single sounds.
  bank.piso_cruje = load_sounds("floor_creak");
  bank.atravesar_agujero = load_sound("crawl");
  bank.cambio_de_hora = load_sound("day_bell");
  bank.psicopata_grito = load_sound("psychopath_scream");
  bank.suspenso_3 = load_sound("suspense_3");
  bank.woman = load_sound("woman_sob");
  bank.dead_vent = load_sound("vent_kill");

  bank.seleccionar = load_sound("menu_select");
  bank.seleccionar_2 = load_sound("menu_back");
  return bank;
}

}  // namespace encerrado::scenes
