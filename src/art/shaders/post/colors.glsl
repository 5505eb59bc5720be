// The effects that turn one colour into another.
uniform float _Exposure;
uniform float _Contrast;
uniform float _Saturation;
uniform vec3 _TintColor;
uniform vec3 _SplitShadows;
uniform vec3 _SplitHighlights;
uniform float _SplitBalance;
uniform float _BleachAmount;
uniform vec3 _SplashColor;
uniform float _SplashThreshold;
uniform float _NVBrightness;
uniform float _ThermalIntensity;
uniform float _PosterizeSteps;
uniform float _InvertAmount;

// Contrast turns about a dark grey, since that is the middle of this game's pictures.
vec3 graded(vec3 color) {
  color = mix(vec3(luma(color)), color, _Saturation) * (_TintColor * exp2(_Exposure));
  return (color - 0.2) * _Contrast + 0.2;
}

// Tints without lightening or darkening.
vec3 split_toned(vec3 color) {
  float light = luma(color);
  vec3 tone = mix(_SplitShadows, _SplitHighlights, clamp(light * 2.0 + _SplitBalance, 0.0, 1.0));
  return color + (tone - luma(tone)) * min(light * 3.0, 0.6);
}

// The picture laid over its own black-and-white print.
vec3 bleached(vec3 color) {
  float light = luma(color);
  vec3 silvered = mix(2.0 * light * color, 1.0 - 2.0 * (1.0 - light) * (1.0 - color), smoothstep(0.4, 0.6, light));
  return mix(color, mix(silvered, vec3(luma(silvered)), 0.5), _BleachAmount);
}

vec3 splashed(vec3 color) {
  float unlike = distance(normalize(color + 1e-4), normalize(_SplashColor + 1e-4));
  return mix(color, vec3(luma(color)), smoothstep(_SplashThreshold - 0.05, _SplashThreshold + 0.05, unlike));
}

vec3 night_vision(vec3 color) {
  float light = sqrt(max(luma(color), 0.0)) * _NVBrightness * (0.85 + 0.3 * noise(gl_FragCoord.xy + u_time * 90.0));
  return light * vec3(0.15, 0.9, 0.25);
}

// From cold to hot: black, blue, red, yellow, white.
vec3 thermal(vec3 color) {
  float heat = sqrt(max(luma(color), 0.0)) * 4.4;
  return clamp(vec3(heat - 1.2, heat - 2.3, max(1.0 - abs(heat - 1.1), heat - 3.4)), 0.0, 1.0);
}

vec3 recolor(vec3 color) {
#ifdef COLOR_GRADING_ON
  color = graded(color);
#endif
#ifdef SPLIT_TONING_ON
  color = split_toned(color);
#endif
#ifdef BLEACH_BYPASS_ON
  color = bleached(color);
#endif
#ifdef COLOR_SPLASH_ON
  color = splashed(color);
#endif
#ifdef NIGHT_VISION_ON
  color = night_vision(color);
#endif
#ifdef THERMAL_VISION_ON
  color = mix(color, thermal(color), _ThermalIntensity);
#endif
#ifdef POSTERIZATION_ON
  color = round(color * max(_PosterizeSteps, 1.0)) / max(_PosterizeSteps, 1.0);
#endif
#ifdef COLOR_INVERT_ON
  color = mix(color, 1.0 - color, _InvertAmount);
#endif
  return color;
}
