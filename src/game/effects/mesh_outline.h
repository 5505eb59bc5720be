#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace encerrado {

/// While enabled, draws a bright line around the meshes on and below its object: along their rims and where they turn
/// away from the eye. The meshes themselves may be hidden or clear.
class MeshOutline : public Renderer {
public:
  MeshOutline();

  Color color = Color::hex(0xFFD27A);
  /// As a share of the distance from the eye, so that it is equally thick near and far.
  float width = 0.005F;

  void on_enable() override;
  Bounds bounds() const override;
  Shape shape(const Pose& eye) override;

private:
  struct Edge {
    Vec3 from;
    Vec3 to;
    /// The normals of the faces that meet here. A rim has one.
    std::vector<Vec3> faces;
  };
  struct Part {
    Ref<MeshRenderer> renderer;
    std::vector<Edge> edges;
  };

  static std::vector<Edge> edges_of(const Mesh& mesh);
  void add_line(Vec3 from, Vec3 to, Vec3 eye);

  std::vector<Part> parts_;
  Mesh lines_;
};

}  // namespace encerrado
