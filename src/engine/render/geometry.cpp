/*
 * Packs mesh vertices into the compact layout that shaders read, and keeps them with their indices
 * in buffers on the device. The first upload makes the vertex array and both buffers and records
 * the layout; later ones reuse them. Vertices go up whole, or as reserved room filled in runs.
 * Drawing and reading back make nothing, so they need an upload first in the present context.
 */
#include "engine/render/geometry.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/core/error.h"

namespace encerrado::detail {
namespace {

// OpenGL takes an offset into the bound buffer through a pointer parameter.
const void* as_pointer(std::size_t buffer_offset) {
  return reinterpret_cast<const void*>(buffer_offset);  // NOLINT(performance-no-int-to-ptr)
}

// Locations count up from 0 to 5 in the order of the calls, so reordering them changes which
// shader input gets which field. Each attribute is tied to the array buffer bound at that moment.
void describe_vertex() {
  GLuint location = 0;
  const auto attribute = [&location](GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Integers are read back as fractions of their largest value, so a `light` byte of 128 arrives
    // as about 0.502; floats pass as they are.
    const bool whole = type != GL_FLOAT && type != GL_HALF_FLOAT;
    glVertexAttribPointer(location++, count, type, whole ? GL_TRUE : GL_FALSE, sizeof(GpuVertex), as_pointer(offset));
  };
  attribute(3, GL_FLOAT, offsetof(GpuVertex, position));
  attribute(3, GL_SHORT, offsetof(GpuVertex, normal));
  attribute(2, GL_FLOAT, offsetof(GpuVertex, uv));
  attribute(2, GL_UNSIGNED_SHORT, offsetof(GpuVertex, lightmap_uv));
  attribute(4, GL_HALF_FLOAT, offsetof(GpuVertex, color));
  attribute(4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, light));
}

// A mesh may lack a channel, or have one shorter than its positions.
template <class T>
T entry_or(const std::vector<T>& channel, std::size_t index, T absent) {
  return index < channel.size() ? channel[index] : absent;
}

/// `value` in [0, 1] (or [-1, 1] for a signed type) as the nearest step of `Whole`, as the device reads it back.
template <class Whole>
Whole normalized(float value) {
  constexpr auto top = static_cast<float>(std::numeric_limits<Whole>::max());
  // The signed range is symmetrical: -1 becomes -32767 in 16 bits, and -32768 never comes out.
  constexpr float bottom = std::is_signed_v<Whole> ? -1.0F : 0.0F;
  const float steps = std::clamp(value, bottom, 1.0F) * top;
  // Halves away from zero, as `std::lround` would, without a call for each of a posed mesh's vertices. The remainder
  // of so small a number is exact.
  const auto toward_zero = static_cast<std::int32_t>(steps);
  const float rest = steps - static_cast<float>(toward_zero);
  // For 16 bits unsigned, 0.5 gives 32767.5 steps, a rest of 0.5, and so 32768. For 16 bits
  // signed, -0.5 gives -16383.5 and so -16384.
  return static_cast<Whole>(toward_zero + static_cast<std::int32_t>(rest >= 0.5F) -
                            static_cast<std::int32_t>(rest <= -0.5F));
}

}  // namespace

// `index` must lie within the positions; other channels fall back to a default, which for a normal
// is straight up. `light` is not filled from the mesh and keeps its default.
GpuVertex GpuVertex::of(const Mesh& mesh, std::size_t index) {
  mesh.whole();  // what a static batch holds for it
  GpuVertex vertex{.position = mesh.positions[index], .uv = entry_or(mesh.uv, index, Vec2{0})};
  vertex.set_normal(entry_or(mesh.normals, index, axis::up));
  vertex.set_lightmap_uv(entry_or(mesh.lightmap_uv, index, Vec2{0}));
  vertex.color = entry_or(mesh.colors, index, VertexColor{}).halves;
  return vertex;
}

