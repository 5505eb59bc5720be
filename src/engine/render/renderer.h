#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace encerrado {

class MeshRenderer;

namespace detail {
struct StaticShape;
}

/// Base of whatever a camera draws. Disabling it hides it.
class Renderer : public Component {
public:
  /// One for each sub-mesh, shared with other renderers. Any further one draws the whole mesh again, as a coat.
  Materials materials;
  /// Above 0, a soft round shadow of this radius lies on the static floor below.
  float shadow_radius = 0;

  /// The material of that slot as this renderer's own: it is copied first, unless it already has been.
  Material& own_material(std::size_t slot = 0);
  const Materials& own_materials();

  /// In the world.
  virtual Bounds bounds() const = 0;

  /// For the renderer: what to draw, and where.
  struct Shape {
    const Mesh* mesh = nullptr;
    Mat4 to_world{1};
  };
  virtual Shape shape(const Pose& eye) = 0;
  /// Asked of every renderer in every frame, for which a dynamic cast is too slow.
  virtual MeshRenderer* as_mesh_renderer() { return nullptr; }

  /// Whether the camera on the screen had it in view when it last drew, in this frame or the one before.
  bool seen_lately() const;
  /// For the renderer: the camera on the screen has it in view in this frame.
  void mark_seen();

private:
  std::vector<std::weak_ptr<Material>> copies_;
  std::int64_t seen_in_frame_ = -2;
};

class MeshRenderer : public Renderer {
public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, Materials materials);
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

  std::shared_ptr<Mesh> mesh;

  /// It never moves, so it is batched and its light is baked (see `BakedLighting`). It may be switched on and off.
  bool is_static = false;
  /// Whether it is in the way of baked light. Clear it on a lamp's shade and on what the game may hide. What is
  /// switched off when the scene is built casts no shadow either.
  bool casts_shadow = true;
  /// Multiplies the texels per metre of its baked light.
  float lightmap_detail = 1;

  /// An entry of the environment's lightmaps, or -1 to take the light of where it stands.
  int lightmap_index = -1;
  /// Scales (x, y) and then shifts (z, w) its lightmap coordinates.
  Vec4 lightmap_scale_offset{1, 1, 0, 0};

  Bounds bounds() const override;
  Shape shape(const Pose& eye) override;
  MeshRenderer* as_mesh_renderer() override { return this; }

  /// For the renderer: its place in a batch of static geometry.
  const detail::StaticShape* batched = nullptr;
};

/// Marks every mesh renderer on and below `root`, active or not.
void set_static(Object& root, bool is_static = true);

}  // namespace encerrado
