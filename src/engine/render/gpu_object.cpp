/*
 * Makes and deletes names of the graphics context by kind. Each name remembers the context that it
 * was made in, so one that outlives its context is dropped without a call.
 */
#include "engine/render/gpu_object.h"

#include "engine/render/device.h"

namespace encerrado::detail {

GpuObject::GpuObject(Kind kind) : kind_{kind}, context_{current_context} {
  the<Device>();  // whose end marks the end of this name
  switch (kind_) {
    case Kind::texture: glGenTextures(1, &name_); break;
    case Kind::buffer: glGenBuffers(1, &name_); break;
    case Kind::vertex_array: glGenVertexArrays(1, &name_); break;
    case Kind::framebuffer: glGenFramebuffers(1, &name_); break;
    case Kind::renderbuffer: glGenRenderbuffers(1, &name_); break;
    case Kind::program: name_ = glCreateProgram(); break;
  }
}

GpuObject::~GpuObject() {
  // Skips empty and moved-from objects, and names from an earlier context: the same number may
  // since have been given to something else, which deleting it would destroy.
  if (!*this) return;
  switch (kind_) {
    case Kind::texture: glDeleteTextures(1, &name_); break;
    case Kind::buffer: glDeleteBuffers(1, &name_); break;
    case Kind::vertex_array: glDeleteVertexArrays(1, &name_); break;
    case Kind::framebuffer: glDeleteFramebuffers(1, &name_); break;
    case Kind::renderbuffer: glDeleteRenderbuffers(1, &name_); break;
    case Kind::program: glDeleteProgram(name_); break;
  }
}

}  // namespace encerrado::detail
