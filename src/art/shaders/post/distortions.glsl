// The effects that change where the picture is read.
uniform float _KaleidoscopeSegments;
uniform vec2 _VortexParams;  // angle, falloff
uniform float _DistortionAmount;
uniform vec3 _WaveParams;    // frequency, speed, amplitude
uniform vec2 _DrunkParams;   // amplitude, speed
uniform vec2 _GlitchParams;  // amount, speed
uniform float _PixelSize;

vec2 kaleidoscope(vec2 offset) {
  float segment = 6.283185 / max(_KaleidoscopeSegments, 1.0);
  float angle = abs(mod(atan(offset.y, offset.x), segment) - segment * 0.5);
  return vec2(cos(angle), sin(angle)) * length(offset);
}

vec2 vortex(vec2 offset) {
  float angle = _VortexParams.x * pow(max(1.0 - length(offset) * 1.6, 1e-4), _VortexParams.y);
  return mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * offset;
}

// Some bands slip sideways, and others from one moment to the next.
float glitch_slip(float height) {
  float moment = floor(u_time * _GlitchParams.y);
  float draw = noise(vec2(floor(height * 24.0) * 7.0, moment));
  return step(0.7, draw) * (noise(vec2(moment, draw * 900.0)) * 2.0 - 1.0) * _GlitchParams.x;
}

vec2 distort(vec2 uv) {
#ifdef KALEIDOSCOPE_ON
  uv = from_round(kaleidoscope(to_round(uv)));
#endif
#ifdef VORTEX_ON
  uv = from_round(vortex(to_round(uv)));
#endif
#ifdef LENS_DISTORTION_ON
  vec2 offset = to_round(uv);
  uv = from_round(offset * (1.0 + _DistortionAmount * dot(offset, offset)));
#endif
#ifdef WAVE_DISTORTION_ON
  uv.x += sin(uv.y * _WaveParams.x + u_time * _WaveParams.y) * _WaveParams.z;
#endif
#ifdef DRUNK_VISION_ON
  uv += sin(u_time * _DrunkParams.y * vec2(1.0, 0.7) + uv.yx * 3.0) * _DrunkParams.x * 0.5;
#endif
#ifdef GLITCH_ON
  uv.x += glitch_slip(uv.y);
#endif
#ifdef PIXELATION_ON
  vec2 blocks = max(_PixelSize, 1.0) * vec2(1.0, _MainTex_TexelSize.w * _MainTex_TexelSize.x);
  uv = (floor(uv * blocks) + 0.5) / blocks;
#endif
  return uv;
}
