/*
 * Draws a range of triangles with a material: finds or compiles the shader variant that the
 * material and inputs call for, feeds it its inputs, sets the context's state and issues the call.
 * Variants are kept as long as the device, so a combination is compiled when it first comes up.
 * The draw counters only grow here; resetting them is up to the caller.
 */
#include "engine/render/device.h"

#include "engine/core/error.h"
#include "engine/platform/window.h"

namespace encerrado::detail {
namespace {

void set_capability(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

void apply_state(const Material& material, const DrawInputs& inputs) {
  const bool solid = material.solid();
  set_capability(GL_DEPTH_TEST, !inputs.flat);
  set_capability(GL_CULL_FACE, !inputs.flat && !material.two_sided);
  set_capability(GL_BLEND, !solid);
  // What is not solid is still tested against depth but leaves none, so it does not hide what is
  // drawn behind it later.
  glDepthMask(solid ? GL_TRUE : GL_FALSE);
  // A mirroring transform reverses the winding on screen, so the front is reversed with it;
  // otherwise culling would drop the faces that should show.
  glFrontFace(mirrors(inputs.to_world) ? GL_CCW : GL_CW);
  if (solid) return;
  // Additive light leaves the picture beneath at full strength. Opacity builds up as a + d * (1 -
  // a) either way: a half over a half gives 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, material.blend == Blend::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

Device::Device() {
  if (!installed<Window>()) throw std::logic_error{"nothing can be drawn without a window"};
  glDepthFunc(GL_LEQUAL);  // so that a coat covers what it lies on
  glDisable(GL_DITHER);
}

Device::~Device() {
  // This runs before the members are destroyed, so graphics names that they or longer-lived assets
  // hold already read as gone, and are not deleted one by one.
  GpuObject::forget_all();
}

Device::Tests Device::tests_of(const Shader& shader) {
  // The source is searched once per shader and the answer kept. Any mention of the word counts,
  // even within a longer one; a needless match costs only an extra variant.
  const auto [entry, is_new] = tests_.try_emplace(&shader);
  if (is_new) {
    const std::string source = shader.source();
    entry->second = {.lightmap = source.find("LIGHTMAP") != std::string::npos,
                     .lamps = source.find("LAMPS") != std::string::npos};
  }
  return entry->second;
}

const Program& Device::program_for(const Material& material, const DrawInputs& inputs) {
  // A shader that never tests a switch would be compiled twice over to the same program.
  const Tests tests = tests_of(*material.shader);
  const Switches switches{material.shader.get(), inputs.pass, material.blend,
                          inputs.lightmap != nullptr && tests.lightmap, inputs.lamplit && tests.lamps};
  // Keywords are compared as well as switches, since each of them becomes a define.
  for (const Variant& variant : variants_) {
    if (variant.switches == switches && variant.keywords == material.keywords()) return variant.program;
  }
  std::string defines = fmt::format("#define PASS {}\n", switches.pass);
  const auto define = [&defines](std::string_view name, bool on) {
    if (on) defines += fmt::format("#define {}\n", name);
  };
  define("CUTOUT", switches.blend == Blend::cutout);
  define("TRANSLUCENT", switches.blend != Blend::opaque);
  define("ADDITIVE", switches.blend == Blend::additive);
  define("LIGHTMAP", switches.lightmap);
  define("LAMPS", switches.lamplit);
  for (const std::string& keyword : material.keywords()) define(keyword, true);
  // The reference points into a vector that may move when the next variant is added, so it is to
  // be used at once, as `draw` does, and not kept.
  return variants_.emplace_back(switches, material.keywords(), Program{*material.shader, defines}).program;
}

void Device::draw(const Geometry& geometry, IndexRange range, const Material& material, const DrawInputs& inputs) {
  if (!material.shader || range.count == 0) return;
  program_for(material, inputs).use({material, view, inputs});
  apply_state(material, inputs);
  geometry.draw(range.first, range.count);
  ++draw_calls;
  triangles += static_cast<int>(range.count / 3);
}

void Device::draw(const Mesh& mesh, const Material& material, const DrawInputs& inputs) {
  MeshCache& cache = MeshCache::of(mesh);
  // The index is one past the last sub-mesh, not that of a single part.
  draw(cache.geometry(), cache.range(mesh.sub_meshes.size()), material, inputs);
}

}  // namespace encerrado::detail
