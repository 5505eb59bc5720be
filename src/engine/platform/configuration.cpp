/*
 * Keeps one table of settings, read from the shipped file, and lays later files over it. Overrides
 * change that table in place, so the last one laid wins and lookups see it at once. The shipped
 * file fixes which keys exist and of what kind they are; an override can replace values but not
 * add any. Faults in a file become a `FatalError` naming it, while asking for a missing key is a
 * `logic_error`.
 */
#include "engine/platform/configuration.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/platform/files.h"
#include "engine/platform/toml_text.h"

namespace encerrado::configuration {
namespace {

constexpr std::string_view shipped_file = "config/encerrado.toml";

// An empty list passes, so an override can clear a list.
bool is_list_of_texts(const toml::node& node) {
  return node.is_array() && std::ranges::all_of(*node.as_array(), &toml::node::is_string);
}

/// Every value must be of the kind of the one that it replaces.
void lay_over(toml::table& base, const toml::table& changes, const std::string& prefix) {
  for (const auto& [key, change] : changes) {
    // The full dotted path, for messages: prefix "adverts." and key "rewarded_unit" give
    // "adverts.rewarded_unit".
    const std::string name = prefix + std::string{key.str()};
    toml::node* const current = base.get(key);
    if (!current) throw std::runtime_error{"there is no setting " + name};
    // Sections are merged key by key, so settings that the change leaves out keep their values. A
    // text gives way only to a text and a list only to a list of texts.
    if (current->is_table() && change.is_table()) {
      lay_over(*current->as_table(), *change.as_table(), name + ".");
    } else if (current->is_string() ? change.is_string() : current->is_array() && is_list_of_texts(change)) {
      // A list is replaced whole, not added to.
      base.insert_or_assign(key, change);
    } else {
      const char* kind = current->is_table() ? "a section" : (current->is_array() ? "a list of texts" : "a text");
      throw std::runtime_error{fmt::format("{} must be {}", name, kind)};
    }
  }
}

// Runs `work` and puts `origin` in front of the message of a runtime error. A `FatalError` passes
// unchanged, and so does a `logic_error`.
template <class Work>
auto blaming(std::string_view origin, Work&& work) {
  try {
    return work();
  } catch (const FatalError&) {
    throw;
  } catch (const std::runtime_error& fault) {
    throw FatalError{fmt::format("{}: {}", origin, fault.what())};
  }
}

struct Settings : System {
  toml::table values = blaming(assets::path(shipped_file), [] { return parse_toml(assets::read(shipped_file)); });
};

}  // namespace

std::string text(std::string_view key) {
  // Exact, so a number is not turned into text: it counts as missing, like an unknown key.
  const auto value = the<Settings>().values.at_path(key).value_exact<std::string>();
  if (!value) throw std::logic_error{fmt::format("the configuration has no text {}", key)};
  return *value;
}

std::vector<std::string> texts(std::string_view key) {
  const toml::array* list = the<Settings>().values.at_path(key).as_array();
  if (!list) throw std::logic_error{fmt::format("the configuration has no list {}", key)};
  std::vector<std::string> values;
  // An entry that is not a text comes out as an empty one, so positions in the list are kept.
  for (const toml::node& entry : *list) values.emplace_back(entry.value_or(""));
  return values;
}

void override_with(std::string_view toml, std::string_view origin) {
  // Parsing happens inside `blaming` too, so its runtime errors also name the origin.
  blaming(origin, [&] { lay_over(the<Settings>().values, parse_toml(toml), ""); });
}

void override_with_file(const std::string& path) {
  const std::optional<std::string> toml = files::read(path);
  // A file that cannot be read is fatal, so a caller with an optional file must check for it
  // first.
  if (!toml) throw FatalError{"the configuration file " + path + " cannot be read"};
  override_with(*toml, path);
}

// Only gives the path; nothing is read here.
std::string players_own_file() {
  return user_folder("XDG_CONFIG_HOME", ".config") + "/encerrado.toml";
}

}  // namespace encerrado::configuration
