// A surface in baked light: from a lightmap if it is static, from the probes around it if it moves.
// Most pixels of a frame come through here, often on a CPU, so all that can be is done per vertex.
#include "include/surface.glsl"

uniform vec3 u_ambient;
uniform vec3 _EmissionColor;

#ifdef LIGHTMAP
between vec2 v_lightmap_uv;
#endif
#ifdef LAMPS
between vec3 v_position;
between vec3 v_normal;
between vec3 v_albedo;
#endif

#ifdef VERTEX
uniform vec4 u_lightmap_scale_offset;
uniform vec3 u_light_cube[6];

vec3 light_from_cube(vec3 normal) {
  vec3 ahead = max(normal, 0.0);
  vec3 behind = min(normal, 0.0);
  ahead *= ahead;
  behind *= behind;
  return ahead.x * u_light_cube[0] + behind.x * u_light_cube[1] + ahead.y * u_light_cube[2] +
         behind.y * u_light_cube[3] + ahead.z * u_light_cube[4] + behind.z * u_light_cube[5];
}

void main() {
  place_vertex();
  vec3 normal = normalize(mat3(u_to_world) * a_normal);
  vec3 glow = u_ambient + _EmissionColor;
#ifdef LAMPS
  v_position = (u_to_world * vec4(a_position, 1.0)).xyz;
  v_normal = normal;
  v_albedo = v_tint;
#endif
#ifdef LIGHTMAP
  // Either the vertex's light or its texel's is neutral, so that the product with the fragment stage adds glow once.
  v_tint *= (a_light * 2.0 + glow) / (1.0 + glow);
  v_lightmap_uv = a_lightmap_uv * u_lightmap_scale_offset.xy + u_lightmap_scale_offset.zw;
#else
  v_tint *= light_from_cube(normal) + glow;
#endif
}
#else
uniform sampler2D u_lightmap;

#ifdef LAMPS
uniform int u_lamp_count;
uniform vec4 u_lamp_places[4];
uniform vec4 u_lamp_colors[4];
uniform vec4 u_lamp_cones[4];

// The same fall-off as the bake's, in linear light.
vec3 lamplight() {
  vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
  vec3 sum = vec3(0.0);
  for (int i = 0; i < u_lamp_count; ++i) {
    vec3 offset = u_lamp_places[i].w > 0.0 ? u_lamp_places[i].xyz - v_position : -u_lamp_cones[i].xyz * 1.5;
    float squared = dot(offset, offset);
    vec3 towards = offset * inversesqrt(squared);
    float fade = max(1.0 - squared * u_lamp_places[i].w, 0.0);
    float cone = clamp((-dot(towards, u_lamp_cones[i].xyz) - u_lamp_cones[i].w) * u_lamp_colors[i].w, 0.0, 1.0);
    float share = fade * fade * cone * cone * max(dot(normal, towards), 0.0) * 3.75 / (squared + 1.5);
    sum += u_lamp_colors[i].rgb * u_lamp_colors[i].rgb * share;
  }
  return sum;
}
#endif

void main() {
  vec4 base = texture(_BaseMap, v_uv);
  vec3 light = v_tint;
#ifdef LIGHTMAP
  light *= texture(u_lightmap, v_lightmap_uv).rgb * 2.0 + (u_ambient + _EmissionColor);
#endif
#ifdef LAMPS
  light = sqrt(light * light + v_albedo * v_albedo * lamplight());
#endif
  finish(base.rgb * light, base.a);
}
#endif
