#pragma once

#include <memory>

#include "engine/core/core.h"

namespace encerrado {

class Camera;
class KnifeManager;
class Material;

/// Sets the house up for the run's difficulty, and counts the days.
class EstadoEscena : public Component {
public:
  static constexpr int last_day = 5;
  static inline Ref<EstadoEscena> estadoEscena;

  /// The day, from 0.
  int hora = 0;

  /// The cutscene of the first death after the knife was taken, and what it hides and gives back.
  Ref<Object> animationObject;
  Ref<Object> psicopata;
  Ref<Camera> camera_p;

  /// On `Facil` these objects get this material.
  std::shared_ptr<Material> nuevoMaterial;
  Refs<Object> objetosParaCambiarМатериал;

  // Copies of one thing in different places, of which the set-up shows one.
  Refs<Object> pinzas, martillos, tenazas, codigos, llavesOxidadas, codes, books, crowbar, kitcher_key, random_screamer,
      BadScenes, car_key, battery, gasoline, class_key, screwdrivers, dorv_vent;

  // What is there on some difficulties only.
  Ref<Object> llaveRoja, llaveAzul, cajaDeMadera, green_key, red_key, electricidad, madera, candadoRojo, candadoAzul,
      soga, nojnizi, CreakExtream, PisoCrujiente, NewLockPlus1, RealKitcherDoor, vista, TextGhost, NoGhostWIP,
      need_battery, need_gasoline, need_car_key, need_woman;

  /// The next day; or the last, once, after the knife was taken.
  void SumarHora();
  bool SinVidas() const { return hora > last_day; }
  int ObtenerHora() const { return hora; }

  void PlayAnimationAndSetDay();
  void StopAnim();

  static void desactivar_objetos(const Refs<Object>& list) { set_active(list, false); }
  static void activar_objetos_aleatoriamente(const Refs<Object>& list);
  void CambiarMateriales();
  static Sequence ActivateScreamerWithDelay(Refs<Object> list, float delay);

  void on_create() override;
  void on_start() override;

private:
  void set_up_common();
  void draw_placements();
  void set_up_difficulty();

  Ref<KnifeManager> knifeManager;
  bool isLastDaySet = false;
};

}  // namespace encerrado
