/*
 * Saves drawing by switching renderers off, either by camera view or by floor. LFC gathers tagged
 * objects and tests their bounds against the camera's frustum. Optimizador flattens each floor's
 * roots into a list of mesh renderers at its start, and ColisionOptimizador then asks it for a
 * floor when the player enters. Objects added below the roots later are not in those lists.
 */
#include "game/tools/culling.h"

#include "engine/core/core.h"

namespace encerrado {

void LFC::on_start() {
  if (ControlTag.empty()) ControlTag = "Respawn";
  if (!DaCamera) DaCamera = Camera::main();
  Populate(ControlTag);
}

void LFC::Populate(std::string_view Tag) {
  log::info("=================");
  SFCO = find_all_tagged(Tag);
  TotalObjects = static_cast<int>(SFCO.size());
}

void LFC::Check(SearchMethod Mode) {
  const Pose now = DaCamera->object().pose();
  // Equal rotations have a dot product of 1. An object that moves while the camera rests is not
  // tested again until the camera moves.
  if (distance(now.position, LP) < 1e-5F && dot(now.rotation, LR) > 0.999999F) return;
  LP = now.position;
  LR = now.rotation;
  // Static mode goes on with the list that on_start() made.
  if (Mode == SearchMethod::Normal) Populate(ControlTag);

  const Frustum view = DaCamera->frustum();
  VisibleObjects = 0;
  for (const Ref<Object>& tagged : SFCO) {
    // A tagged object without a renderer, or one that is gone, has nothing to hide.
    const Ref<Renderer> renderer = tagged ? tagged->get<Renderer>() : nullptr;
    if (!renderer) continue;
    OS = view.touches(renderer->bounds());
    VisibleObjects += OS ? 1 : 0;
    // Written only on a change, so a renderer already in the right state is left alone.
    if (renderer->enabled() != OS) renderer->set_enabled(OS);
  }
}

void Optimizador::on_start() {
  objetosTotalesPiso1 = ExtraerHijosEnUnaLista(objetosPiso1);
  objetosTotalesPiso2 = ExtraerHijosEnUnaLista(objetosPiso2);
  objetosTotalesPiso3 = ExtraerHijosEnUnaLista(objetosPiso3);
  mallasPiso1 = ExtraerMeshRendererEnUnaLista(objetosTotalesPiso1);
  mallasPiso2 = ExtraerMeshRendererEnUnaLista(objetosTotalesPiso2);
  mallasPiso3 = ExtraerMeshRendererEnUnaLista(objetosTotalesPiso3);
  for (const Refs<MeshRenderer>* floor : floors()) DesactivarMeshRenderer(*floor);
  // pisoActivado is 0 by default, so this call does not count as a repeat.
  ActivarPiso(1);
}

void Optimizador::ActivarPiso(int piso) {
  const auto all = floors();
  // The number is recorded even when it is out of range. The calls 1, 5, 1 show floor 1, change
  // nothing, then apply floor 1 again.
  if (std::exchange(pisoActivado, piso) == piso || piso < 1 || piso > std::ssize(all)) return;
  const Refs<MeshRenderer>* shown = all[static_cast<std::size_t>(piso - 1)];
  for (const Refs<MeshRenderer>* floor : all) {
    if (floor != shown) DesactivarMeshRenderer(*floor);
  }
  ActivarMeshRenderer(*shown);  // last, for the stairs that two floors share
}

void Optimizador::ActivarMeshRenderer(const Refs<MeshRenderer>& mallas) {
  for (const auto& malla : mallas) set_enabled(malla, true);
}

void Optimizador::DesactivarMeshRenderer(const Refs<MeshRenderer>& mallas) {
  for (const auto& malla : mallas) set_enabled(malla, false);
}

Refs<Object> Optimizador::ExtraerHijosEnUnaLista(const Refs<Object>& raices) {
  Refs<Object> all;
  // The roots are used without a test, so the scene's lists must have no empty entries.
  for (const Ref<Object>& root : raices) root->visit([&all](Object& object) { all.emplace_back(object); });
  return all;
}

Refs<MeshRenderer> Optimizador::ExtraerMeshRendererEnUnaLista(const Refs<Object>& objetos) {
  Refs<MeshRenderer> found;
  for (const Ref<Object>& object : objetos) {
    // Objects without a mesh renderer drop out here, so a floor's list can be shorter than its
    // object list.
    if (const auto renderer = object->get<MeshRenderer>()) found.push_back(renderer);
  }
  return found;
}

void ColisionOptimizador::on_create() {
  // on_player_enter() uses this without a test, so the scene needs an Optimizador by the time the
  // trigger is created.
  optimizador = find<Optimizador>();
}

}  // namespace encerrado
