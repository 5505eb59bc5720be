#pragma once

#include <optional>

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

  /// The pass that draws the fear of a HorrorEffect and the fringes of a GlitchCamera on this camera for them, so that
  /// they cost no pass of their own: its first live post-process with a shader. Null if there is none.
  static Ref<PostProcessing> carrier_on(const Object& camera);
  /// Whether a post-process of this camera, live or not, may carry them.
  static bool may_carry(const Object& camera);

  void on_frame() override;
  void on_disable() override;
  void render_image(const RenderTarget& source, RenderTarget& destination) override;
  void warm_up(const RenderTarget& source, RenderTarget& destination) override;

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
  /// The effects that it carries for other steps.
  void send_carried();
  /// Whether the composite reads its source only at the centres of texels.
  bool reads_in_place() const;
  void prepare_depth_of_field(const RenderTarget& source);
  void prepare_bloom(const RenderTarget& source);

  std::shared_ptr<encerrado::Material> m_Material;
  Ref<Camera> m_Camera;

  /// While the scene is first drawn: the carried effects to draw, whatever the steps that they belong to say.
  struct Carried {
    bool fear = false;
    bool fringes = false;
  };
  std::optional<Carried> warming_;
};

// Two classes, so that one camera can hold both looks and a scene can switch between them.
class MobilePostProcessingPro : public PostProcessing {};
class Nightmare_PostProcessing : public PostProcessing {};

}  // namespace encerrado
