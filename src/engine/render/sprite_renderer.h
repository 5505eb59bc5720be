#pragma once

#include "engine/render/renderer.h"

namespace encerrado {

/// A flat picture in the object's x-y plane, seen from both sides. It reads the right way round from behind (-z).
class SpriteRenderer : public Renderer {
public:
  enum class Lighting { unlit, lit };

  explicit SpriteRenderer(std::shared_ptr<Sprite> sprite = nullptr, Lighting lighting = Lighting::unlit);

  std::shared_ptr<Sprite> sprite;
  Color color;
  bool flip_x = false;

  void set_alpha(float alpha) { color.a = alpha; }

  Bounds bounds() const override;
  Shape shape(const Pose& eye) override;

private:
  std::array<Vec3, 4> corners() const;

  Mesh quad_;
};

/// Shows `frames` on `renderer` one after another at `frames_per_second`, over and over, until stopped or the renderer
/// is gone. Ends at once with no frames.
Sequence loop_frames(Ref<SpriteRenderer> renderer, std::vector<std::shared_ptr<Sprite>> frames,
                     float frames_per_second);

}  // namespace encerrado
