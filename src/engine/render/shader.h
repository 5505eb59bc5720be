#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace encerrado {

/// The name of a shader's input, resolved to a number. Keep one in a static where it is set every frame.
class Property {
public:
  Property(std::string_view name);
  Property(const char* name) : Property{std::string_view{name}} {}
  Property(const std::string& name) : Property{std::string_view{name}} {}

  bool operator==(const Property&) const = default;

private:
  int id_;
};

/// A GLSL program with a variant for each set of keywords. "Unlit/Color" is the asset "shaders/unlit_color.glsl".
/// Surfaces use "Lit", "Unlit" (texture and colour, whatever the light) or "Unlit/Color" (the colour alone).
class Shader {
public:
  /// One that must exist by the time it is drawn with.
  static std::shared_ptr<Shader> named(std::string_view name);
  /// Null if there is none of that name.
  static std::shared_ptr<Shader> find(std::string_view name);

  explicit Shader(std::string name) : name_{std::move(name)} {}

  const std::string& name() const { return name_; }
  /// With its includes in place.
  std::string source() const;

private:
  std::string name_;
};

}  // namespace encerrado
