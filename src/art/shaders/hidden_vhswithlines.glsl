#include "include/image.glsl"

#ifdef FRAGMENT
#include "include/tape.glsl"

uniform vec4 _ScanLinesColor;
uniform float _ScanLines;  // the height of a line in pixels

void main() {
  float line = step(0.5, fract(gl_FragCoord.y / (2.0 * max(_ScanLines, 1.0))));
  o_color = vec4(mix(taped(), _ScanLinesColor.rgb, line * _ScanLinesColor.a), 1.0);
}
#endif
