/*
 * Compares the recipes of all chapters with the manifest of the last run, bakes those that are
 * stale and then writes the manifest anew. A recipe's failure is logged and makes the result
 * false, but the others still run. Raw files are baked in parallel and finished before the
 * composed course begins. `finish` must come after both courses, because it deletes every manifest
 * entry that neither of them asked for.
 */
#include "art/bake/oven.h"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "art/bake/cookbook.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/platform/files.h"

namespace encerrado::art {
namespace {

namespace fs = std::filesystem;

using Manifest = Cookbook::Baked;

constexpr std::string_view manifest_name = ".baked";

/// Gathers a source file, the `art/` headers that it includes and their own source files, by their paths in `src/`.
void gather_sources(const fs::path& src, const std::string& name, std::map<std::string, std::string>& sources) {
  // Also ends the recursion when headers include each other, which is why the text is stored
  // before its includes are followed.
  if (sources.contains(name)) return;
  const std::optional<std::string> text = files::read(src / name);
  // Many headers have no source file of their own; such a name is simply left out.
  if (!text) return;
  sources[name] = *text;
  gather_sources(src, fs::path{name}.replace_extension(".cpp"), sources);
  constexpr std::string_view directive = "#include \"art/";
  for (std::size_t at = text->find(directive); at != std::string::npos; at = text->find(directive, at + 1)) {
    const std::size_t begin = text->find('"', at) + 1;
    gather_sources(src, text->substr(begin, text->find('"', begin) - begin), sources);
  }
}

Fingerprint fingerprint_of(const Chapter& chapter, const fs::path& project) {
  const std::string_view file = chapter.source.file_name();
  std::map<std::string, std::string> sources;
  // By its path below src/, wherever under art/ the chapter lies.
  gather_sources(project / "src", std::string{file.substr(file.rfind("src/art/") + 4)}, sources);
  Fingerprint fingerprint;
  // The map is sorted by path, so the order in which includes were found does not affect the
  // result.
  for (const auto& [name, text] : sources) fingerprint.add(text);
  return fingerprint;
}

Manifest read_manifest() {
  Manifest manifest;
  std::istringstream lines{files::read(assets::path(manifest_name)).value_or("")};
  std::uint64_t fingerprint = 0;
  // The number comes first and the rest of the line is the name, so names may contain spaces. A
  // missing manifest reads as empty, which makes every recipe stale.
  for (std::string asset; lines >> fingerprint >> std::ws && std::getline(lines, asset);) manifest[asset] = fingerprint;
  return manifest;
}

/// Makes a file under another name first, so that an interrupted bake leaves no half of one.
void produce(const fs::path& target, const Recipe::Bake& bake) {
  fs::create_directories(target.parent_path());
  // In the target's own folder, so that the rename stays within one file system; the process id
  // keeps two bakes at once apart.
  const fs::path unfinished = target.parent_path() / fmt::format(".{}.{}", getpid(), target.filename().string());
  fs::remove(unfinished);
  try {
    bake(unfinished);
  } catch (...) {
    fs::remove(unfinished);
    throw;
  }
  fs::rename(unfinished, target);
}

// Goes through `produce`, so neither the cache nor the assets folder ever shows a partial copy
// under its final name.
void copy_whole(const fs::path& from, const fs::path& to) {
  produce(to, [&](const std::string& path) { fs::copy_file(from, path); });
}

class Oven {
public:
  explicit Oven(OvenSettings settings) : settings_{std::move(settings)}, manifest_{read_manifest()} {}

  void serve(Course course) {
    const std::vector<Recipe> due = stale_recipes(course);
    if (!due.empty()) fmt::print("Baking {} {}\n", due.size(), course == Course::raw ? "files" : "videos and lights");
    std::fflush(stdout);
    if (course == Course::raw) {
      in_parallel(due.size(), [&](std::size_t i) { bake(due[i]); });
    } else {
      for (const Recipe& recipe : due) bake(recipe);
    }
  }

  bool finish() {
    std::string lines;
    for (const auto& [asset, fingerprint] : manifest_) {
      if (wanted_.contains(asset)) {
        lines += fmt::format("{} {}\n", fingerprint, asset);
      } else {
        // The manifest is the only list consulted here, so files that were never in it are left
        // alone.
        fs::remove(assets::path(asset));
      }
    }
    // The write is the left operand, so the manifest is saved even after a failure and the
    // successful recipes are not baked again.
    return files::write_safely(assets::path(manifest_name), lines) && succeeded_;
  }

private:
  std::vector<Recipe> stale_recipes(Course course) {
    std::vector<Recipe> stale;
    for (const Chapter* chapter : Chapter::all()) {
      if (chapter->course != course) continue;
      Cookbook book{settings_.project_folder, fingerprint_of(*chapter, settings_.project_folder), manifest_};
      chapter->write(book);
      for (const Recipe& recipe : book.recipes()) {
        // Runs for fresh recipes too, since `finish` keeps only what is in `wanted_`.
        if (!wanted_.insert(recipe.asset).second) throw std::runtime_error{"two recipes make " + recipe.asset};
        const auto baked = manifest_.find(recipe.asset);
        const bool unchanged = baked != manifest_.end() && baked->second == recipe.fingerprint.value();
        // A matching fingerprint is not enough: a file that was deleted by hand is baked again.
        if (!unchanged || !assets::exists(recipe.asset)) stale.push_back(recipe);
      }
    }
    return stale;
  }

  void bake(const Recipe& recipe) {
    try {
      fetch_or_bake(recipe);
      // Taken only after the slow work, so parallel bakes wait for each other just to record the
      // result. A failed recipe never gets here; its old entry, if any, stays and the next run
      // tries again.
      const std::scoped_lock lock{mutex_};
      manifest_[recipe.asset] = recipe.fingerprint.value();
    } catch (const std::exception& failure) {
      log::error("{}: {}", recipe.asset, failure.what());
      succeeded_ = false;
    }
  }

  void fetch_or_bake(const Recipe& recipe) const {
    const fs::path target = assets::path(recipe.asset);
    if (settings_.cache_folder.empty()) return produce(target, recipe.bake);
    // Named by fingerprint alone, so a recipe with equal ingredients finds the file whatever
    // checkout baked it.
    const fs::path kept = fs::path{settings_.cache_folder} / fmt::format("{:016x}", recipe.fingerprint.value());
    if (fs::exists(kept)) return copy_whole(kept, target);
    produce(target, recipe.bake);
    copy_whole(target, kept);
  }

  OvenSettings settings_;
  Manifest manifest_;
  std::set<std::string> wanted_;
  std::mutex mutex_;
  std::atomic<bool> succeeded_ = true;
};

}  // namespace

bool bake_assets(const OvenSettings& settings) {
  Oven oven{settings};
  oven.serve(Course::raw);
  oven.serve(Course::composed);
  return oven.finish();
}

}  // namespace encerrado::art
