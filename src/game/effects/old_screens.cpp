/*
 * Draws the picture as a worn tape or an old tube would show it, by sending the current settings
 * to a material on every call, and for the tape fresh random offsets too. The tape's shader is
 * also chosen on each call, so _scan can be flipped during play.
 */
#include "game/effects/old_screens.h"

#include "engine/render/render_target.h"

namespace encerrado {

void VHS_Effect::on_start() {
  _VHS_Material->set("_OffsetPosY", _verticalOffset);
}

float VHS_Effect::draw_jump() {
  if (_verticalOffset != 0) return _verticalOffset * random_.value();
  constexpr int frames_between_jumps = 150;
  // With no offset set, only a draw of 1 gives a jump, of up to 0.5 either way.
  return random_.whole(0, frames_between_jumps) == 1 ? random_.range(-0.5F, 0.5F) : 0;
}

void VHS_Effect::render_image(const RenderTarget& source, RenderTarget& destination) {
  Material& material = *_VHS_Material;
  material.shader = Shader::named(_scan ? "Hidden/VHSwithLines" : "Hidden/VHS");
  if (_scan) {
    material.set("_ScanLinesColor", _scanLinesColor);
    material.set("_ScanLines", _adjustLines);
  }
  material.set("_OffsetDistortion", _OffsetDistortion);
  material.set("_OffsetColor", offsetColor);
  material.set("_OffsetNoiseX", random_.range(0, 0.6F));
  material.set("_SecondaryTex", _VHSNoise);
  // Adds a small step to the value of the last call, so this offset drifts, while the X offset is
  // drawn afresh.
  material.set("_OffsetNoiseY", material.number("_OffsetNoiseY") + random_.range(-0.03F, 0.03F));
  material.set("_Intensity", _textureIntensity);
  material.set("_OffsetPosY", draw_jump());
  blit(source, destination, material);
}

void TV_Effect::render_image(const RenderTarget& source, RenderTarget& destination) {
  _TV_Material->shader = Shader::named("Hidden/TV");
  _TV_Material->set("hardScan", _hardScan);
  _TV_Material->set("resScale", _resolution);
  blit(source, destination, *_TV_Material);
}

}  // namespace encerrado
