// What every vertex carries, and the words that let one declaration serve both stages.
#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec2 a_lightmap_uv;
layout(location = 4) in vec4 a_color;
layout(location = 5) in vec3 a_light;

uniform mat4 u_to_clip;
uniform mat4 u_to_world;
#define between out
#else
out vec4 o_color;
#define between in
#endif
