// Fear, on its own. A camera with a post-process draws it in that pass instead.
#include "include/image.glsl"

#ifdef FRAGMENT
#include "include/fear.glsl"

void main() {
  o_color = vec4(afraid(picture(swelled(v_uv)), v_uv), 1.0);
}
#endif
