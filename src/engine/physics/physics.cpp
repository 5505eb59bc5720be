/*
 * The game's entry points to physics, which change the filter and settings of the one PhysicsWorld
 * or act on the bodies a query finds.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace encerrado::physics {

using detail::PhysicsWorld;

void set_layers_collide(LayerMask these, LayerMask those, bool collide) {
  auto& matrix = the<PhysicsWorld>().filter.matrix;
  const auto apply = [&](LayerMask rows, LayerMask columns) {
    for (std::size_t row = 0; row < matrix.size(); ++row) {
      if ((rows.bits() >> row & 1U) != 0) matrix[row] = collide ? matrix[row] | columns : matrix[row] & ~columns;
    }
  };
  // Applied both ways to keep the matrix symmetric.
  apply(these, those);
  apply(those, these);
}

LayerMask layers_colliding_with(Layer layer) {
  return the<PhysicsWorld>().filter.met_by(layer);
}

void set_default_layers(LayerMask layers) {
  the<PhysicsWorld>().default_layers = layers;
}

void ignore_collision(Collider& one, Collider& other) {
  one.proxy().ignored.emplace_back(other);
  other.proxy().ignored.emplace_back(one);
  // Rebuilding one side is enough for the pair to be judged anew.
  the<PhysicsWorld>().reclassify(one.proxy());
}

void explode(Vec3 centre, float radius, float speed) {
  Refs<Body> thrown;
  for (const Ref<Collider>& collider : overlap_sphere(centre, radius, LayerMask::all(), Triggers::ignore)) {
    const Ref<Body> body = collider->body();
    // A body with several colliders is thrown once, by the first one found.
    if (!body || std::ranges::find(thrown, body) != thrown.end()) continue;
    thrown.push_back(body);
    const Vec3 away = collider->bounds().centre() - centre;
    // With a radius of 4, a collider centred 1 away gets 0.75 of the speed.
    body->add_velocity(normalized(away) * speed * inverse_lerp(radius, 0, length(away)));
  }
}

}  // namespace encerrado::physics
