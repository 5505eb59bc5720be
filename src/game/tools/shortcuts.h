#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/pointer.h"
#include "game/effects/camera_filters.h"

// A developer's keys and buttons. No shipped scene needs them.
namespace encerrado {

/// T switches between the usual view and a wide one through the camera's `FishEye`.
class GoPro : public Component {
public:
  Ref<Camera> mainCamera;
  float defaultFov = 55;
  float toggledFov = 70;

  void on_start() override;
  void on_frame() override;

private:
  Ref<FishEye> fishEyeEffect;
};

/// M draws a mesh as it lies in its texture, and saves that as "Textures/NAME.png" in the data folder.
class ShaderBaker : public Component {
public:
  Ref<Object> objectToBake;
  std::shared_ptr<Material> uvMaterial = Material::make("Hidden/UvLayout");
  /// Spreads the picture a little past its edges, so that no seam shows.
  std::shared_ptr<Material> dilateMat = Material::make("Hidden/Dilate");
  Color backgroundColor = colors::black;
  PixelSize textureDim{512, 512};

  void on_start() override;
  void on_frame() override;

private:
  void bake() const;
};

/// The digits 7, 8, 9, 4, 5 and 6 move its object to the first six points.
class TeleportTest : public Component {
public:
  Refs<Object> teleportPoints;

  void on_frame() override;

private:
  void teleport(std::size_t index) const;
};

/// Keeps one child active; the right mouse button goes on to the next.
class CamerasSwitcher : public Component {
public:
  int index = 0;

  void on_start() override { show_chosen(); }
  void on_frame() override;

private:
  void show_chosen() const;
};

/// On a widget: a press takes the scene's meshes out of the picture, to see what they cost.
class DesactivarElementos : public Component, public PointerTarget {
public:
  enum class Tipo {
    Tipo1,  ///< switches each renderer off, or on again
    Tipo2,  ///< takes each renderer's materials away
  };

  Tipo tipo = Tipo::Tipo1;

  void on_start() override;
  void on_pointer_down(const PointerEvent& event) override;

private:
  Refs<MeshRenderer> render;
};

}  // namespace encerrado
