/*
 * Serves typed reads and writes from one in-memory TOML table, which Store loads from the data
 * folder when it is constructed. Setters and removals change only that table and mark it unsaved;
 * save, or the store's destructor, then writes the whole table out, and does nothing if no change
 * was marked.
 */
#include "engine/platform/preferences.h"

#include <cmath>
#include <sstream>

#include "engine/platform/files.h"
#include "engine/platform/toml_text.h"

namespace encerrado::preferences {
namespace {

class Store : public System {
public:
  Store() : path_{the<DataFolder>().file(file_name)} {
    if (!files::exists(path_)) return;
    const std::optional<std::string> text = files::read(path_);
    if (!text) {
      files::set_aside(path_, "it cannot be read");
      return;
    }
    try {
      values_ = parse_toml(*text);
    } catch (const std::runtime_error& damage) {
      // The table stays empty, so each getter gives its fallback.
      files::set_aside(path_, damage.what());
    }
  }
  ~Store() override { save(); }

  const toml::table& values() const { return values_; }
  toml::table& change() {
    unsaved_ = true;
    return values_;
  }

  void save() {
    if (!unsaved_) return;
    std::ostringstream text;
    text << values_ << '\n';
    // A failed write keeps the mark, so the next save tries again.
    unsaved_ = !the<DataFolder>().save(file_name, text.view());
  }

private:
  static constexpr std::string_view file_name = "preferences.toml";

  std::string path_;
  toml::table values_;
  bool unsaved_ = false;
};

auto value_of(std::string_view key) {
  return the<Store>().values()[key];
}

template <class T>
void store(std::string_view key, T value) {
  // An equal value of the same type marks nothing, which spares a write.
  if (value_of(key).value_exact<T>() != value) the<Store>().change().insert_or_assign(key, std::move(value));
}

}  // namespace

int get_int(std::string_view key, int fallback) {
  // Without the type check, toml++ would convert: true would read as 1 and 2.0 as 2.
  return value_of(key).is_integer() ? value_of(key).value_or(fallback) : fallback;
}

float get_float(std::string_view key, float fallback) {
  // An integer such as 1 is not a double here, so it gives the fallback, as do nan and inf.
  const auto value = static_cast<float>(value_of(key).value_exact<double>().value_or(fallback));
  return std::isfinite(value) ? value : fallback;
}

std::string get_string(std::string_view key, std::string_view fallback) {
  return std::string{value_of(key).value_or(fallback)};
}

void set_int(std::string_view key, int value) {
  store(key, std::int64_t{value});
}

void set_float(std::string_view key, float value) {
  store(key, double{value});
}

void set_string(std::string_view key, std::string_view value) {
  store(key, std::string{value});
}

bool has(std::string_view key) {
  return the<Store>().values().contains(key);
}

void remove(std::string_view key) {
  if (has(key)) the<Store>().change().erase(key);
}

void remove_all() {
  the<Store>().change().clear();
}

void save() {
  the<Store>().save();
}

}  // namespace encerrado::preferences
