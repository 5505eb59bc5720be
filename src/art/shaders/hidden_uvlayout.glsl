// Draws a mesh where it lies in its texture, in the colour that it has there.
#include "include/vertex.glsl"

between vec2 v_uv;
between vec3 v_tint;

#ifdef VERTEX
uniform vec3 _BaseColor;

void main() {
  gl_Position = u_to_clip * vec4(a_uv, 0.0, 1.0);
  v_uv = a_uv;
  v_tint = a_color.rgb * _BaseColor;
}
#else
uniform sampler2D _BaseMap;

void main() {
  o_color = vec4(texture(_BaseMap, v_uv).rgb * v_tint, 1.0);
}
#endif
