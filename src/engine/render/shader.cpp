/*
 * Maps shader names to cached Shader objects and property names to small integers. A Shader holds
 * only its name, so its file is not read until `source` is called, which also pastes in the
 * includes.
 */
#include "engine/render/shader.h"

#include <cctype>

#include "engine/core/assets.h"

namespace encerrado {
namespace {

std::string asset_of(std::string_view shader) {
  std::string file;
  for (const char letter : shader) {
    file += letter == '/' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return "shaders/" + file + ".glsl";
}

std::string read_with_includes(const std::string& asset) {
  constexpr std::string_view directive = "#include \"";
  std::string text = assets::read(asset);
  // The search resumes where the pasted text begins, not after it. Include paths start from
  // "shaders/", whichever file names them.
  for (auto at = text.find(directive); at != std::string::npos; at = text.find(directive, at)) {
    const std::size_t first = at + directive.size();
    const std::size_t quote = text.find('"', first);
    text.replace(at, quote + 1 - at, read_with_includes("shaders/" + text.substr(first, quote - first)));
  }
  return text;
}

int id_of(std::string_view property) {
  static std::mutex mutex;
  static std::map<std::string, int, std::less<>> ids;
  // The map is shared by every thread that makes a Property.
  const std::scoped_lock lock{mutex};
  const auto found = ids.find(property);
  // The size is read before the insertion, so the first name gets 0, the next 1, and a known name
  // keeps its number.
  return found != ids.end() ? found->second : ids.emplace(property, static_cast<int>(ids.size())).first->second;
}

}  // namespace

Property::Property(std::string_view name) : id_{id_of(name)} {}

std::shared_ptr<Shader> Shader::named(std::string_view name) {
  static assets::Cache<Shader> cache;
  return cache.get(name, [name] { return std::make_shared<Shader>(std::string{name}); });
}

std::shared_ptr<Shader> Shader::find(std::string_view name) {
  // Checked before the cache is asked, so a missing name leaves no entry there.
  return assets::exists(asset_of(name)) ? named(name) : nullptr;
}

std::string Shader::source() const {
  return read_with_includes(asset_of(name_));
}

}  // namespace encerrado
