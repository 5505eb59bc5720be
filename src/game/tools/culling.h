#pragma once

#include <array>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/player/player_trigger.h"

namespace encerrado {

/// Switches off the renderers of tagged objects that are out of a camera's view. It tests only after the camera moved.
class LFC : public Component {
public:
  enum class SearchMethod {
    Normal,  ///< finds the tagged objects again for every test
    Static,
  };

  /// The main camera if unset.
  Ref<Camera> DaCamera;
  /// "Respawn" if empty.
  std::string ControlTag;
  int TotalObjects = 0;
  int VisibleObjects = 0;
  /// The camera's pose at the last test; no rotation at all at first, so that the first check is always made.
  Vec3 LP{0};
  Quat LR{0, 0, 0, 0};
  /// Whether the object last tested was in view.
  bool OS = false;
  Refs<Object> SFCO;

  void Populate(std::string_view Tag);
  void Check(SearchMethod Mode);

  void on_start() override;
  void on_late_frame() override { Check(SearchMethod::Static); }
};

/// Shows the mesh renderers of one of three floors at a time; floor 1 at first.
class Optimizador : public Component {
public:
  /// The roots of each floor.
  Refs<Object> objetosPiso1;
  Refs<Object> objetosPiso2;
  Refs<Object> objetosPiso3;
  /// The roots and all below them.
  Refs<Object> objetosTotalesPiso1;
  Refs<Object> objetosTotalesPiso2;
  Refs<Object> objetosTotalesPiso3;
  Refs<MeshRenderer> mallasPiso1;
  Refs<MeshRenderer> mallasPiso2;
  Refs<MeshRenderer> mallasPiso3;
  int pisoActivado = 0;

  void ActivarPiso(int piso);
  static void ActivarMeshRenderer(const Refs<MeshRenderer>& mallas);
  static void DesactivarMeshRenderer(const Refs<MeshRenderer>& mallas);
  /// The roots and all below them.
  static Refs<Object> ExtraerHijosEnUnaLista(const Refs<Object>& raices);
  static Refs<MeshRenderer> ExtraerMeshRendererEnUnaLista(const Refs<Object>& objetos);

  void on_start() override;

private:
  std::array<Refs<MeshRenderer>*, 3> floors() { return {&mallasPiso1, &mallasPiso2, &mallasPiso3}; }
};

/// Shows a floor when the player walks into it.
class ColisionOptimizador : public PlayerTrigger {
public:
  int activarPiso = 0;

  void on_create() override;
  void on_player_enter(Collider& /*player*/) override { optimizador->ActivarPiso(activarPiso); }

private:
  Ref<Optimizador> optimizador;
};

}  // namespace encerrado
