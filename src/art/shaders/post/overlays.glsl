// The effects that are drawn over the finished picture.
uniform vec4 _EdgeColor;
uniform float _EdgeThreshold;
uniform vec4 _SpeedLinesColor;
uniform vec2 _SpeedLinesParams;  // density, speed
uniform vec3 _ScanlinesParams;   // count, speed, intensity
uniform vec3 _VignetteColor;
uniform vec2 _VignetteSetup;  // intensity, smoothness
uniform float _GrainIntensity;

float edge_strength(vec2 uv) {
  vec2 texel = _MainTex_TexelSize.xy;
  vec2 mirrored = vec2(texel.x, -texel.y);
  vec2 slopes = vec2(luma(picture(uv + texel) - picture(uv - texel)), luma(picture(uv + mirrored) - picture(uv - mirrored)));
  return length(slopes) * 3.0;
}

float speed_line() {
  vec2 offset = to_round(v_uv);
  float around = (atan(offset.y, offset.x) / 3.141593 + 1.0) * _SpeedLinesParams.x;
  float draw = noise(vec2(floor(around) * 13.0, floor(u_time * _SpeedLinesParams.y)));
  float width = (length(offset) - 0.3 - draw * 1.2) * 0.5;
  return smoothstep(0.0, 0.08, width - abs(fract(around) - 0.5));
}

vec3 overlay(vec3 color, vec2 uv) {
#ifdef EDGE_DETECT_ON
  color = mix(color, _EdgeColor.rgb, smoothstep(0.0, 0.08, edge_strength(uv) - _EdgeThreshold) * _EdgeColor.a);
#endif
#ifdef SPEED_LINES_ON
  color = mix(color, _SpeedLinesColor.rgb, speed_line() * _SpeedLinesColor.a);
#endif
#ifdef SCANLINES_ON
  color *= 1.0 - _ScanlinesParams.z * (0.5 + 0.5 * sin(v_uv.y * _ScanlinesParams.x * 3.141593 + u_time * _ScanlinesParams.y));
#endif
#ifdef VIGNETTE_ON
  vec2 outwards = v_uv - 0.5;
  float rim = clamp((dot(outwards, outwards) * 2.0 - 1.0) / max(_VignetteSetup.y, 1e-3) + 1.0, 0.0, 1.0);
  color = mix(color, _VignetteColor, min(rim * _VignetteSetup.x * 2.0, 1.0));
#endif
#ifdef FILM_GRAIN_ON
  color += (noise(gl_FragCoord.xy + fract(u_time * 7.0) * 613.0) - 0.5) * _GrainIntensity * (0.2 + color.g);
#endif
  return color;
}
