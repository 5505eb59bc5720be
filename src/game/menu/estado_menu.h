#pragma once

#include "engine/core/core.h"

namespace encerrado {

class AudioSource;
class Dropdown;
class Toggle;

/// The menu's state: the difficulty and extra-locks choice, its panels, and Play.
class EstadoMenu : public Component {
public:
  Ref<Dropdown> dificultadCheck;
  Ref<Toggle> bloqueosAdicionalesCheck;
  Ref<Object> cargando;
  /// The folder: difficulty, extra locks and the Play that starts the run.
  Ref<Object> carpeta;
  Ref<Object> opciones;
  /// Hidden while the folder is open.
  Ref<Object> publicidadBoton;
  Ref<Object> opcionesDePrivacidad;
  /// The sign that holds the code field.
  Ref<Object> codigoCartel;

  /// 1 for the first click sound, anything else for the second; a new click cuts the last.
  void reproducir_sonido_seleccionar(int sonido, float volumen);

  void ActivarCarpeta(float retraso);
  void Carpeta();
  void ActivarOpciones(float retraso);
  void Opciones();
  void DesactivarOpciones();
  void ActivarOpcionesDePrivacidad();
  void AceptarAnunciosPersonalizados();
  void RechazarAnunciosPersonalizados();
  void AbrirOpcionesDePrivacidadEnElNavegador();
  void ActivarCodigoCartel();
  void DesactivarCodigoCartel();
  /// What the back key does: every panel closed, with the second click.
  void Volver();
  void selector_de_dificultad_desplegado();
  void selector_de_dificultad_seleccionado();

  int Dificultad() const;
  int BloqueosPorDificultad() const { return CalcularBloqueos(); }

  /// Copies the run's settings into `EstadoJuego` and leaves for the intro.
  void Jugar();

  void on_create() override;
  void on_enable() override;
  void on_late_frame() override;

private:
  int CalcularBloqueos() const;
  bool extra_locks() const;
  void choose_privacy(int choice);

  Ref<AudioSource> fuente;
};

}  // namespace encerrado
