// Fear: the edges close in, red and grainy, the colour drains, and the picture swells with the pulse.
#include "include/image.glsl"

#ifdef FRAGMENT
uniform float _Intensity;

void main() {
  float fear = clamp(_Intensity, 0.0, 1.0);
  float pulse = 1.0 - fract(u_time * 1.9);
  pulse *= pulse * fear;
  vec2 outwards = v_uv - 0.5;
  float rim = dot(outwards, outwards) * 2.0;

  vec3 color = picture(v_uv - outwards * rim * (0.05 * fear + 0.03 * pulse));
  float light = luma(color);
  float closing = min(rim * (1.5 * fear + 0.6 * pulse), 1.0);
  color = mix(color, vec3(light), 0.45 * fear);
  color = mix(color, vec3(0.07 + light * 0.9, light * 0.08, light * 0.06), closing);
  color *= 1.0 + (noise(gl_FragCoord.xy + fract(u_time * 5.0) * 431.0) - 0.5) * (0.15 * fear + 0.5 * closing);
  o_color = vec4(color, 1.0);
}
#endif
