// The picture of a worn video tape.
uniform sampler2D _SecondaryTex;
uniform float _OffsetDistortion;
uniform float _OffsetColor;
uniform float _OffsetNoiseX;
uniform float _OffsetNoiseY;
uniform float _OffsetPosY;
uniform float _Intensity;

vec3 taped() {
  float wobble = sin(v_uv.y * 90.0 + u_time * 30.0) / max(_OffsetDistortion, 1.0);
  vec3 color = fringed(vec2(v_uv.x + wobble, fract(v_uv.y + _OffsetPosY)), vec2(_OffsetColor * 0.5, 0.0));
  vec2 place = v_uv + vec2(_OffsetNoiseX, _OffsetNoiseY);
  float dropout = step(0.985, noise(floor(place * vec2(25.0, 300.0)) * 3.0));
  float hiss = noise(floor(place * vec2(400.0, 300.0))) - 0.5;
  return color + texture(_SecondaryTex, place).rgb * (dropout * 0.3 + hiss * 0.15) * _Intensity;
}
