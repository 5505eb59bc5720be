#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/system.h"
#include "engine/render/mesh.h"

namespace encerrado {

class Material;
class RenderTarget;
class Texture;

/// Draws flat, blended triangles in the order given, in screen pixels from the bottom left.
class Painter {
public:
  struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
  };
  struct Box {
    Vec2 min{0};
    Vec2 max{1};
  };

  /// Three vertices a triangle, either way round. A null texture is white.
  void triangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices);
  void rectangle(const std::shared_ptr<Texture>& texture, Box place, Color color, Box uv = {Vec2{0}, Vec2{1}});
  /// What follows is cut to this box.
  void set_clip(std::optional<Box> clip);

  /// For the renderer: draws all that `paint` asks for over `destination`.
  void paint(RenderTarget& destination, const Event<Painter&>& paint);

private:
  void flush();

  Mesh batch_;
  std::shared_ptr<Material> material_;
  RenderTarget* destination_ = nullptr;
};

/// What is drawn over the cameras' picture, at the screen's full resolution.
struct Overlay : System {
  /// Raised for every picture, and never in a headless run.
  Event<Painter&> drawing;
};

}  // namespace encerrado
