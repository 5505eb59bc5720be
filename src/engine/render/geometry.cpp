#include "engine/render/geometry.h"

#include <GLES3/gl3.h>

namespace encerrado::detail {
namespace {

const void* as_pointer(std::size_t buffer_offset) {
  return reinterpret_cast<const void*>(buffer_offset);  // NOLINT(performance-no-int-to-ptr)
}

void describe_vertex() {
  GLuint location = 0;
  const auto attribute = [&location](GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(GpuVertex), as_pointer(offset));
  };
  attribute(3, GL_FLOAT, offsetof(GpuVertex, position));
  attribute(3, GL_FLOAT, offsetof(GpuVertex, normal));
  attribute(2, GL_FLOAT, offsetof(GpuVertex, uv));
  attribute(2, GL_FLOAT, offsetof(GpuVertex, lightmap_uv));
  attribute(4, GL_FLOAT, offsetof(GpuVertex, color));
  attribute(2, GL_FLOAT, offsetof(GpuVertex, uv4));
  attribute(4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, light));
}

template <class T>
T entry_or(const std::vector<T>& channel, std::size_t index, T absent) {
  return index < channel.size() ? channel[index] : absent;
}

}  // namespace

GpuVertex GpuVertex::of(const Mesh& mesh, std::size_t index) {
  return {.position = mesh.positions[index],
          .normal = entry_or(mesh.normals, index, axis::up),
          .uv = entry_or(mesh.uv, index, Vec2{0}),
          .lightmap_uv = entry_or(mesh.lightmap_uv, index, Vec2{0}),
          .color = entry_or(mesh.colors, index, colors::white).rgba(),
          .uv4 = entry_or(mesh.uv4, index, Vec2{0})};
}

void Geometry::bind() {
  if (array_) return glBindVertexArray(array_.name());
  array_ = GpuObject{GpuObject::Kind::vertex_array};
  vertices_ = GpuObject{GpuObject::Kind::buffer};
  indices_ = GpuObject{GpuObject::Kind::buffer};
  glBindVertexArray(array_.name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
  describe_vertex();
}

void Geometry::set_vertices(std::span<const GpuVertex> vertices) {
  bind();
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_DYNAMIC_DRAW);
}

void Geometry::set_indices(std::span<const std::uint32_t> indices) {
  bind();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
}

void Geometry::draw(std::size_t first_index, std::size_t index_count) const {
  glBindVertexArray(array_.name());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                 as_pointer(first_index * sizeof(std::uint32_t)));
}

}  // namespace encerrado::detail
