#pragma once

#include "engine/audio/audio.h"

namespace encerrado {

/// The scene's bank of sounds: `Sonidos::play_at(&Sonidos::cortar, position(), 0.3F)`.
class Sonidos : public Component {
public:
  /// The one created last.
  static inline Ref<Sonidos> sonidos;

  /// Plays one of the bank's clips, or one of its takes, once at a place, when there is a bank.
  template <class Clip>
  static void play_at(Clip Sonidos::* clip, Vec3 place, float volume = 1) {
    if (sonidos) play_clip_at_point((*sonidos).*clip, place, volume);
  }

  // Things.
  Sound agarrar_objeto;
  Sounds caida_objeto;
  Sound caida_botella;
  Sounds picture;
  Sound arrastrando_cuerpo;
  Sound arrastrar_mueble;
  Sound book_shelf;
  Sound radio;
  Sound bells;
  Sound kran;
  Sound camara_beep_beep;

  // Doors, lids and locks.
  Sounds abrir_puerta;
  Sound abrir_puerta_2;
  Sounds abrir_puerta_pequeña;
  Sound abrir_puerta_de_metal;
  Sound cerrar_puerta;
  Sounds locked_door;
  Sound door_lock;
  Sound desbloquear_candado;
  Sound abrir_cajon;
  Sound baul_abrir;
  Sound safe_fx;

  // Tools and weapons.
  Sound escopeta_disparo;
  Sound escopeta_recarga;
  Sound lanzar_dardo;
  Sound cortar;
  Sound soplete;
  Sound gasoline;
  Sound car_key;

  // Breaking.
  Sound suelo_derrumbe;
  Sound caja_rompiendose;
  Sound madera_rompiendose;
  Sound romper_vidrio;
  Sound romper_pintura;
  Sound destruir_camara;
  Sound ice_off;

  // The house and who is in it.
  Sounds piso_cruje;
  Sound atravesar_agujero;
  Sound cambio_de_hora;
  Sound psicopata_grito;
  Sound suspenso_3;
  Sound woman;
  Sound dead_vent;

  // Menus.
  Sound seleccionar;
  Sound seleccionar_2;

  void on_create() override { sonidos = this; }
};

}  // namespace encerrado
