// What the shaders of things in the world share: the base map, a tint, fog and blending.
#include "include/vertex.glsl"

between vec2 v_uv;
between vec3 v_tint;
between float v_fog;
#ifdef TRANSLUCENT
between float v_opacity;
#endif

#ifdef VERTEX
uniform vec4 _BaseColor;
uniform vec4 u_tiling;
uniform vec2 u_fog_ramp;
invariant gl_Position;

void place_vertex() {
  gl_Position = u_to_clip * vec4(a_position, 1.0);
  v_uv = a_uv * u_tiling.xy + u_tiling.zw;
  v_tint = a_color.rgb * _BaseColor.rgb;
  v_fog = gl_Position.w * u_fog_ramp.x + u_fog_ramp.y;
#ifdef TRANSLUCENT
  v_opacity = a_color.a * _BaseColor.a;
#endif
}
#else
uniform sampler2D _BaseMap;
uniform vec3 u_fog_color;

void finish(vec3 color, float opacity) {
#ifdef TRANSLUCENT
  opacity *= v_opacity;
#else
  opacity = 1.0;
#endif
#ifdef CUTOUT
  if (opacity < 0.5) discard;
#endif
  float fog = clamp(v_fog, 0.0, 1.0);
#ifdef ADDITIVE
  o_color = vec4(color * (1.0 - fog), opacity);
#else
  o_color = vec4(mix(color, u_fog_color, fog), opacity);
#endif
}
#endif
