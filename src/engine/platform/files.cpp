#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace encerrado {
namespace {

namespace fs = std::filesystem;

/// An open file. Every failure throws `std::system_error`.
class Descriptor {
public:
  Descriptor(const fs::path& path, int flags) : number_{checked(::open(path.c_str(), flags | O_CLOEXEC, 0666))} {}
  ~Descriptor() { ::close(number_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  std::string read_all() const {
    std::string bytes;
    std::array<char, 16384> block{};
    while (const auto size = checked(::read(number_, block.data(), block.size()))) {
      bytes.append(block.data(), static_cast<std::size_t>(size));
    }
    return bytes;
  }

  void write_all(std::string_view bytes) const {
    while (!bytes.empty()) {
      bytes.remove_prefix(static_cast<std::size_t>(checked(::write(number_, bytes.data(), bytes.size()))));
    }
  }

  void sync() const { checked(::fsync(number_)); }

private:
  template <class Result>
  static Result checked(Result result) {
    if (result < 0) throw std::system_error{errno, std::generic_category()};
    return result;
  }

  int number_;
};

}  // namespace

bool files::exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<std::string> files::read(const std::string& path) {
  try {
    return Descriptor{path, O_RDONLY}.read_all();
  } catch (const std::system_error&) {
    return {};
  }
}

bool files::write_safely(const std::string& path, std::string_view bytes) {
  const std::string unfinished = path + ".tmp";
  try {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    const Descriptor file{unfinished, O_WRONLY | O_CREAT | O_TRUNC};
    file.write_all(bytes);
    file.sync();
    fs::rename(unfinished, path);
    Descriptor{folder, O_RDONLY | O_DIRECTORY}.sync();
    return true;
  } catch (const std::system_error& failure) {
    log::error("could not save {}: {}", path, failure.code().message());
    ::unlink(unfinished.c_str());
    return false;
  }
}

void files::set_aside(const std::string& path, std::string_view damage) {
  std::string aside = path + ".damaged";
  for (int number = 2; exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
  std::error_code failure;
  fs::rename(path, aside, failure);
  if (failure) {
    log::error("{} is damaged ({}) and could not be set aside: {}", path, damage, failure.message());
  } else {
    log::warning("{} is damaged ({}); it is now {}", path, damage, aside);
  }
}

files::TemporaryFolder::TemporaryFolder() : path_{fs::temp_directory_path() / "encerrado-XXXXXX"} {
  if (!::mkdtemp(path_.data())) throw FatalError{"could not make the temporary folder " + path_};
}

files::TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string DataFolder::players_own() {
  return user_folder("XDG_DATA_HOME", ".local/share");
}

std::string user_folder(const char* variable, std::string_view fallback) {
  if (const char* base = std::getenv(variable); base && *base == '/') return fs::path{base} / "encerrado";
  const char* home = std::getenv("HOME");
  return fs::path{home ? home : "."} / fallback / "encerrado";
}

}  // namespace encerrado
