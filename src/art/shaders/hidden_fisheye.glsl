#include "include/image.glsl"

#ifdef FRAGMENT
uniform float _Strength;

// The corners stay where they are.
void main() {
  vec2 outwards = v_uv - 0.5;
  o_color = vec4(picture(0.5 + outwards * (1.0 + _Strength * (dot(outwards, outwards) * 2.0 - 1.0))), 1.0);
}
#endif
