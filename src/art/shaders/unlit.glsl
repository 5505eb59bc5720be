// A texture and a colour, whatever the light.
#include "include/surface.glsl"

#ifdef VERTEX
void main() {
  place_vertex();
}
#else
void main() {
  vec4 base = texture(_BaseMap, v_uv);
  finish(base.rgb * v_tint, base.a);
}
#endif
