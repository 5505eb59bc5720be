/*
 * Encodes 16-bit or float samples as Ogg Vorbis through libsndfile. The constructor opens the file
 * and sets the quality, both kinds of write share one loop over blocks, and letting go of the
 * handle closes the file.
 */
#include "engine/audio/ogg_writer.h"

#include <sndfile.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace encerrado {
namespace {

/// In blocks of this many values: the encoder puts what it is given on the stack.
constexpr std::size_t block = 8192;

SNDFILE* as_file(void* file) {
  return static_cast<SNDFILE*>(file);
}

// Counts values, not frames: 20000 go out as 8192, 8192 and 3616. The library wants whole frames
// in each call, which a full block gives for one or two channels. A short count is a failure.
template <typename Value, typename Write>
void write_in_blocks(void* file, std::span<const Value> values, Write write) {
  for (std::size_t start = 0; start < values.size(); start += block) {
    const auto count = static_cast<sf_count_t>(std::min(block, values.size() - start));
    if (write(as_file(file), values.data() + start, count) != count)
      throw std::runtime_error{sf_strerror(as_file(file))};
  }
}

}  // namespace

// Closing writes out what the encoder still holds. After a failed opening the pointer is null and
// this is not called.
void OggWriter::Closer::operator()(void* file) const {
  sf_close(as_file(file));
}

OggWriter::OggWriter(const std::string& path, int rate, int channels, double quality) {
  SF_INFO format{.samplerate = rate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  {
    static std::mutex opening;  // the library keeps the outcome of an opening in globals
    const std::scoped_lock lock{opening};
    file_.reset(sf_open(path.c_str(), SFM_WRITE, &format));
    if (!file_) throw std::runtime_error{sf_strerror(nullptr)};
  }
  // The quality has to be set before the first samples are written.
  sf_command(as_file(file_.get()), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
}

void OggWriter::write(std::span<const std::int16_t> values) {
  write_in_blocks(file_.get(), values, sf_write_short);
}

void OggWriter::write(std::span<const float> values) {
  write_in_blocks(file_.get(), values, sf_write_float);
}

}  // namespace encerrado
