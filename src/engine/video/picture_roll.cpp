/*
 * Collects JPEG pictures in memory and writes them as one indexed file, then reads such a file
 * back one picture at a time. The writer holds the encoded pictures until `close()` lays out
 * header, offset table and data in a single string. The reader checks header and table once, in
 * its constructor, so that `picture()` can seek straight to a picture by two neighbouring offsets.
 * Both sides share the magic, the side limit and the byte order of `put` and `get`, so a change to
 * one has to be made in the other.
 */
#include "engine/video/picture_roll.h"

#include <fmt/core.h>
#include <stb_image_write.h>

#include <array>
#include <filesystem>
#include <stdexcept>

#include "engine/audio/ogg_writer.h"
#include "engine/platform/files.h"

namespace encerrado {
namespace {

constexpr std::string_view magic = "PICROLL1";
constexpr int largest_side = 4096;
constexpr std::uint32_t most_pictures = 1 << 20;
/// Well above the game's own sounds: a clip's sound goes on for as long as it is watched.
constexpr double vorbis_quality = 0.6;

void put(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The inverse of `put`: 320 is stored as 64, 1, 0, 0 and comes back as 64 + 1 * 256. The top byte
// is widened to unsigned before its shift, since 128 or more shifted by 24 would not fit a signed
// int.
std::uint32_t get(std::istream& in) {
  std::array<unsigned char, 4> bytes{};
  if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
    throw std::runtime_error{"its header is cut short"};
  }
  return bytes[0] | (bytes[1] << 8U) | (bytes[2] << 16U) | (static_cast<std::uint32_t>(bytes[3]) << 24U);
}

/// Nearest pixel: the pictures that a camera gives are of the roll's size already.
Bitmap fitted(const Bitmap& picture, PixelSize size) {
  if (picture.size() == size) return picture;
  Bitmap out{size.width, size.height};
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      // Integer division maps each target pixel to a source pixel inside the picture: from 640
      // wide to 320, x = 319 reads column 638.
      out.set(x, y, picture.at(x * picture.width / size.width, y * picture.height / size.height));
    }
  }
  return out;
}

}  // namespace

PictureRollWriter::PictureRollWriter(std::string path, Settings settings)
    : path_{std::move(path)}, settings_{settings} {
  if (settings_.size.width <= 0 || settings_.size.height <= 0 || settings_.size.width > largest_side ||
      settings_.size.height > largest_side || settings_.frames_per_second <= 0) {
    throw std::invalid_argument{fmt::format("a picture roll cannot be {}x{} at {} a second", settings_.size.width,
                                            settings_.size.height, settings_.frames_per_second)};
  }
}

void PictureRollWriter::add(const Bitmap& picture) {
  const Bitmap fit = fitted(picture, settings_.size);
  std::string jpeg;
  // The encoder delivers a JPEG in several pieces through a plain function pointer, so the lambda
  // captures nothing and gets its string through `context`.
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (!stbi_write_jpg_to_func(append, &jpeg, fit.width, fit.height, 4, fit.rgba.data(), settings_.quality)) {
    throw std::runtime_error{fmt::format("cannot encode picture {} of {}", pictures_.size(), path_)};
  }
  pictures_.push_back(std::move(jpeg));
}

// Nothing reaches the disk before this call, and no destructor makes it: a writer dropped without
// `close()` leaves no file.
void PictureRollWriter::close() {
  std::string out{magic};
  put(out, static_cast<std::uint32_t>(settings_.size.width));
  put(out, static_cast<std::uint32_t>(settings_.size.height));
  put(out, static_cast<std::uint32_t>(settings_.frames_per_second));
  put(out, static_cast<std::uint32_t>(pictures_.size()));
  // The table has one entry more than there are pictures, for the end. With three pictures of 100,
  // 120 and 90 bytes the data begins at 24 + 4 * 4 = 40, and the entries are 40, 140, 260 and 350.
  std::size_t offset = out.size() + (pictures_.size() + 1) * 4;
  for (const std::string& picture : pictures_) {
    put(out, static_cast<std::uint32_t>(offset));
    offset += picture.size();
  }
  put(out, static_cast<std::uint32_t>(offset));
  for (const std::string& picture : pictures_) out += picture;
  if (!files::write_safely(path_, out)) throw std::runtime_error{fmt::format("cannot write {}", path_)};
}

void write_ogg(const std::string& path, const Samples& sound) {
  OggWriter{path, sound.rate, sound.channels, vorbis_quality}.write(sound.values);
}

std::string sound_beside(const std::string& path) {
  return std::filesystem::path{path}.replace_extension(".ogg").string();
}

namespace detail {

// A file that is missing or shorter than the magic gives false, not an exception.
bool is_picture_roll(const std::string& path) {
  std::ifstream file{path, std::ios::binary};
  std::string start(magic.size(), '\0');
  return file.read(start.data(), std::ssize(start)) && start == magic;
}

PictureRoll::PictureRoll(const std::string& path) : file_{path, std::ios::binary} {
  if (!file_) throw std::runtime_error{"it cannot be opened"};
  std::string start(magic.size(), '\0');
  if (!file_.read(start.data(), std::ssize(start)) || start != magic) throw std::runtime_error{"it is no picture roll"};
  const std::uint32_t width = get(file_);
  const std::uint32_t height = get(file_);
  const std::uint32_t rate = get(file_);
  const std::uint32_t count = get(file_);
  // Checked before the table is allocated, so a damaged count cannot ask for more than about 4 MB.
  // A rate of zero is refused because durations and picture times are divided by it.
  if (width == 0 || height == 0 || width > largest_side || height > largest_side || rate == 0 || rate > 1000 ||
      count > most_pictures) {
    throw std::runtime_error{"its header is damaged"};
  }
  size_ = {static_cast<int>(width), static_cast<int>(height)};
  rate_ = static_cast<int>(rate);
  offsets_.resize(count + 1);
  for (std::uint32_t& offset : offsets_) offset = get(file_);
  file_.seekg(0, std::ios::end);
  const auto length = static_cast<std::uint64_t>(file_.tellg());
  const std::uint64_t first = magic.size() + 16 + offsets_.size() * 4;
  // With the first offset right after the table, the last at the file's end and none smaller than
  // the one before, `picture()` can subtract neighbours without wrapping and stays within the
  // file. A roll of no pictures passes, with 28 as its only offset and its length.
  if (offsets_.front() != first || offsets_.back() != length || !std::ranges::is_sorted(offsets_)) {
    throw std::runtime_error{"its table of pictures is damaged"};
  }
}

Bitmap PictureRoll::picture(int index) {
  if (index < 0 || index >= count()) throw std::out_of_range{fmt::format("there is no picture {}", index)};
  const auto at = static_cast<std::size_t>(index);
  std::string bytes(offsets_[at + 1] - offsets_[at], '\0');
  // An earlier read that failed leaves the stream in a failed state, in which seeking does
  // nothing; clearing it lets other pictures still be read.
  file_.clear();
  file_.seekg(offsets_[at]);
  if (!file_.read(bytes.data(), std::ssize(bytes)))
    throw std::runtime_error{fmt::format("picture {} is cut short", index)};
  std::optional<Bitmap> picture = Bitmap::decode(bytes);
  if (!picture || picture->size() != size_) throw std::runtime_error{fmt::format("picture {} is damaged", index)};
  return std::move(*picture);
}

}  // namespace detail
}  // namespace encerrado
