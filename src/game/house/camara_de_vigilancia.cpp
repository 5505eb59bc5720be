#include "game/house/camara_de_vigilancia.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/audio/sonidos.h"
#include "game/house/pickups.h"
#include "game/player/cartera.h"

namespace encerrado {
namespace {

enum Child : std::size_t { camara_sana, camara_rota, zona_peligrosa };

}  // namespace

void CamaraDeVigilancia::on_start() {
  object().child(camara_rota)->set_active(false);
}

void CamaraDeVigilancia::on_frame() {
  offer(!rota && holding<Martillo>(), Accion::Romper);
}

void CamaraDeVigilancia::romper() {
  object().child(camara_sana)->set_active(false);
  object().child(camara_rota)->set_active(true);
  object().child(zona_peligrosa)->set_active(false);
  rota = true;
  particulas->object().set_active(true);
  particulas->play();
  after(0.8F, [this] { particulas->stop(); });
  play_clip_at_point(Sonidos::sonidos->destruir_camara, position(), 0.6F);
}

}  // namespace encerrado
