#include "include/image.glsl"

#ifdef FRAGMENT
#include "include/tape.glsl"

void main() {
  o_color = vec4(taped(), 1.0);
}
#endif
