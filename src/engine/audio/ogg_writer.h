#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace encerrado {

/// An ogg file being written: interleaved samples of every channel, one frame after another. Its open or any write
/// that fails is a `std::runtime_error`; it is whole once this is gone.
class OggWriter {
public:
  /// At a Vorbis `quality` from 0 (smallest) to 1.
  OggWriter(const std::string& path, int rate, int channels, double quality);

  void write(std::span<const std::int16_t> values);
  void write(std::span<const float> values);

private:
  struct Closer {
    void operator()(void* file) const;
  };
  std::unique_ptr<void, Closer> file_;
};

}  // namespace encerrado
