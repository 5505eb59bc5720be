/*
 * Draws a sprite as a single quad rebuilt whenever its shape is asked for, so changes to the
 * sprite, colour or flip show at the next draw. `loop_frames` relies on this and merely swaps the
 * sprite.
 */
#include "engine/render/sprite_renderer.h"

namespace encerrado {

Sequence loop_frames(Ref<SpriteRenderer> renderer, std::vector<std::shared_ptr<Sprite>> frames,
                     float frames_per_second) {
  // The renderer is tested again after each wait, as it may have gone meanwhile.
  for (std::size_t i = 0; !frames.empty() && renderer; i = (i + 1) % frames.size()) {
    renderer->sprite = frames[i];
    co_await seconds(1 / frames_per_second);
  }
}

SpriteRenderer::SpriteRenderer(std::shared_ptr<Sprite> sprite, Lighting lighting) : sprite{std::move(sprite)} {
  // The picture is set at once, though `shape` sets it again each frame, so that the scene's warm-up uploads it.
  std::shared_ptr<Texture> picture = this->sprite ? this->sprite->texture : nullptr;
  const auto material =
      lighting == Lighting::lit ? Material::lit(std::move(picture)) : Material::unlit(std::move(picture));
  material->blend = Blend::alpha;
  material->two_sided = true;
  materials = {material};
}

std::array<Vec3, 4> SpriteRenderer::corners() const {
  // Needs a sprite, which both callers check. A picture of 200 x 100 pixels at 100 per metre is 2
  // x 1 m; with its pivot at (0.5, 0) it spans (-1, 0) to (1, 1).
  const Vec2 size = sprite->size_in_pixels() / sprite->pixels_per_metre;
  // Flipping mirrors the pivot too, 0.25 becoming 0.75, so the same spot of the picture stays on
  // the object's origin.
  const Vec2 pivot{flip_x ? 1 - sprite->pivot.x : sprite->pivot.x, sprite->pivot.y};
  const Vec2 low = -pivot * size;
  const Vec2 high = low + size;
  return {Vec3{low, 0}, Vec3{low.x, high.y, 0}, Vec3{high, 0}, Vec3{high.x, low.y, 0}};
}

Bounds SpriteRenderer::bounds() const {
  Bounds box;
  if (!sprite) return box;
  for (const Vec3& corner : corners()) box.include(object().to_world(corner));
  return box;
}

Renderer::Shape SpriteRenderer::shape(const Pose& /*eye*/) {
  if (!sprite || color.a <= 0 || materials.empty()) return {};
  Vec2 uv_min = sprite->uv_min;
  Vec2 uv_max = sprite->uv_max;
  // The quad keeps its winding; only the picture is mirrored across it.
  if (flip_x) std::swap(uv_min.x, uv_max.x);
  quad_.clear();
  quad_.add_quad(corners(), color, uv_min, uv_max);
  own_material().set_texture(sprite->texture);
  return {&quad_, object().drawn_matrix()};
}

}  // namespace encerrado
