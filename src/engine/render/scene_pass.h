#pragma once

#include <span>
#include <vector>

#include "engine/render/device.h"
#include "engine/render/visibility.h"

namespace encerrado::detail {

/// Draws what one camera sees: held things, solid things from near to far, shadows, and see-through things from far
/// to near. The static chunks in view go out in one draw for each material.
class ScenePass {
public:
  /// Finds what the camera sees and works out the draws, drawing nothing.
  void look(const Camera& camera);
  /// Draws what the last look found, and leaves the device's view as the camera's image steps need it.
  void draw(RenderTarget& target);

  /// Uploads the textures and compiles the shaders of every renderer, active or not, by drawing a speck with each.
  void warm_up(RenderTarget& target);

private:
  struct Draw {
    const Material* material = nullptr;
    /// Keeps a renderer's coats in their order.
    std::size_t slot = 0;
    DrawInputs inputs;
    /// A static draw has a set and indices into it; any other has a geometry and a range.
    LitSet* set = nullptr;
    Mesh::Indices indices;
    const Geometry* geometry = nullptr;
    IndexRange range;
    float distance = 0;
    bool held = false;

    bool can_join(const Draw& other) const;
    std::size_t index_count() const { return set ? indices.size() : range.count; }
  };

  void begin(const Camera& camera);
  DrawInputs inputs_for(const Sighting& sighting) const;
  void add_static(const Sighting& sighting, std::size_t slot);
  void add_moving(const Sighting& sighting);
  void add_shadow(const Sighting& sighting);
  void submit(std::span<const Draw> draws);

  Device& device_ = the<Device>();
  Visibility visibility_;
  const Camera* camera_ = nullptr;
  ViewInputs view_;
  Pose eye_;
  Mat4 view_projection_{1};
  std::vector<Draw> solid_;
  std::vector<Draw> see_through_;
  Mesh shadows_;
};

}  // namespace encerrado::detail
