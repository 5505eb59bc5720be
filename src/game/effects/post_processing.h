#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/effects/post_settings.h"

namespace encerrado {

/// Any of twenty-eight effects in one full-screen pass. Each effect is a keyword of one shader, so those that are off
/// cost nothing.
class PostProcessing : public ImageStep, public PostSettings {
public:
  /// "Hidden/PostProcess". Without it the picture passes unchanged.
  std::shared_ptr<Shader> postProcessShader;

  /// Made at first use, and dropped when this is disabled. Null without a shader.
  std::shared_ptr<encerrado::Material> Material();
  Ref<Camera> Cam();
  void ToggleKeyword(std::string_view keyword, bool state);

  void on_frame() override;
  void on_disable() override;
  void render_image(const RenderTarget& source, RenderTarget& destination) override;

private:
  struct Value {
    Value(Property property, float x, float y = 0, float z = 0, float w = 0) : property{property}, value{x, y, z, w} {}
    Value(Property property, Color color) : property{property}, value{color.rgba()} {}

    Property property;
    Vec4 value;
  };

  /// Sets the keyword and, if it is on, the values.
  void send(std::string_view keyword, bool on, std::initializer_list<Value> values);
  void send_lens_effects();
  void send_distortions();
  void send_colour_effects();
  void send_overlays();
  void prepare_depth_of_field(const RenderTarget& source);
  void prepare_bloom(const RenderTarget& source);

  std::shared_ptr<encerrado::Material> m_Material;
  Ref<Camera> m_Camera;
};

// Two classes, so that one camera can hold both looks and a scene can switch between them.
class MobilePostProcessingPro : public PostProcessing {};
class Nightmare_PostProcessing : public PostProcessing {};

}  // namespace encerrado
