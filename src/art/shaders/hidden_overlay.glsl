// The interface: tinted pictures in screen pixels.
#include "include/vertex.glsl"

between vec2 v_uv;
between vec4 v_color;

#ifdef VERTEX
void main() {
  gl_Position = u_to_clip * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = a_color;
}
#else
uniform sampler2D _BaseMap;

void main() {
#ifdef PLAIN
  o_color = v_color;
#else
  o_color = texture(_BaseMap, v_uv) * v_color;
#endif
}
#endif
