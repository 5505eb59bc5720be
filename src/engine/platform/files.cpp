/*
 * Saves go to a sibling file that takes the real one's place only after its bytes have been
 * synced. `try_writing` does this; `write_safely` and `DataFolder::save` add different ways of
 * reporting its failure. Inside, `Descriptor` turns failed system calls into exceptions, which
 * `read` and `try_writing` catch, so their callers see an empty optional or an error code. The
 * `.tmp` ending ties `try_writing` to the `DataFolder` constructor, which clears leftovers by it.
 */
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
  // If opening fails, this throws before the object exists, so the destructor never closes a
  // negative number.
  Descriptor(const fs::path& path, int flags) : number_{checked(::open(path.c_str(), flags | O_CLOEXEC, 0666))} {}
  ~Descriptor() { ::close(number_); }
  // A copy would close the same number twice, and the second close could hit a file opened in
  // between.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  std::string read_all() const {
    std::string bytes;
    std::array<char, 16384> block{};
    // A read of 0 bytes means the end and stops the loop; a short read is simply appended.
    while (const auto size = checked(::read(number_, block.data(), block.size()))) {
      bytes.append(block.data(), static_cast<std::size_t>(size));
    }
    return bytes;
  }

  void write_all(std::string_view bytes) const {
    while (!bytes.empty()) {
      // The system may take fewer bytes than offered, so only the accepted ones are dropped and
      // the rest is offered again.
      bytes.remove_prefix(static_cast<std::size_t>(checked(::write(number_, bytes.data(), bytes.size()))));
    }
  }

  void sync() const { checked(::fsync(number_)); }

private:
  template <class Result>
  static Result checked(Result result) {
    // `errno` has to be read before any other call can change it.
    if (result < 0) throw std::system_error{errno, std::generic_category()};
    return result;
  }

  int number_;
};

}  // namespace

bool files::exists(const std::string& path) {
  std::error_code ignored;
  // With an error code to fill, a path that cannot be examined counts as absent instead of
  // throwing.
  return fs::exists(path, ignored);
}

std::optional<std::string> files::read(const std::string& path) {
  try {
    // An empty file gives an empty string, which is not the same as nothing.
    return Descriptor{path, O_RDONLY}.read_all();
  } catch (const std::system_error&) {
    return {};
  }
}

std::error_code files::try_writing(const std::string& path, std::string_view bytes) {
  // In the same folder, so that the rename stays within one file system and can replace the old
  // file in one step.
  const std::string unfinished = path + ".tmp";
  const auto step = [](WriteStep next) {
    if (before_write_step) before_write_step(next);
  };
  // True only while a temporary file of this call exists: from the opening until the rename has
  // used it up.
  bool created = false;
  try {
    // A bare "a.txt" has an empty parent path; making it absolute first gives a folder that can be
    // created and synced.
    const fs::path folder = fs::absolute(path).parent_path();
    step(WriteStep::make_folder);
    fs::create_directories(folder);
    step(WriteStep::create);
    const Descriptor file{unfinished, O_WRONLY | O_CREAT | O_TRUNC};
    created = true;
    step(WriteStep::write);
    file.write_all(bytes);
    step(WriteStep::sync);
    // Must come before the rename, or a power cut could leave the real name on a file whose bytes
    // never arrived.
    file.sync();
    step(WriteStep::rename);
    fs::rename(unfinished, path);
    created = false;
    // The new content is in place. Syncing the folder makes the rename last through a loss of power; where the file
    // system refuses to sync a folder, the file is saved all the same, and a power cut would leave the old one whole.
    try {
      step(WriteStep::sync_folder);
      Descriptor{folder, O_RDONLY | O_DIRECTORY}.sync();
    } catch (const std::system_error& failure) {
      log::info("{} is saved, but its folder could not be synced: {}", path, failure.code().message());
    }
    return {};
  } catch (const std::system_error& failure) {
    if (created) ::unlink(unfinished.c_str());
    return failure.code();
  }
}

bool files::write_safely(const std::string& path, std::string_view bytes) {
  const std::error_code failure = try_writing(path, bytes);
  if (failure) log::error("could not save {}: {}", path, failure.message());
  return !failure;
}

void files::set_aside(const std::string& path, std::string_view damage) {
  std::string aside = path + ".damaged";
  // Renaming onto a taken name would replace an earlier damaged file, so "a.txt" becomes
  // "a.txt.damaged", then "a.txt.damaged-2", then "-3".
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
  // `mkdtemp` writes the chosen name over the X's in place, so `path_` then holds the real folder.
  if (!::mkdtemp(path_.data())) throw FatalError{"could not make the temporary folder " + path_};
}

files::TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

bool SaveFailure::disk_full() const {
  // `EDQUOT` has no `std::errc` of its own and is compared by number.
  return cause == std::errc::no_space_on_device || cause == std::errc::file_too_large || cause.value() == EDQUOT;
}

bool SaveFailure::not_writable() const {
  return cause == std::errc::read_only_file_system || cause == std::errc::permission_denied ||
         cause == std::errc::operation_not_permitted || cause == std::errc::not_a_directory ||
         cause == std::errc::is_a_directory;
}

DataFolder::DataFolder(std::string path) : path_{std::move(path)} {
  std::error_code failure;
  for (const fs::directory_entry& entry : fs::directory_iterator{path_, failure}) {
    if (entry.path().extension() != ".tmp" || !entry.is_regular_file(failure)) continue;
    fs::remove(entry.path(), failure);
    if (failure) log::info("could not clear {}: {}", entry.path().string(), failure.message());
  }
}

bool DataFolder::save(std::string_view name, std::string_view bytes) {
  const std::string path = file(name);
  const std::error_code cause = files::try_writing(path, bytes);
  if (!cause) {
    // Forgetting the file makes its next failure count as new and be logged again.
    failing_.erase(path);
    return true;
  }
  // An earlier cause is left in place here for the comparison: a full disk twice logs once, and a
  // refused permission after it logs again.
  const auto [earlier, is_new] = failing_.try_emplace(path, cause);
  if (is_new || earlier->second != cause) log::error("could not save {}: {}", path, cause.message());
  earlier->second = cause;
  save_failed({path, cause});
  return false;
}

std::string DataFolder::players_own() {
  return user_folder("XDG_DATA_HOME", ".local/share");
}

std::string user_folder(const char* variable, std::string_view fallback) {
  // A relative or empty value is passed over, as if the variable were not set.
  if (const char* base = std::getenv(variable); base && *base == '/') return fs::path{base} / "encerrado";
  const char* home = std::getenv("HOME");
  return fs::path{home ? home : "."} / fallback / "encerrado";
}

}  // namespace encerrado
