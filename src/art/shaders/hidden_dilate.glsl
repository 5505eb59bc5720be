// Gives each pixel of the background the colour of the nearest drawn pixel within two of it.
#include "include/image.glsl"

#ifdef FRAGMENT
uniform vec3 _BackgroundColor;

void main() {
  o_color = vec4(_BackgroundColor, 1.0);
  float nearest = 99.0;
  for (int i = 0; i < 25; ++i) {
    vec2 offset = vec2(i % 5 - 2, i / 5 - 2);
    vec3 color = picture(v_uv + offset * _MainTex_TexelSize.xy);
    if (length(offset) < nearest && distance(color, _BackgroundColor) > 0.01) {
      nearest = length(offset);
      o_color.rgb = color;
    }
  }
}
#endif
