// Fear: the edges close in, red and grainy, the colour drains, and the picture swells with the pulse.
uniform float _Intensity;

float fear() {
  return clamp(_Intensity, 0.0, 1.0);
}

// Strongest on the beat, less than twice a second.
float fear_pulse() {
  float pulse = 1.0 - fract(u_time * 1.9);
  return pulse * pulse * fear();
}

// How far out a point of the screen lies: 0 in the middle, about 1 in the corners.
float fear_rim(vec2 place) {
  vec2 outwards = place - 0.5;
  return dot(outwards, outwards) * 2.0;
}

// Where the picture is read for a point of the screen, as it swells.
vec2 swelled(vec2 place) {
  return place - (place - 0.5) * fear_rim(place) * (0.05 * fear() + 0.03 * fear_pulse());
}

// The colour read at `swelled(place)`, drained and closed in upon.
vec3 afraid(vec3 color, vec2 place) {
  float light = luma(color);
  float closing = min(fear_rim(place) * (1.5 * fear() + 0.6 * fear_pulse()), 1.0);
  color = mix(color, vec3(light), 0.45 * fear());
  color = mix(color, vec3(0.07 + light * 0.9, light * 0.08, light * 0.06), closing);
  return color * (1.0 + (noise(gl_FragCoord.xy + fract(u_time * 5.0) * 431.0) - 0.5) * (0.15 * fear() + 0.5 * closing));
}