void GpuVertex::set_normal(Vec3 to) {
  // Only the direction is read (every shader normalizes it), so a longer vector is shortened, not clamped.
  const float length = glm::length(to);
  // (0, 3, 4) has length 5 and is stored as 0, 19660, 26214. A zero vector is not divided, and
  // stays zero.
  if (length > 1) to /= length;
  for (int i = 0; i < 3; ++i) normal.at(static_cast<std::size_t>(i)) = normalized<std::int16_t>(to[i]);
}

Vec3 GpuVertex::unpacked_normal() const {
  // Gives back the stored direction to within rounding, so its length may be slightly off 1.
  return Vec3{normal[0], normal[1], normal[2]} / static_cast<float>(std::numeric_limits<std::int16_t>::max());
}

void GpuVertex::set_lightmap_uv(Vec2 to) {
  // Coordinates outside 0 to 1 are clamped to the edge, not wrapped.
  lightmap_uv = {normalized<std::uint16_t>(to.x), normalized<std::uint16_t>(to.y)};
}

void Geometry::bind() {
  // This brings back the index buffer too, whose binding belongs to the vertex array, but not
  // GL_ARRAY_BUFFER, which writers of vertices therefore bind themselves. After a change of
  // context the array reads as unmade, and all three names are made anew, with empty buffers.
  if (array_) return glBindVertexArray(array_.name());
  array_ = GpuObject{GpuObject::Kind::vertex_array};
  vertices_ = GpuObject{GpuObject::Kind::buffer};
  indices_ = GpuObject{GpuObject::Kind::buffer};
  // The array must be bound first, to record the index buffer and the layout, and the vertex
  // buffer before the layout is described.
  glBindVertexArray(array_.name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
  describe_vertex();
}

void Geometry::set_vertices(std::span<const GpuVertex> vertices) {
  reserve_vertices(vertices.size());
  write_vertices(0, vertices);
}

void Geometry::reserve_vertices(std::size_t count) {
  bind();
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
  // Replaces the storage, so what was there is lost and the new contents are undefined until
  // written.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(GpuVertex)), nullptr, GL_DYNAMIC_DRAW);
}

void Geometry::write_vertices(std::size_t first, std::span<const GpuVertex> vertices) {
  bind();
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
  // `first` counts vertices, not bytes: a run starting at vertex 10 is written from byte 440. The
  // run must fit in the room reserved, since this call cannot enlarge the buffer.
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(GpuVertex)),
                  static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
}

void Geometry::set_indices(std::span<const std::uint32_t> indices) {
  bind();
  // Goes to this geometry's own index buffer because `bind` has just made its vertex array
  // current.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
}

std::vector<GpuVertex> Geometry::vertices(std::size_t first, std::size_t count) const {
  std::vector<GpuVertex> read(count);
  // Mapping a range of no bytes is an error in OpenGL.
  if (count == 0) return read;
  const std::span<std::byte> into = std::as_writable_bytes(std::span{read});
  // On a binding of its own, so that those that draws rely on stay as they are.
  glBindBuffer(GL_COPY_READ_BUFFER, vertices_.name());
  const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, static_cast<GLintptr>(first * sizeof(GpuVertex)),
                                        static_cast<GLsizeiptr>(into.size()), GL_MAP_READ_BIT);
  if (mapped) {
    std::memcpy(into.data(), mapped, into.size());
    glUnmapBuffer(GL_COPY_READ_BUFFER);
  }
  // Unbound before the throw, so that a failure leaves no binding behind either.
  glBindBuffer(GL_COPY_READ_BUFFER, 0);
  if (!mapped) throw FatalError{"the device could not give back a vertex buffer"};
  return read;
}

void Geometry::draw(std::size_t first_index, std::size_t index_count) const {
  // Binds without making anything, so the geometry must have been uploaded.
  glBindVertexArray(array_.name());
  // The start is given in bytes: first index 6 lies at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                 as_pointer(first_index * sizeof(std::uint32_t)));
}

}  // namespace encerrado::detail
