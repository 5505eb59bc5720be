/*
 * Builds the camera objects for close-up views, each inactive until its view is shown.
 */
#include "scenes/house/close_ups.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace encerrado::scenes {

Object& add_close_up_camera(std::string name, Vec3 eye, Vec3 target, float field_of_view, float depth) {
  Object& view = Object::create(std::move(name)).set_position(eye);
  view.look_at(target);
  Camera& camera = view.add<Camera>();
  camera.field_of_view = field_of_view;
  camera.near_plane = 0.02F;
  camera.depth = depth;
  view.add_child("Lamp", {0.2F, 0.25F, 0}).add<Light>(Color::hex(0xFFE0B8), 0.8F, 2).dynamic = true;
  // The lamp is a child of the view, so activating the view lights it along with the camera.
  view.set_active(false);
  return view;
}

}  // namespace encerrado::scenes
