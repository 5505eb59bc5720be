#include "include/image.glsl"

#ifdef FRAGMENT
uniform vec3 _Levels;  // brightness, contrast, saturation

void main() {
  vec3 color = picture(v_uv) * _Levels.x;
  color = mix(vec3(luma(color)), color, _Levels.z);
  o_color = vec4((color - 0.5) * _Levels.y + 0.5, 1.0);
}
#endif
