#pragma once

#include "engine/render/skinned_mesh_renderer.h"

namespace encerrado {

/// Covers a body in blood for a while, by drawing each of its sub-meshes a second time.
class BloodFade : public Component {
public:
  Ref<SkinnedMeshRenderer> targetRenderer;
  /// Its "_Color" carries the opacity.
  std::shared_ptr<Material> bloodMaterial;
  float materialLifeTime = 10;
  float fadeDuration = 5;

  /// Starts afresh at full blood.
  void ApplyBloodFade();

  void on_start() override;
  void on_destroy() override { wash(); }

private:
  Sequence bleed();
  void wash();

  std::shared_ptr<Mesh> _originalMesh;
  Materials blood_;
  Task _activeCoroutine;
};

}  // namespace encerrado
