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
  if (distance(now.position, LP) < 1e-5F && dot(now.rotation, LR) > 0.999999F) return;
  LP = now.position;
  LR = now.rotation;
  if (Mode == SearchMethod::Normal) Populate(ControlTag);

  const Frustum view = DaCamera->frustum();
  VisibleObjects = 0;
  for (const Ref<Object>& tagged : SFCO) {
    if (!tagged) continue;
    const Ref<Renderer> renderer = tagged->get<Renderer>();
    renderer->set_enabled(view.touches(renderer->bounds()));
    if (renderer->enabled()) ++VisibleObjects;
  }
}

void Optimizador::on_start() {
  const std::array floors{&objetosPiso1, &objetosPiso2, &objetosPiso3};
  for (std::size_t i = 0; i < floors.size(); ++i) {
    mallas_[i] = ExtraerMeshRendererEnUnaLista(ExtraerHijosEnUnaLista(*floors[i]));
    DesactivarMeshRenderer(mallas_[i]);
  }
  ActivarPiso(1);
}

void Optimizador::ActivarPiso(int piso) {
  if (std::exchange(pisoActivado, piso) == piso || piso < 1 || piso > std::ssize(mallas_)) return;
  const Refs<MeshRenderer>& shown = mallas_[piso - 1];
  for (const Refs<MeshRenderer>& floor : mallas_) {
    if (&floor != &shown) DesactivarMeshRenderer(floor);
  }
  ActivarMeshRenderer(shown);  // last, for the stairs that two floors share
}

void Optimizador::ActivarMeshRenderer(const Refs<MeshRenderer>& mallas) {
  for (const auto& malla : mallas) set_enabled(malla, true);
}

void Optimizador::DesactivarMeshRenderer(const Refs<MeshRenderer>& mallas) {
  for (const auto& malla : mallas) set_enabled(malla, false);
}

Refs<Object> Optimizador::ExtraerHijosEnUnaLista(const Refs<Object>& raices) {
  Refs<Object> all;
  for (const Ref<Object>& root : raices) root->visit([&all](Object& object) { all.emplace_back(object); });
  return all;
}

Refs<MeshRenderer> Optimizador::ExtraerMeshRendererEnUnaLista(const Refs<Object>& objetos) {
  Refs<MeshRenderer> found;
  for (const Ref<Object>& object : objetos) {
    if (const auto renderer = object->get<MeshRenderer>()) found.push_back(renderer);
  }
  return found;
}

void ColisionOptimizador::on_create() {
  optimizador = find<Optimizador>();
}

}  // namespace encerrado
