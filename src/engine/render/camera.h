#pragma once

#include <array>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/platform/screen.h"

namespace encerrado {

class RenderTarget;

/// The six planes around what a camera sees.
class Frustum {
public:
  explicit Frustum(const Mat4& view_projection);

  /// True if the box may be in view.
  bool touches(const Bounds& box) const;

private:
  std::array<Vec4, 6> planes_;
};

/// Draws the scene from its object, looking forward. Of the live cameras that draw to the screen, the one with the
/// greatest `depth` is seen; of equals, the last built.
class Camera : public Component {
public:
  /// The first live camera on an object tagged "MainCamera", or empty.
  static Ref<Camera> main();
  /// The one that the player now sees through, or empty.
  static Ref<Camera> on_screen();

  /// Vertical, in degrees.
  float field_of_view = 60;
  float near_plane = 0.05F;
  float far_plane = 120;
  float depth = 0;
  Color background = colors::black;
  LayerMask culling_mask = LayerMask::all();
  /// Drawn in front of everything else, so that what the player holds never pokes into a wall.
  LayerMask held_layers;

  /// Drawn into in place of the screen.
  std::shared_ptr<RenderTarget> target;
  /// The target is then stretched over the screen as well.
  bool shows_target = false;
  /// Lets this camera's image steps read "_CameraDepthTexture".
  bool depth_texture = false;

  float aspect() const;
  Mat4 projection() const;
  Frustum frustum() const;

  /// Through a screen point, starting on the near plane.
  Ray ray_through(Vec2 screen_point) const;
  /// The screen point in x and y; z is the distance in front of the camera, negative behind it.
  Vec3 to_screen(Vec3 world_point) const;
};

/// From the world to the space of an eye.
Mat4 view_matrix(const Pose& eye);

/// A full-screen effect, on a camera's object. The live ones work on its picture in the order in which they were added.
/// They run only when there is a window, so they must not touch the game's state or draw from `chance()`.
class ImageStep : public Component {
public:
  /// While this is false the picture passes unchanged, at no cost.
  virtual bool changes_image() { return true; }
  virtual void render_image(const RenderTarget& source, RenderTarget& destination) = 0;
  /// Called once, enabled or not, on a tiny picture when the scene is first drawn, so that every shader that it may
  /// draw with is ready.
  virtual void warm_up(const RenderTarget& source, RenderTarget& destination) { render_image(source, destination); }
};

}  // namespace encerrado
