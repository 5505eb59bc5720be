// A colour alone, whatever the light.
#include "include/surface.glsl"

#ifdef VERTEX
void main() {
  place_vertex();
}
#else
void main() {
  finish(v_tint, 1.0);
}
#endif
