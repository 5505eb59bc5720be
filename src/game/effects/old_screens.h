#pragma once

#include "engine/core/chance.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

// A worn video tape and a picture tube, and the adapters through which sliders set them.
namespace encerrado {

class VHS_Effect : public ImageStep {
public:
  std::shared_ptr<Material> _VHS_Material = Material::make("Hidden/VHS");
  /// Streaks, laid over the picture.
  std::shared_ptr<Texture> _VHSNoise;
  float _textureIntensity = 0.713F;
  /// How far the picture may jump in a frame. At 0 it holds still, but for a rare large jump.
  float _verticalOffset = 0.076F;
  float offsetColor = 0.0108F;
  /// The greater, the straighter the lines.
  float _OffsetDistortion = 1210;
  bool _scan = false;
  float _adjustLines = 2;
  Color _scanLinesColor = colors::black.with_alpha(0.5F);

  void on_start() override;
  void render_image(const RenderTarget& source, RenderTarget& destination) override;

private:
  float draw_jump();

  Random random_;
};

class VHSCanvasControl : public Component {
public:
  Ref<VHS_Effect> _vhs;

  void NoiseTexture(float value) const { _vhs->_textureIntensity = value; }
  void VerticalOffset(float value) const { _vhs->_verticalOffset = value; }
  void OffsetColor(float value) const { _vhs->offsetColor = value; }
  void OffsetDistortion(float value) const { _vhs->_OffsetDistortion = value; }
};

class TV_Effect : public ImageStep {
public:
  std::shared_ptr<Material> _TV_Material = Material::make("Hidden/TV");
  /// The further below 0, the darker the gaps between the lines.
  float _hardScan = -8;
  /// Screen pixels to one of the tube's.
  float _resolution = 4;

  void render_image(const RenderTarget& source, RenderTarget& destination) override;
};

class TVCanvasControl : public Component {
public:
  Ref<TV_Effect> _tv;

  void Resolution(float value) const { _tv->_resolution = value; }
};

}  // namespace encerrado
