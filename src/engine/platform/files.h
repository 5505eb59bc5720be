#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/system.h"

namespace encerrado {

namespace files {

bool exists(const std::string& path);
/// Nothing if the file is missing or cannot be read.
std::optional<std::string> read(const std::string& path);

/// Writes a temporary file, syncs it and renames it over `path`, so that a kill or a full disk leaves the old
/// content or the new and never half of one. Makes the folder if need be. A failure is logged as an error.
bool write_safely(const std::string& path, std::string_view bytes);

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

/// Where the game keeps what it saves: `the<DataFolder>().file("preferences.toml")`.
class DataFolder : public System {
public:
  /// A temporary folder, so that nothing touches the player's own data unless it asks to.
  DataFolder() : temporary_{std::in_place}, path_{temporary_->path()} {}
  explicit DataFolder(std::string path) : path_{std::move(path)} {}

  /// `$XDG_DATA_HOME/encerrado`.
  static std::string players_own();

  const std::string& path() const { return path_; }
  std::string file(std::string_view name) const { return path_ + "/" + std::string{name}; }

private:
  std::optional<files::TemporaryFolder> temporary_;
  std::string path_;
};

/// The game's folder below an XDG base folder, which is `$HOME/<fallback>` where `variable` is not set.
std::string user_folder(const char* variable, std::string_view fallback);

}  // namespace encerrado
