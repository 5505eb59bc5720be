// The effects that read the picture more than once, or read its depth or a blurred copy.
uniform float _ChromaAmount;
uniform float _ZoomBlurIntensity;
uniform vec2 _PeriBlurParams;  // radius, smoothness
uniform float _SharpenAmount;
uniform sampler2D _CameraDepthTexture;
uniform vec2 u_depth_range;
uniform sampler2D _DoFTex;
uniform vec3 _DoFParams;  // start, end, intensity
uniform vec4 _FogColor;
uniform vec2 _FogParams;  // start, density
uniform sampler2D _BloomTex;
uniform float _BloomIntensity;
uniform sampler2D _LensTex;
uniform vec4 _TexFlareParams;  // angle, intensity, ghost spacing, streak length

// As a share of the far plane.
float depth_at(vec2 uv) {
  return u_depth_range.x / mix(u_depth_range.y, u_depth_range.x, texture(_CameraDepthTexture, uv).r);
}

vec3 zoomed(vec2 uv, vec3 color) {
  vec2 stride = (0.5 - uv) * _ZoomBlurIntensity / 7.0;
  float start = noise(gl_FragCoord.xy);
  for (int i = 0; i < 7; ++i) color += picture(uv + stride * (float(i) + start));
  return color / 8.0;
}

vec3 blurred_at_the_rim(vec2 uv, vec3 color) {
  float share = smoothstep(0.0, max(_PeriBlurParams.y, 1e-3), length(to_round(uv)) - _PeriBlurParams.x);
  vec3 sum = vec3(0.0);
  for (int i = 0; i < 8; ++i) {
    float angle = float(i) * 2.4;
    sum += picture(uv + vec2(cos(angle) * 0.6, sin(angle)) * sqrt(float(i) + 0.5) * 0.005 * share);
  }
  return mix(color, sum / 8.0, share);
}

float luma_detail(vec2 uv) {
  vec2 texel = _MainTex_TexelSize.xy;
  vec2 mirrored = vec2(texel.x, -texel.y);
  vec3 around = picture(uv + texel) + picture(uv - texel) + picture(uv + mirrored) + picture(uv - mirrored);
  return luma(picture(uv) - around * 0.25);
}

vec3 flares(vec2 uv) {
  float angle = radians(_TexFlareParams.x);
  vec2 stride = vec2(cos(angle), sin(angle)) * _TexFlareParams.w * 0.006;
  float start = noise(gl_FragCoord.xy);
  vec3 light = vec3(0.0);
  for (int i = -4; i < 4; ++i) {
    float place = float(i) + start;
    light += texture(_BloomTex, uv + stride * place).rgb * (4.0 - abs(place)) * vec3(0.02, 0.025, 0.04);
  }
  for (int i = 1; i <= 3; ++i) {
    vec2 ghost = 0.5 + (0.5 - uv) * (0.4 + _TexFlareParams.z * float(i));
    light += texture(_BloomTex, ghost).rgb * max(1.0 - length(ghost - 0.5) * 2.0, 0.0) * 0.12;
  }
#ifdef HAS_LENS_TEX
  light *= texture(_LensTex, v_uv).rgb * 2.0;
#endif
  return light * _TexFlareParams.y;
}

vec3 through_lens(vec2 uv) {
#ifdef CHROMATIC_ABERRATION_ON
  vec3 color = fringed(uv, (uv - 0.5) * _ChromaAmount * 2.0);
#else
  vec3 color = picture(uv);
#endif
#ifdef DRUNK_VISION_ON
  color = mix(color, picture(uv + cos(u_time * _DrunkParams.y * vec2(0.6, 0.9)) * _DrunkParams.x * 0.4), 0.4);
#endif
#ifdef LUMA_SHARPEN_ON
  color += luma_detail(uv) * _SharpenAmount * 3.0;
#endif
#ifdef ZOOM_BLUR_ON
  color = zoomed(uv, color);
#endif
#ifdef PERIPHERAL_BLUR_ON
  color = blurred_at_the_rim(uv, color);
#endif
#ifdef DOF_ON
  float unfocused = (depth_at(uv) - _DoFParams.x) / max(_DoFParams.y - _DoFParams.x, 1e-4);
  color = mix(color, texture(_DoFTex, uv).rgb, clamp(clamp(unfocused, 0.0, 1.0) * _DoFParams.z, 0.0, 1.0));
#endif
#ifdef DEPTH_FOG_ON
  color = mix(color, _FogColor.rgb, (1.0 - exp(-max(depth_at(uv) - _FogParams.x, 0.0) * _FogParams.y)) * _FogColor.a);
#endif
#ifdef BLOOM_ON
  color += texture(_BloomTex, uv).rgb * _BloomIntensity;
#endif
#ifdef TEXTURED_FLARES_ON
  color += flares(uv);
#endif
  return color;
}
