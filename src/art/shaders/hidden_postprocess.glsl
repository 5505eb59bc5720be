// The effects of PostProcessing, and the fear of a HorrorEffect on the same camera. Pass 0 applies them, pass 1 keeps
// what is bright and pass 2 blurs.
#include "include/image.glsl"

#ifdef FRAGMENT
#if PASS == 0
// From the middle of the screen, in heights of the screen.
vec2 to_round(vec2 uv) {
  return (uv - 0.5) * vec2(_MainTex_TexelSize.z * _MainTex_TexelSize.y, 1.0);
}

vec2 from_round(vec2 offset) {
  return offset * vec2(_MainTex_TexelSize.w * _MainTex_TexelSize.x, 1.0) + 0.5;
}

#include "post/distortions.glsl"
#include "post/lens.glsl"
#include "post/colors.glsl"
#include "post/overlays.glsl"
#ifdef HORROR_ON
#include "include/fear.glsl"
#endif

void main() {
#ifdef HORROR_ON
  vec2 uv = distort(swelled(v_uv));
  o_color = vec4(afraid(overlay(recolor(through_lens(uv)), uv), v_uv), 1.0);
#else
  vec2 uv = distort(v_uv);
  o_color = vec4(overlay(recolor(through_lens(uv)), uv), 1.0);
#endif
}
#elif PASS == 1
uniform float _BloomThreshold;

// Nothing is brighter than white here, so the glow sets in a little below the threshold.
void main() {
  vec2 reach = _MainTex_TexelSize.xy;
  vec3 color = (picture(v_uv + reach) + picture(v_uv - reach)) * 0.5;
  float brightest = max(color.r, max(color.g, color.b));
  o_color = vec4(color * smoothstep(_BloomThreshold - 0.35, _BloomThreshold, brightest), 1.0);
}
#else
void main() {
  vec2 near = _MainTex_TexelSize.xy * vec2(0.5, 1.5);
  vec2 far = _MainTex_TexelSize.xy * vec2(1.5, -0.5);
  o_color = vec4((picture(v_uv + near) + picture(v_uv - near) + picture(v_uv + far) + picture(v_uv - far)) * 0.25, 1.0);
}
#endif
#endif
