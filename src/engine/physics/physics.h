#pragma once

// All that a component needs of physics.

#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/joints.h"
#include "engine/physics/queries.h"

namespace encerrado::physics {

inline constexpr Vec3 gravity{0, -9.81F, 0};

/// Whether things on these layers meet things on those, as solids and as triggers. At launch all do.
void set_layers_collide(LayerMask these, LayerMask those, bool collide);
/// The layers that a layer meets.
LayerMask layers_colliding_with(Layer layer);
void set_default_layers(LayerMask layers);
/// From now on the two pass through each other and raise no hooks.
void ignore_collision(Collider& one, Collider& other);

/// Throws the dynamic bodies within `radius` outwards: at `speed` from the centre, and not at all from the rim.
void explode(Vec3 centre, float radius, float speed);

}  // namespace encerrado::physics
