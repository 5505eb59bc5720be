#pragma once

#include "engine/render/renderer.h"

namespace encerrado {

/// A mesh that follows its bones and its blend shapes. Without bones it follows its own object.
class SkinnedMeshRenderer : public Renderer {
public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh, Materials materials, Refs<Object> bones = {});

  std::shared_ptr<Mesh> mesh;
  /// In the order of the mesh's bind poses.
  Refs<Object> bones;

  /// Weights run from 0 to 100. An index that the mesh lacks reads as 0 and is not set.
  float blend_shape_weight(int index) const;
  void set_blend_shape_weight(int index, float weight);

  Bounds bounds() const override;
  Shape shape(const Pose& eye) override;

private:
  bool has_bones() const;
  void adopt_mesh() const;
  void apply_blend_shapes();
  void apply_bones();

  std::vector<float> weights_;
  mutable std::shared_ptr<Mesh> adopted_;
  mutable Mesh posed_;
  mutable std::vector<Bounds> bone_bounds_;
};

/// The bind poses of bones that now stand as the mesh on `skin` was modelled.
std::vector<Mat4> bind_poses(const Object& skin, const Refs<Object>& bones);

}  // namespace encerrado
