#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace encerrado {

enum class Blend {
  opaque,
  cutout,  ///< opaque, with holes where the opacity is below a half
  alpha,
  additive,
};

/// A shader with its keywords and the values of its properties. One that is not set reads as zero, or as white for a
/// texture. Copy it to change it for one user alone.
class Material {
public:
  explicit Material(std::shared_ptr<Shader> shader) : shader{std::move(shader)} { set_color(colors::white); }

  /// With the shader of that name, which must exist.
  static std::shared_ptr<Material> make(std::string_view shader);
  static std::shared_ptr<Material> lit(std::shared_ptr<Texture> texture, Color color = colors::white);
  static std::shared_ptr<Material> unlit(std::shared_ptr<Texture> texture, Color color = colors::white,
                                         Blend blend = Blend::opaque);
  std::shared_ptr<Material> copy() const { return std::make_shared<Material>(*this); }

  std::string name;
  std::shared_ptr<Shader> shader;
  Blend blend = Blend::opaque;
  bool two_sided = false;
  Vec2 tiling{1};
  Vec2 offset{0};

  /// Whether it hides what is behind it, holes apart.
  bool solid() const { return blend == Blend::opaque || blend == Blend::cutout; }

  /// "_BaseColor"; white at first.
  Color color() const;
  void set_color(Color color);
  /// "_BaseMap".
  std::shared_ptr<Texture> texture() const;
  void set_texture(std::shared_ptr<Texture> texture);
  /// "_EmissionColor": light of its own, added to what falls on it. It lights nothing else.
  void set_emission(Color color);

  bool has(Property property) const;
  void set(Property property, float value) { set(property, Vec4{value, 0, 0, 0}); }
  void set(Property property, Color value) { set(property, value.rgba()); }
  void set(Property property, Vec4 value);
  void set(Property property, std::shared_ptr<Texture> texture);
  float number(Property property) const { return vector(property).x; }
  Color color(Property property) const;
  Vec4 vector(Property property) const;
  std::shared_ptr<Texture> texture(Property property) const;
  /// Every texture that it holds, in the order they were first set.
  std::vector<const Texture*> textures() const;

  void set_keyword(std::string_view keyword, bool on);
  bool has_keyword(std::string_view keyword) const;
  /// Sorted.
  const std::vector<std::string>& keywords() const { return keywords_; }

private:
  struct Entry {
    Property property;
    Vec4 value{0};
    std::shared_ptr<Texture> texture;
  };

  const Entry* find(Property property) const;
  Entry& entry(Property property);

  std::vector<Entry> entries_;
  std::vector<std::string> keywords_;
};

using Materials = std::vector<std::shared_ptr<Material>>;

}  // namespace encerrado
