#include "include/image.glsl"

#ifdef FRAGMENT
uniform float _ChromaticAberrationAmount;

void main() {
  o_color = vec4(fringed(v_uv, (v_uv - 0.5) * _ChromaticAberrationAmount), 1.0);
}
#endif
