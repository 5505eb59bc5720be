#include "include/image.glsl"

#ifdef FRAGMENT
uniform vec4 _Faults;  // scan line jitter, vertical jump, horizontal shake, colour drift

void main() {
  float moment = floor(u_time * 40.0);
  float line = noise(vec2(floor(v_uv.y * 240.0) * 3.0, moment)) * 2.0 - 1.0;
  float jitter = line * step(1.0 - _Faults.x, abs(line)) * _Faults.x * 0.05;
  float shake = (noise(vec2(moment, 17.0)) - 0.5) * _Faults.z * 0.2;
  float jump = noise(vec2(41.0, moment)) * _Faults.y;
  float drift = sin(v_uv.y * 4.0 + moment) * _Faults.w * 0.03;
  o_color = vec4(fringed(fract(v_uv + vec2(jitter + shake, jump)), vec2(drift, 0.0)), 1.0);
}
#endif
