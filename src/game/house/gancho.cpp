#include "game/house/gancho.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace encerrado {

void Gancho::destruir() {
  if (std::exchange(esta_roto, true)) return;
  // Each step stands alone: a hook without its own body or collider still lets the key go.
  if (const Ref<Body> body = get<Body>()) body->let_fall();
  after(3, [this] { object().set_active(false); });
  set_active({Box, key_fake}, false);
  set_active(key, true);
  if (const Ref<Body> keyBody = key ? key->get<Body>() : nullptr) {
    keyBody->let_fall();
    keyBody->add_impulse(axis::down * 0.0005F);
  }
  if (const Ref<BoxCollider> gancho = get<BoxCollider>()) gancho->set_trigger(false);
}

}  // namespace encerrado
