#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace encerrado::art {

/// A digest of everything that a baked file is made from.
class Fingerprint {
public:
  Fingerprint& add(std::string_view bytes);
  Fingerprint& add(const void* bytes, std::size_t size) { return add({static_cast<const char*>(bytes), size}); }
  std::uint64_t value() const { return value_; }

private:
  std::uint64_t value_ = 0xCBF29CE484222325U;
};

/// How to make one file of the assets folder.
struct Recipe {
  /// Writes the file at `path`, whose folder exists and whose extension is the asset's; throws if it cannot.
  using Bake = std::function<void(const std::string& path)>;

  std::string asset;
  Bake bake;
  Fingerprint fingerprint;
};

/// Where a chapter writes its recipes down.
class Cookbook {
public:
  /// What has been baked so far, by asset.
  using Baked = std::map<std::string, std::uint64_t>;

  Cookbook(std::string project_folder, Fingerprint source, const Baked& baked = {})
      : project_{std::move(project_folder)}, source_{source}, baked_{&baked} {}

  /// Baked again when the chapter's source changes, or any source under `art/` that it includes.
  void add(std::string asset, Recipe::Bake bake);
  /// For what depends on more than that source: also baked again when `ingredients` changes.
  void add(std::string asset, Fingerprint ingredients, Recipe::Bake bake);
  /// A file that is used as it is. A relative `file` is in the project's folder.
  void copy(std::string asset, const std::string& file);
  /// Each file of a folder of the project, if there is such a folder.
  void copy_folder(std::string_view asset_folder, std::string_view folder);

  const std::vector<Recipe>& recipes() const { return recipes_; }

  /// The fingerprints of the files of an earlier course under these folders, such as "sounds/": ingredients for what
  /// is made from them.
  Fingerprint baked_in(std::initializer_list<std::string_view> folders) const;
  /// The text of these source files, such as "src/scenes/looks.cpp", with each one's header: an ingredient for what
  /// is made with code outside `art/`, which the chapter's own fingerprint does not follow.
  Fingerprint sources(std::initializer_list<std::string_view> files) const;

private:
  std::string project_;
  Fingerprint source_;
  const Baked* baked_;
  std::vector<Recipe> recipes_;
};

/// Courses are written down and baked one after the other, so a later one may read the files of an earlier.
enum class Course {
  raw,       ///< pictures and sounds; baked side by side on all cores
  composed,  ///< videos and light; baked in turn on the main thread, and free to make a `World`
};

/// The recipes of one source file. Defining one is all it takes:
///
///     const Chapter floors{[](Cookbook& book) { book.add("textures/planks.png", paint_planks); }};
struct Chapter {
  explicit Chapter(void (*write)(Cookbook&), Course course = Course::raw,
                   std::source_location source = std::source_location::current());

  static std::vector<const Chapter*>& all();

  void (*write)(Cookbook&);
  Course course;
  std::source_location source;
};

}  // namespace encerrado::art
