/*
 * Locates the asset folder on the first call that needs it, keeps the answer, and resolves each
 * asset name against it.
 */
#include "engine/core/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/error.h"

namespace encerrado::assets {
namespace {

namespace fs = std::filesystem;

std::string locate_folder() {
  const fs::path program_folder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = program_folder / "assets";
  const fs::path installed = program_folder.parent_path() / "share" / "encerrado";
  // The folder beside the program wins if both exist, and is returned even if neither does, so its
  // absence shows only once an asset is required.
  return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

}  // namespace

const std::string& folder() {
  static const std::string located = locate_folder();
  return located;
}

std::string path(std::string_view name) {
  return fs::path{folder()} / name;
}

bool exists(std::string_view name) {
  std::error_code ignored;
  // Given an error code, a failed lookup counts as missing instead of throwing.
  return fs::is_regular_file(path(name), ignored);
}

std::string require(std::string_view name) {
  if (!exists(name)) throw FatalError{"the asset " + path(name) + " is missing"};
  return path(name);
}

std::string read(std::string_view name) {
  std::ifstream file{require(name), std::ios::binary};
  if (!file) throw FatalError{"the asset " + path(name) + " cannot be read"};
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace encerrado::assets
