#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/event.h"
#include "engine/core/system.h"

namespace encerrado {

namespace files {

bool exists(const std::string& path);
/// Nothing if the file is missing or cannot be read.
std::optional<std::string> read(const std::string& path);

/// The steps of a safe write, in their order.
enum class WriteStep { make_folder, create, write, sync, rename, sync_folder };

/// Writes a temporary file beside `path`, syncs it and renames it over `path`, so that a kill or a full disk leaves
/// the old content or the new and never half of one. Makes the folder if need be. Returns what went wrong, if
/// anything did; the old file and its content are then as they were, and no temporary file is left.
std::error_code try_writing(const std::string& path, std::string_view bytes);
/// The same, with a failure logged as an error; true if it was written.
bool write_safely(const std::string& path, std::string_view bytes);

/// Called before each step of every safe write, so that a test can make a step fail, by throwing
/// `std::system_error`, or end the process there.
inline std::function<void(WriteStep)> before_write_step;

/// Moves a damaged file out of the way under a name that is not taken, and logs a warning that says why.
void set_aside(const std::string& path, std::string_view damage);

/// A new empty folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }

private:
  std::string path_;
};

}  // namespace files

/// A save of the data folder that did not reach the disk.
struct SaveFailure {
  std::string path;
  std::error_code cause;

  /// The disk, or the player's share of it, has no room.
  bool disk_full() const;
  /// The folder is read-only, or not a folder that may be written.
  bool not_writable() const;
};

/// Where the game keeps what it saves: `the<DataFolder>().file("preferences.toml")`, written by `save`.
class DataFolder : public System {
public:
  /// A temporary folder, so that nothing touches the player's own data unless it asks to.
  DataFolder() : temporary_{std::in_place}, path_{temporary_->path()} {}
  /// Clears what a save that was killed half-way left beside its file.
  explicit DataFolder(std::string path);

  /// `$XDG_DATA_HOME/encerrado`.
  static std::string players_own();

  const std::string& path() const { return path_; }
  std::string file(std::string_view name) const { return path_ + "/" + std::string{name}; }

  /// Writes the file `name` safely, and returns whether it was written. A failure is logged, once for as long as the
  /// same cause keeps the same file from being saved, and raised in `save_failed` each time, so that the player can be
  /// told.
  bool save(std::string_view name, std::string_view bytes);
  Event<const SaveFailure&> save_failed;

private:
  std::map<std::string, std::error_code, std::less<>> failing_;
  std::optional<files::TemporaryFolder> temporary_;
  std::string path_;
};

/// The game's folder below an XDG base folder, which is `$HOME/<fallback>` where `variable` is not set.
std::string user_folder(const char* variable, std::string_view fallback);

}  // namespace encerrado
