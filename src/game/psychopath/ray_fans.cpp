/*
 * Two sights that cast a fan of rays in each frame and look for one object among the hits. The
 * first leaves the chase and the kill to its base class, while the second stops at the first ray
 * that meets its target and only records the result.
 */
#include "game/psychopath/ray_fans.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/queries.h"

namespace encerrado {

void VistaPsicopata2::on_frame() {
  // Counted rather than summed, so that the last ray is not lost to rounding, and a fan set to nothing casts none.
  if (angle_of_view <= 0 || rays <= 0) return;
  bool seen = false;
  const float step = angle_of_view / rays;
  // With 30 degrees and 10 rays the step is 3 and the count 15, so the angles run from -12 to 30
  // and the sideways lean from -0.4 to 1.
  const int count = static_cast<int>(std::ceil(rays * 1.5F));
  for (int i = 1; i <= count; ++i) {
    const float angle = -angle_of_view / 2 + static_cast<float>(i) * step;
    const Vec3 direction{angle / angle_of_view, 0, 1};
    const auto hit = physics::raycast({position(), object().rotation() * direction}, max_ray_length);
    log::info("{}", hit ? "Hit" : "Did not Hit");
    if (hit && player == &hit->object()) {
      perseguir_al_jugador();
      atacar_si_esta_cerca();
      // Once set, `seen` keeps later misses of the same sweep from giving up the player.
      stay = seen = true;
    } else if (!hit && !seen && stay) {
      lose_sight();
    }
  }
}

void DorvVista::on_start() {
  DorvAi = get<NavAgent>();
}

void DorvVista::on_frame() {
  if (distance(position(), noname->position()) >= raydistance) return;
  isSee = false;
  for (int i = 0; i < rays && !isSee; ++i) {
    // With 3 rays and an angle of 30 the yaws are 0, then 10 and 20 to either side; straight ahead
    // is cast once.
    const float yaw = static_cast<float>(i) * angle / static_cast<float>(rays);
    isSee = meets_target(yaw) || (i > 0 && meets_target(-yaw));
  }
}

bool DorvVista::meets_target(float yaw) const {
  const Vec3 direction = object().rotation() * turn_about(axis::up, yaw) * axis::forward;
  const auto hit = physics::raycast({position() + suka, direction}, raydistance);
  return hit && noname == &hit->collider->owner();
}

}  // namespace encerrado
