// A picture tube: bulging glass, coarse lines and a mask of coloured stripes.
#include "include/image.glsl"

#ifdef FRAGMENT
uniform float hardScan;
uniform float resScale;

void main() {
  vec2 outwards = v_uv * 2.0 - 1.0;
  outwards *= 1.0 + outwards.yx * outwards.yx * vec2(0.03, 0.045);
  vec2 dots = _MainTex_TexelSize.zw / max(resScale, 1.0);
  vec2 place = (outwards * 0.5 + 0.5) * dots;
  float off_line = fract(place.y) - 0.5;
  vec3 color = picture((floor(place) + 0.5) / dots) * exp2(hardScan * off_line * off_line);
  vec3 mask = 1.1 + 0.6 * vec3(equal(ivec3(int(gl_FragCoord.x) % 3), ivec3(0, 1, 2)));
  o_color = vec4(color * mask * step(max(abs(outwards.x), abs(outwards.y)), 1.0), 1.0);
}
#endif
