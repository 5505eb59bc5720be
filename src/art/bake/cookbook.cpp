/*
 * Collects recipes for the baked files, each with a fingerprint of what it is made from, so that a
 * changed input shows as a changed number. Chapters list themselves as they are constructed, and
 * their `write` functions fill a Cookbook through its add and copy calls. Nothing is baked here: a
 * recipe only keeps the function that will do it.
 */
#include "art/bake/cookbook.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/files.h"

namespace encerrado::art {

namespace fs = std::filesystem;

Fingerprint& Fingerprint::add(std::string_view bytes) {
  // FNV-1a.
  for (const char byte : bytes) value_ = (value_ ^ static_cast<unsigned char>(byte)) * 0x100000001B3U;
  return *this;
}

void Cookbook::add(std::string asset, Recipe::Bake bake) {
  add(std::move(asset), {}, std::move(bake));
}

void Cookbook::add(std::string asset, Fingerprint ingredients, Recipe::Bake bake) {
  // `ingredients` is a copy, so the caller's digest stays as it was. The asset's name is hashed
  // before the next line moves it away.
  const Fingerprint whole = ingredients.add(asset).add(&source_, sizeof source_);
  recipes_.push_back({std::move(asset), std::move(bake), whole});
}

Fingerprint Cookbook::baked_in(std::initializer_list<std::string_view> folders) const {
  Fingerprint made;
  // The map is sorted by asset, so the digest does not depend on the order of baking. Folders are
  // matched as plain prefixes: "sounds" without its slash would also take in "sounds_old/".
  for (const auto& [asset, fingerprint] : *baked_) {
    if (std::ranges::any_of(folders, [&asset](std::string_view folder) { return asset.starts_with(folder); }))
      made.add(asset).add(&fingerprint, sizeof fingerprint);
  }
  return made;
}

Fingerprint Cookbook::sources(std::initializer_list<std::string_view> files) const {
  Fingerprint made;
  for (const std::string_view file : files) {
    for (const fs::path& each : {fs::path{file}, fs::path{file}.replace_extension(".h")}) {
      const std::optional<std::string> text = files::read(fs::path{project_} / each);
      if (!text) throw std::runtime_error{(fs::path{project_} / each).string() + " cannot be read"};
      made.add(each.string()).add(*text);
    }
  }
  return made;
}

void Cookbook::copy(std::string asset, const std::string& file) {
  const std::string source = fs::path{project_} / file;
  const std::optional<std::string> bytes = files::read(source);
  if (!bytes) throw std::runtime_error{source + " cannot be read"};
  // The bytes are read now for the fingerprint, but the file is copied only when the recipe is
  // baked, so the function keeps its own `source`.
  add(std::move(asset), Fingerprint{}.add(*bytes), [source](const std::string& path) { fs::copy_file(source, path); });
}

void Cookbook::copy_folder(std::string_view asset_folder, std::string_view folder) {
  const fs::path root = fs::path{project_} / folder;
  if (!fs::is_directory(root)) return;
  for (const auto& entry : fs::recursive_directory_iterator{root}) {
    if (entry.is_regular_file()) copy(asset_folder / entry.path().lexically_relative(root), entry.path());
  }
}

Chapter::Chapter(void (*write)(Cookbook&), Course course, std::source_location source)
    : write{write}, course{course}, source{source} {
  all().push_back(this);
}

std::vector<const Chapter*>& Chapter::all() {
  // Made on first use, so it exists for whichever source file's chapter is constructed first.
  static std::vector<const Chapter*> chapters;
  return chapters;
}

}  // namespace encerrado::art
