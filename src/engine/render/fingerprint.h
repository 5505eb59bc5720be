#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace encerrado::detail {

/// Sums up what is added to it in 64 bits. Real numbers count to a ten-thousandth, so that rounding errors do not.
class Fingerprint {
public:
  void add(std::uint64_t whole) {
    value_ = (value_ ^ whole) * 0x9E3779B97F4A7C15U;
    value_ ^= value_ >> 29U;
  }
  void add(float real) { add(static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(real * 1e4F + 0.37F)))); }
  template <int size>
  void add(const glm::vec<size, float>& vector) {
    for (int i = 0; i < size; ++i) add(vector[i]);
  }
  void add(const Mat4& matrix) {
    for (int i = 0; i < 4; ++i) add(matrix[i]);
  }

  std::uint64_t value() const { return value_; }

private:
  std::uint64_t value_ = 1;
};

}  // namespace encerrado::detail
