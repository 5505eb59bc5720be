#pragma once

#include <utility>

namespace encerrado::detail {

/// Owns one name of the graphics context. Assets outlive a world and its context, and then read as not made yet.
class GpuObject {
public:
  enum class Kind { texture, buffer, vertex_array, framebuffer, renderbuffer, program };

  GpuObject() = default;
  explicit GpuObject(Kind kind);
  /// A copy of an asset is uploaded afresh.
  GpuObject(const GpuObject& /*other*/) {}
  GpuObject(GpuObject&& other) noexcept { swap(other); }
  GpuObject& operator=(GpuObject other) noexcept {
    swap(other);
    return *this;
  }
  ~GpuObject();

  explicit operator bool() const { return name_ != 0 && context_ == current_context; }
  unsigned name() const { return name_; }

  /// Every name made so far has gone with its context.
  static void forget_all() { ++current_context; }

private:
  void swap(GpuObject& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(name_, other.name_);
    std::swap(context_, other.context_);
  }

  static inline int current_context = 0;
  Kind kind_ = Kind::texture;
  unsigned name_ = 0;
  int context_ = 0;
};

}  // namespace encerrado::detail
