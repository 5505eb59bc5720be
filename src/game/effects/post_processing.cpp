/*
 * Draws a whole stack of picture effects in one composite pass. For every picture, render_image
 * sends each effect's keyword and numbers to one material, has the depth of field and the bloom
 * prepare blurred textures with other passes of the same shader, then blits and lets those
 * textures go. The fear of a HorrorEffect and the fringes of a GlitchCamera on the same camera are
 * drawn here too, by the first live look that has a shader. Keywords must be sent before the
 * composite, as they also decide how it reads the source.
 */
#include "game/effects/post_processing.h"

#include "engine/render/render_target.h"
#include "game/effects/blur_chain.h"
#include "game/effects/camera_motion.h"
#include "game/effects/horror_effect.h"

namespace encerrado {
namespace {

// Built once, so that the sends for each picture need not make them from their names again. The
// names must match the shader's.
const Property _FogColor{"_FogColor"};
const Property _FogParams{"_FogParams"};
const Property _SplitShadows{"_SplitShadows"};
const Property _SplitHighlights{"_SplitHighlights"};
const Property _SplitBalance{"_SplitBalance"};
const Property _BleachAmount{"_BleachAmount"};
const Property _LensTex{"_LensTex"};
const Property _TexFlareParams{"_TexFlareParams"};
const Property _SharpenAmount{"_SharpenAmount"};
const Property _PeriBlurParams{"_PeriBlurParams"};
const Property _DoFTex{"_DoFTex"};
const Property _DoFParams{"_DoFParams"};
const Property _DistortionAmount{"_DistortionAmount"};
const Property _GrainIntensity{"_GrainIntensity"};
const Property _ScanlinesParams{"_ScanlinesParams"};
const Property _PixelSize{"_PixelSize"};
const Property _GlitchParams{"_GlitchParams"};
const Property _WaveParams{"_WaveParams"};
const Property _ZoomBlurIntensity{"_ZoomBlurIntensity"};
const Property _PosterizeSteps{"_PosterizeSteps"};
const Property _SplashColor{"_SplashColor"};
const Property _SplashThreshold{"_SplashThreshold"};
const Property _EdgeColor{"_EdgeColor"};
const Property _EdgeThreshold{"_EdgeThreshold"};
const Property _NVBrightness{"_NVBrightness"};
const Property _ThermalIntensity{"_ThermalIntensity"};
const Property _VortexParams{"_VortexParams"};
const Property _KaleidoscopeSegments{"_KaleidoscopeSegments"};
const Property _DrunkParams{"_DrunkParams"};
const Property _SpeedLinesColor{"_SpeedLinesColor"};
const Property _SpeedLinesParams{"_SpeedLinesParams"};
const Property _InvertAmount{"_InvertAmount"};
const Property _Exposure{"_Exposure"};
const Property _Contrast{"_Contrast"};
const Property _Saturation{"_Saturation"};
const Property _TintColor{"_TintColor"};
const Property _VignetteColor{"_VignetteColor"};
const Property _VignetteSetup{"_VignetteSetup"};
const Property _ChromaAmount{"_ChromaAmount"};
const Property _BloomTex{"_BloomTex"};
const Property _BloomThreshold{"_BloomThreshold"};
const Property _BloomIntensity{"_BloomIntensity"};
const Property _Intensity{"_Intensity"};

/// The keywords of the composite that read the picture away from where it is drawn, or between its texels.
constexpr std::array moving_keywords{"KALEIDOSCOPE_ON",    "VORTEX_ON", "LENS_DISTORTION_ON",     "WAVE_DISTORTION_ON",
                                     "DRUNK_VISION_ON",    "GLITCH_ON", "PIXELATION_ON",          "ZOOM_BLUR_ON",
                                     "PERIPHERAL_BLUR_ON", "HORROR_ON", "CHROMATIC_ABERRATION_ON"};

// Passes are picked by their position in the shader, so these numbers and blur_pass must follow
// any change of its order.
constexpr int composite_pass = 0;
constexpr int bright_pass = 1;

PixelSize halved(const RenderTarget& source, int downsample) {
  // The clamp keeps the shift valid, and a negative count halves nothing. Two halvings turn 1920 x
  // 1080 into 480 x 270.
  const int halvings = std::clamp(downsample, 0, 16);
  return {source.size().width >> halvings, source.size().height >> halvings};
}

}  // namespace

// Made on first use, and again after on_disable has dropped it; null as long as there is no
// shader. This method hides the class of the same name, so the type has to be qualified.
std::shared_ptr<Material> PostProcessing::Material() {
  if (!m_Material && postProcessShader) m_Material = std::make_shared<encerrado::Material>(postProcessShader);
  return m_Material;
}

// Only the first match carries the other components' effects, so two looks on one camera do not
// draw them twice. HorrorEffect and GlitchCamera ask this too, and leave the picture alone when
// there is a carrier.
Ref<PostProcessing> PostProcessing::carrier_on(const Object& camera) {
  for (const Ref<PostProcessing>& look : camera.get_all<PostProcessing>()) {
    if (look->live() && look->postProcessShader) return look;
  }
  return nullptr;
}

// Leaves out the live() test of carrier_on, so a look that is switched off for now still counts.
bool PostProcessing::may_carry(const Object& camera) {
  return std::ranges::any_of(camera.get_all<PostProcessing>(),
                             [](const Ref<PostProcessing>& look) { return look->postProcessShader != nullptr; });
}

Ref<Camera> PostProcessing::Cam() {
  if (!m_Camera) m_Camera = get<Camera>();
  return m_Camera;
}

void PostProcessing::ToggleKeyword(std::string_view keyword, bool state) {
  if (Material()) m_Material->set_keyword(keyword, state);
}

void PostProcessing::on_frame() {
  // Repeated every frame, so an effect that is switched on during play gets its depth texture too.
  if ((depthOfField.enabled || depthFog.enabled) && Cam()) Cam()->depth_texture = true;
}

void PostProcessing::on_disable() {
  // No setting is lost with it, since every picture sends those of the enabled effects again.
  m_Material.reset();
  if (Cam()) Cam()->depth_texture = false;
}

void PostProcessing::render_image(const RenderTarget& source, RenderTarget& destination) {
  if (!Material()) return blit(source, destination);
  send_lens_effects();
  send_distortions();
  send_colour_effects();
  send_overlays();
  send_carried();
  // This and the bloom blit with the same material into targets of their own, and must come before
  // the composite that reads their textures.
  prepare_depth_of_field(source);
  prepare_bloom(source);
  blit(source, destination, *m_Material, composite_pass,
       reads_in_place() ? Reading::at_texel_centres : Reading::smooth);
  // Otherwise the material would hold on to the pooled targets after the picture is done.
  for (const Property borrowed : {_BloomTex, _DoFTex}) m_Material->set(borrowed, nullptr);
}

// Draws once for each mix of fear and fringes that this camera can come to, so that each
// combination of those keywords has been used before play needs it. With both components ready
// that makes four pictures, with one of them two, with neither a single one.
void PostProcessing::warm_up(const RenderTarget& source, RenderTarget& destination) {
  const Object& camera = object();
  const Ref<HorrorEffect> horror = camera.get<HorrorEffect>();
  const Ref<GlitchCamera> glitch = camera.get<GlitchCamera>();
  const bool may_fear = horror && horror->effectMaterial;
  const bool may_fringe = glitch && glitch->chromaticAberrationShader;
  for (const bool fear : {false, true}) {
    for (const bool fringes : {false, true}) {
      if ((fear && !may_fear) || (fringes && !may_fringe)) continue;
      warming_ = Carried{.fear = fear, .fringes = fringes};
      render_image(source, destination);
    }
  }
  warming_.reset();
}

void PostProcessing::send_carried() {
  // During a warm-up this look acts as the carrier even if it is not live.
  const bool carrier = warming_ || carrier_on(object()) == this;
  const Ref<HorrorEffect> horror = carrier ? get<HorrorEffect>() : nullptr;
  const Ref<GlitchCamera> glitch = carrier ? get<GlitchCamera>() : nullptr;
  const bool fear = warming_ ? warming_->fear : horror && horror->live() && horror->afraid();
  // The value is worked out even when fear is false, and horror may be null then, hence the 1. A
  // warm-up sends 1 whatever the real intensity is.
  send("HORROR_ON", fear, {{_Intensity, warming_ || !fear ? 1 : horror->intensity}});

  // A glitch's fringes are measured from the middle to the corner; this pass's, to the edge.
  const bool fringes = warming_ ? warming_->fringes : glitch && glitch->live() && glitch->chromaticAberrationShader;
  const float own = chromaticAberration.enabled ? chromaticAberration.intensity : 0;
  // A warm-up takes the full intensity and so leaves the glitch's generator alone. In play, a
  // fringe() of 0.1 counts as 0.05, which with an own intensity of 0.02 makes 0.07.
  const float carried = fringes ? (warming_ ? glitch->chromaticAberrationIntensity : glitch->fringe()) * 0.5F : 0;
  send("CHROMATIC_ABERRATION_ON", chromaticAberration.enabled || fringes, {{_ChromaAmount, own + carried}});
}

// Goes by the keywords as the sends have left them, so it must run after those. A new effect that
// reads the picture elsewhere has to join moving_keywords, or the composite would read it at texel
// centres.
bool PostProcessing::reads_in_place() const {
  return std::ranges::none_of(moving_keywords, [&](const char* keyword) { return m_Material->has_keyword(keyword); });
}

// Needs m_Material to exist, which render_image has checked. An effect that is off only loses its
// keyword; its old numbers stay in the material. The caller builds the values before this test, so
// they must be computable even for an effect that is off.
void PostProcessing::send(std::string_view keyword, bool on, std::initializer_list<Value> values) {
  ToggleKeyword(keyword, on);
  if (!on) return;
  for (const Value& value : values) m_Material->set(value.property, value.value);
}

void PostProcessing::send_lens_effects() {
  const UE5LensFlaresSettings& flares = ue5Flares;
  send("TEXTURED_FLARES_ON", flares.enabled,
       {{_TexFlareParams, flares.angle, flares.intensity, flares.ghostSpacing, flares.streakLength}});
  if (flares.enabled) {
    // The texture is set only if there is one, and the keyword tells the shader which case it has.
    ToggleKeyword("HAS_LENS_TEX", flares.lensTexture != nullptr);
    if (flares.lensTexture) m_Material->set(_LensTex, flares.lensTexture);
  }
  send("DEPTH_FOG_ON", depthFog.enabled,
       {{_FogColor, depthFog.color}, {_FogParams, depthFog.startDistance, depthFog.density}});
  send("LUMA_SHARPEN_ON", lumaSharpen.enabled, {{_SharpenAmount, lumaSharpen.intensity}});
  send("PERIPHERAL_BLUR_ON", peripheralBlur.enabled,
       {{_PeriBlurParams, peripheralBlur.radius, peripheralBlur.smoothness}});
  send("ZOOM_BLUR_ON", zoomBlur.enabled, {{_ZoomBlurIntensity, zoomBlur.intensity}});
}

// Every keyword sent here is in moving_keywords, so any one of these effects switches the
// composite to smooth reading.
void PostProcessing::send_distortions() {
  const Vec3 wave = waveDistortion.paramsData;
  send("WAVE_DISTORTION_ON", waveDistortion.enabled, {{_WaveParams, wave.x, wave.y, wave.z}});
  send("VORTEX_ON", vortex.enabled, {{_VortexParams, vortex.angle, vortex.falloff}});
  send("KALEIDOSCOPE_ON", kaleidoscope.enabled, {{_KaleidoscopeSegments, static_cast<float>(kaleidoscope.segments)}});
  send("DRUNK_VISION_ON", drunkVision.enabled, {{_DrunkParams, drunkVision.amplitude, drunkVision.speed}});
  send("LENS_DISTORTION_ON", lensDistortion.enabled, {{_DistortionAmount, lensDistortion.amount}});
  send("PIXELATION_ON", pixelation.enabled, {{_PixelSize, pixelation.resolution}});
  send("GLITCH_ON", glitch.enabled, {{_GlitchParams, glitch.amount, glitch.speed}});
}

// None of these is in moving_keywords: with only colour effects on, the composite still reads at
// texel centres.
void PostProcessing::send_colour_effects() {
  send("SPLIT_TONING_ON", splitToning.enabled,
       {{_SplitShadows, splitToning.shadows},
        {_SplitHighlights, splitToning.highlights},
        {_SplitBalance, splitToning.balance}});
  send("BLEACH_BYPASS_ON", bleachBypass.enabled, {{_BleachAmount, bleachBypass.intensity}});
  send("POSTERIZATION_ON", posterize.enabled, {{_PosterizeSteps, posterize.steps}});
  send("COLOR_SPLASH_ON", colorSplash.enabled,
       {{_SplashColor, colorSplash.targetColor}, {_SplashThreshold, colorSplash.threshold}});
  send("NIGHT_VISION_ON", nightVision.enabled, {{_NVBrightness, nightVision.brightness}});
  send("THERMAL_VISION_ON", thermalVision.enabled, {{_ThermalIntensity, thermalVision.intensity}});
  send("COLOR_INVERT_ON", colorInvert.enabled, {{_InvertAmount, colorInvert.amount}});
  send("COLOR_GRADING_ON", colorGrading.enabled,
       {{_Exposure, colorGrading.exposure},
        {_Contrast, colorGrading.contrast},
        {_Saturation, colorGrading.saturation},
        {_TintColor, colorGrading.tintColor}});
}

void PostProcessing::send_overlays() {
  send("EDGE_DETECT_ON", edgeDetect.enabled,
       {{_EdgeColor, edgeDetect.edgeColor}, {_EdgeThreshold, edgeDetect.threshold}});
  send("SPEED_LINES_ON", speedLines.enabled,
       {{_SpeedLinesColor, speedLines.color}, {_SpeedLinesParams, speedLines.density, speedLines.speed}});
  send("FILM_GRAIN_ON", filmGrain.enabled, {{_GrainIntensity, filmGrain.intensity}});
  send("SCANLINES_ON", scanlines.enabled, {{_ScanlinesParams, scanlines.count, scanlines.speed, scanlines.intensity}});
  send("VIGNETTE_ON", vignette.enabled,
       {{_VignetteColor, vignette.color}, {_VignetteSetup, vignette.intensity, vignette.smoothness}});
}

void PostProcessing::prepare_depth_of_field(const RenderTarget& source) {
  // An intensity of 0 is sent too, or the last blurred picture would stay frozen on the screen.
  send("DOF_ON", depthOfField.enabled,
       {{_DoFParams, depthOfField.startDistance, depthOfField.endDistance, depthOfField.intensity}});
  // _DoFTex is empty in this case, as render_image cleared it after the last picture.
  if (!depthOfField.enabled || depthOfField.intensity <= 0) return;
  m_Material->set(
      _DoFTex, blurred_copy(source, halved(source, depthOfField.downsample), depthOfField.blurIterations, *m_Material));
}

void PostProcessing::prepare_bloom(const RenderTarget& source) {
  const bool blooming = bloom.enabled && bloom.intensity > 0;
  ToggleKeyword("BLOOM_ON", blooming);
  // The flares share the bright picture, so it is made for them even while the bloom is off.
  if (!blooming && !(ue5Flares.enabled && ue5Flares.intensity > 0)) return;

  constexpr float unset = 100;
  // The lower threshold wins, so that neither effect misses its light: 0.8 for the bloom and 1.2
  // for the flares give 0.8, and the flares alone give 1.2. An effect that is off counts as 100.
  const float threshold =
      std::min({unset, bloom.enabled ? bloom.threshold : unset, ue5Flares.enabled ? ue5Flares.threshold : unset});
  m_Material->set(_BloomThreshold, threshold == unset ? 1 : threshold);
  m_Material->set(_BloomIntensity, bloom.enabled ? bloom.intensity : 0);
  auto bright = RenderTarget::temporary(halved(source, bloom.downsample));
  // Reads the threshold sent just above, so that has to come first.
  blit(source, *bright, *m_Material, bright_pass);
  m_Material->set(_BloomTex, blurred(std::move(bright), bloom.blurIterations, *m_Material));
}

}  // namespace encerrado
