#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/program.h"
#include "engine/render/target_pool.h"

namespace encerrado::detail {

/// Turns a material and some triangles into calls on the window's context, compiling shader variants as they come up.
class Device : public System {
public:
  Device();
  ~Device() override;

  ViewInputs view;
  TargetPool pool;
  int draw_calls = 0;
  int triangles = 0;

  /// Into the active target.
  void draw(const Geometry& geometry, IndexRange range, const Material& material, const DrawInputs& inputs);
  void draw(const Mesh& mesh, const Material& material, const DrawInputs& inputs);

  /// How many variants of shaders it has compiled so far.
  std::size_t variants() const { return variants_.size(); }

private:
  struct Switches {
    const Shader* shader;
    int pass;
    Blend blend;
    bool lightmap;
    bool lamplit;

    bool operator==(const Switches&) const = default;
  };
  struct Variant {
    Switches switches;
    std::vector<std::string> keywords;
    Program program;
  };

  /// Which of the switches that the device sets a shader's source reads.
  struct Tests {
    bool lightmap;
    bool lamps;
  };

  Tests tests_of(const Shader& shader);
  const Program& program_for(const Material& material, const DrawInputs& inputs);

  std::vector<Variant> variants_;
  std::unordered_map<const Shader*, Tests> tests_;
};

}  // namespace encerrado::detail
