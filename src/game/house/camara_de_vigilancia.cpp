/*
 * Swaps a surveillance camera for its broken model on the first romper() and switches its zone
 * off; rota makes later calls do nothing.
 */
#include "game/house/camara_de_vigilancia.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/audio/sonidos.h"
#include "game/house/pickups.h"
#include "game/player/cartera.h"

namespace encerrado {
namespace {

// These are child positions, so their order must match the children in the scene.
enum Child : std::size_t { camara_sana, camara_rota, zona_peligrosa };

}  // namespace

void CamaraDeVigilancia::on_start() {
  set_active(object().child(camara_rota), false);
}

void CamaraDeVigilancia::on_frame() {
  offer(!rota && holding<Martillo>(), Accion::Romper);
}

void CamaraDeVigilancia::romper() {
  if (rota) return;
  set_active(object().child(camara_sana), false);
  set_active(object().child(camara_rota), true);
  set_active(object().child(zona_peligrosa), false);
  rota = true;
  if (particulas) {
    particulas->object().set_active(true);
    particulas->play();
    // Stops the particles after 0.8 seconds, if they are still there by then.
    after(0.8F, [this] {
      if (particulas) particulas->stop();
    });
  }
  Sonidos::play_at(&Sonidos::destruir_camara, position(), 0.6F);
}

}  // namespace encerrado
