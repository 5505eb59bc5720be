#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

/// The read-only files that the build bakes: pictures, sounds, videos, fonts, lightmaps.
namespace encerrado::assets {

/// `assets` beside the program, or `../share/encerrado` once it is installed.
const std::string& folder();

/// Where an asset such as "sounds/door_open_1.ogg" is, or would be.
std::string path(std::string_view name);
bool exists(std::string_view name);
/// Its path; a missing asset is a `FatalError`.
std::string require(std::string_view name);
/// Its bytes; a missing asset is a `FatalError`.
std::string read(std::string_view name);

/// What has been loaded or generated so far, by name, for the life of the program. Any thread may use it.
template <class T>
class Cache {
public:
  template <class Make>
  std::shared_ptr<T> get(std::string_view name, Make&& make) {
    {
      const std::scoped_lock lock{mutex_};
      if (const auto found = entries_.find(name); found != entries_.end()) return found->second;
    }
    std::shared_ptr<T> made = make();  // unlocked: it is slow, and may ask this cache for its ingredients
    const std::scoped_lock lock{mutex_};
    return entries_.emplace(name, std::move(made)).first->second;
  }

  /// Calls `visit(name, entry)` for each, in the order of their names.
  template <class Visit>
  void for_each(Visit&& visit) {
    const std::scoped_lock lock{mutex_};
    for (const auto& [name, entry] : entries_) visit(name, *entry);
  }

private:
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<T>, std::less<>> entries_;
};

}  // namespace encerrado::assets
