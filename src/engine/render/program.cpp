/*
 * Compiles one shader source twice, once for each stage, links the two, and turns the active
 * uniforms into a list of closures that `use` runs before a draw. The link has to come first,
 * because only then can GL list the uniforms that the shader really reads. A name in the engine's
 * table is filled from the view, the draw or the material's tiling; any other is looked up in the
 * material as a property. Locations and texture units are settled once, so `use` asks GL for no
 * names.
 */
#include "engine/render/program.h"

#include <map>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/render/render_target.h"

namespace encerrado::detail {
namespace {

using Sources = Program::Sources;
/// `at` is the uniform's location, or its texture unit if it is a sampler.
using Feed = void (*)(GLint at, const Sources& from);

void put(GLint at, Vec2 value) {
  glUniform2fv(at, 1, &value.x);
}
void put(GLint at, Vec3 value) {
  glUniform3fv(at, 1, &value.x);
}
void put(GLint at, Vec4 value) {
  glUniform4fv(at, 1, &value.x);
}
void put(GLint at, const Mat4& value) {
  glUniformMatrix4fv(at, 1, GL_FALSE, &value[0].x);
}
// Sends every slot, filled or not; `u_lamp_count` says how many of them hold a lamp.
void put(GLint at, const std::array<Vec4, Lamps::capacity>& values) {
  glUniform4fv(at, Lamps::capacity, &values[0].x);
}
// Takes a texture unit and not a location, as the sampler itself was pointed at that unit in
// `find_uniforms`. White stands in for a missing texture, since multiplying by it changes nothing.
void put(GLint unit, const Texture* texture) {
  (texture ? *texture : *Texture::white()).bind(unit);
}

Vec4 texel_size(const Texture* texture) {
  // A texture of 256 by 128 gives {1/256, 1/128, 256, 128}. A missing one counts as a single
  // texel, which avoids a division by zero.
  const Vec2 size = texture ? texture->size().vec() : Vec2{1};
  return {1.0F / size, size};
}

/// Wrapped, so that a shader's waves stay smooth however long the game has run.
float shader_time() {
  // A wave sin(k * t) meets itself at the wrap if k is a multiple of 0.01, since 0.01 * 200 pi is
  // one full turn. Other speeds jump there.
  return wrap(clock::now(), 200 * pi);
}

void put_depth(GLint unit, const Sources& from) {
  // `ScenePass::draw` sets the depth only once the scene is drawn, and only for a camera that asks
  // for it. Until then white reads as 1, the depth of the far plane.
  if (from.view.depth) return from.view.depth->bind_depth(unit);
  Texture::white()->bind(unit);
}

/// The uniforms that the engine fills. Any other is a property of the material.
const std::map<std::string_view, Feed>& engine_feeds() {
  using From = const Sources&;
  // The keys must be spelled as GL reports them, so an array ends in "[0]". A name that is missing
  // here raises no error: it is taken for a material property.
  static const std::map<std::string_view, Feed> feeds{
      {"u_to_clip", [](GLint at, From from) { put(at, from.draw.to_clip); }},
      {"u_to_world", [](GLint at, From from) { put(at, from.draw.to_world); }},
      {"u_tiling", [](GLint at, From from) { put(at, Vec4{from.material.tiling, from.material.offset}); }},
      {"u_time", [](GLint at, From) { glUniform1f(at, shader_time()); }},
      {"u_fog_color", [](GLint at, From from) { put(at, from.view.fog_color); }},
      {"u_fog_ramp", [](GLint at, From from) { put(at, from.view.fog_ramp); }},
      {"u_ambient", [](GLint at, From from) { put(at, from.view.ambient); }},
      {"u_light_cube[0]", [](GLint at, From from) { glUniform3fv(at, 6, &from.draw.light[0].x); }},
      {"u_lightmap", [](GLint at, From from) { put(at, from.draw.lightmap); }},
      {"u_lightmap_scale_offset", [](GLint at, From from) { put(at, from.draw.lightmap_scale_offset); }},
      {"u_lamp_count", [](GLint at, From from) { glUniform1i(at, from.view.lamps.count); }},
      {"u_lamp_places[0]", [](GLint at, From from) { put(at, from.view.lamps.places); }},
      {"u_lamp_colors[0]", [](GLint at, From from) { put(at, from.view.lamps.colors); }},
      {"u_lamp_cones[0]", [](GLint at, From from) { put(at, from.view.lamps.cones); }},
      {"u_depth_range", [](GLint at, From from) { put(at, from.view.depth_range); }},
      {"_MainTex",
       [](GLint at, From from) {
         // A null source is drawn as white, so only a real one can be told how it is read.
         put(at, from.draw.source);
         if (from.draw.source) from.draw.source->read_exactly(from.draw.exact_source);
       }},
      {"_MainTex_TexelSize", [](GLint at, From from) { put(at, texel_size(from.draw.source)); }},
      {"_CameraDepthTexture", put_depth},
  };
  return feeds;
}

void put_property(GLint at, GLenum type, Property property, const Material& material) {
  // Properties come as four components and are cut to the uniform's type: a float takes x, a vec2
  // takes x and y.
  const Vec4 value = material.vector(property);
  switch (type) {
    case GL_SAMPLER_2D: return put(at, material.texture(property).get());
    case GL_FLOAT: return glUniform1f(at, value.x);
    case GL_FLOAT_VEC2: return put(at, Vec2{value});
    case GL_FLOAT_VEC3: return put(at, Vec3{value});
    default: return put(at, value);
  }
}

/// The first line that says what is wrong: the rest repeats it for the other stage, or follows from it.
std::string_view first_complaint(std::string_view complaints) {
  while (complaints.starts_with('\n')) complaints.remove_prefix(1);
  // With no line break left, `find` returns npos and the whole text is kept.
  return complaints.substr(0, complaints.find('\n'));
}

/// Returns the compiler's complaint, if it has one.
std::string attach_stage(GLuint program, GLenum kind, const std::string& source) {
  // GLSL ES wants `#version` on the very first line, so the caller's defines can only follow this
  // header. The stage's macro lets one source hold both stages.
  const std::string text = fmt::format(
      "#version 300 es\nprecision highp float;\nprecision highp int;\n"
      "precision highp sampler2D;\n#define {}\n{}",
      kind == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", source);
  const char* characters = text.c_str();
  const GLuint stage = glCreateShader(kind);
  glShaderSource(stage, 1, &characters, nullptr);
  glCompileShader(stage);
  std::array<char, 512> complaint{};
  // The compile status is not asked for here: a stage that failed makes the link fail, and the
  // constructor then reports this log. The zeroed buffer makes an empty log an empty string.
  glGetShaderInfoLog(stage, complaint.size(), nullptr, complaint.data());
  glAttachShader(program, stage);
  // GL only marks an attached shader for deletion, so it lives on until the program lets go of it.
  glDeleteShader(stage);
  return complaint.data();
}

}  // namespace

Program::Program(const Shader& shader, const std::string& defines) : program_{GpuObject::Kind::program} {
  const std::string source = defines + shader.source();
  // The vertex stage's log goes first, so its error is the one reported when both stages fail.
  std::string complaints = attach_stage(program_.name(), GL_VERTEX_SHADER, source);
  complaints += attach_stage(program_.name(), GL_FRAGMENT_SHADER, source);
  glLinkProgram(program_.name());
  GLint linked = GL_FALSE;
  glGetProgramiv(program_.name(), GL_LINK_STATUS, &linked);
  // Logs are used only on failure; warnings from a program that links are dropped.
  if (linked == GL_FALSE) {
    std::array<char, 512> complaint{};
    glGetProgramInfoLog(program_.name(), complaint.size(), nullptr, complaint.data());
    complaints += complaint.data();
    throw FatalError{fmt::format("the shader {} does not compile: {}", shader.name(), first_complaint(complaints))};
  }
  find_uniforms();
}

void Program::find_uniforms() {
  // `glUniform1i` below writes to the current program, so this one must be current before the
  // loop.
  glUseProgram(program_.name());
  GLint count = 0;
  glGetProgramiv(program_.name(), GL_ACTIVE_UNIFORMS, &count);
  GLint next_unit = 0;
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 64> name{};
    GLint elements = 0;
    GLenum type = 0;
    glGetActiveUniform(program_.name(), i, name.size(), nullptr, &elements, &type, name.data());
    GLint at = glGetUniformLocation(program_.name(), name.data());
    if (type == GL_SAMPLER_2D) {
      glUniform1i(at, next_unit);
      // From here on `at` is a unit: the first sampler gets 0, the second 1. The program remembers
      // this, so later draws need only bind textures.
      at = next_unit++;
    }
    if (const auto found = engine_feeds().find(name.data()); found != engine_feeds().end()) {
      feeds_.emplace_back([at, feed = found->second](const Sources& from) { feed(at, from); });
    } else {
      feeds_.emplace_back([at, type, property = Property{name.data()}](const Sources& from) {
        put_property(at, type, property, from.material);
      });
    }
  }
}

void Program::use(const Sources& sources) const {
  // The feeds write to whichever program is current, so this must precede them.
  glUseProgram(program_.name());
  for (const auto& feed : feeds_) feed(sources);
}

}  // namespace encerrado::detail
