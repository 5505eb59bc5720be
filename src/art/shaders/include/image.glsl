// What full-screen effects share. They write the fragment stage alone.
#include "include/vertex.glsl"

between vec2 v_uv;

#ifdef VERTEX
void main() {
  gl_Position = vec4(a_position, 1.0);
  v_uv = a_uv;
}
#else
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;  // 1 / width, 1 / height, width, height
uniform float u_time;

vec3 picture(vec2 uv) {
  return texture(_MainTex, uv).rgb;
}

float luma(vec3 color) {
  return dot(color, vec3(0.299, 0.587, 0.114));
}

// 0..1, with no visible order from one whole coordinate to the next.
float noise(vec2 at) {
  vec3 mixed = fract(at.xyx * 0.1031);
  mixed += dot(mixed, mixed.yzx + 33.33);
  return fract((mixed.x + mixed.y) * mixed.z);
}

// Red and blue pulled apart.
vec3 fringed(vec2 uv, vec2 shift) {
  return vec3(picture(uv + shift).r, picture(uv).g, picture(uv - shift).b);
}
#endif
