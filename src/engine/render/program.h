#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_inputs.h"
#include "engine/render/material.h"

namespace encerrado::detail {

/// One compiled variant of a shader.
class Program {
public:
  /// `defines` is put before the source. A shader that does not compile is a `FatalError`.
  Program(const Shader& shader, const std::string& defines);

  struct Sources {
    const Material& material;
    const ViewInputs& view;
    const DrawInputs& draw;
  };
  /// Makes it current and gives each of its uniforms its value.
  void use(const Sources& sources) const;

private:
  void find_uniforms();

  GpuObject program_;
  std::vector<std::function<void(const Sources&)>> feeds_;
};

}  // namespace encerrado::detail
