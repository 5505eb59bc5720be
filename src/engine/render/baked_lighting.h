#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace encerrado {

class Texture;

namespace detail {
class LitSet;
struct LightBake;
}  // namespace detail

/// Makes its object the root of a lit set: the build bakes the lights below it onto the static mesh renderers below
/// it, and into a grid of probes from which moving things take their light. A scene may hold several sets, active or
/// not, and one may lie inside another: `house.add<BakedLighting>("house")`.
class BakedLighting : public Component {
public:
  /// The name is that of its assets, and so is unique in the game.
  explicit BakedLighting(std::string name);
  ~BakedLighting() override;

  const std::string& name() const { return name_; }

  float texels_per_metre = 10;
  /// What falls from the open sky.
  Color sky = Color::hex(0x2A3550);
  /// The least light in the open middle of a room, so that an unlit one can still be made out. Corners get less.
  Color fill = Color::hex(0x30384A);

  /// For the renderer; loaded when first asked for.
  const detail::LitSet& set();
  /// Takes a bake from memory in place of the assets.
  void adopt(detail::LightBake bake, std::shared_ptr<Texture> lightmap);

  /// Reads and decodes the assets of the set of that name, so that a set that is loaded later finds them ready. Any
  /// thread may call it, as a scene's `prepare` does while another scene plays.
  static void preload(const std::string& name);

private:
  std::string name_;
  std::unique_ptr<detail::LitSet> set_;
};

}  // namespace encerrado
