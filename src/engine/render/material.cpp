/*
 * Keeps a material's properties as a short list searched from the front, and its keywords as a
 * sorted one. Setters go through `entry`, which adds what is missing; getters go through `find`,
 * which adds nothing and lets them fall back to zero or null. The base colour, base map and
 * emission are ordinary properties under fixed names, so setting them by name or by their own
 * methods reaches the same entry.
 */
#include "engine/render/material.h"

namespace encerrado {
namespace {

// Made once, at the first call, and reused, so that the name is not looked up at each access.
Property base_color() {
  static const Property property{"_BaseColor"};
  return property;
}

Property base_map() {
  static const Property property{"_BaseMap"};
  return property;
}

// The texture is set even when null, so `has` is then true for the base map although `texture`
// returns null.
std::shared_ptr<Material> surface(std::string_view shader, std::shared_ptr<Texture> texture, Color color) {
  auto material = Material::make(shader);
  material->set_texture(std::move(texture));
  material->set_color(color);
  return material;
}

}  // namespace

std::shared_ptr<Material> Material::make(std::string_view shader) {
  return std::make_shared<Material>(Shader::named(shader));
}

std::shared_ptr<Material> Material::lit(std::shared_ptr<Texture> texture, Color color) {
  return surface("Lit", std::move(texture), color);
}

std::shared_ptr<Material> Material::unlit(std::shared_ptr<Texture> texture, Color color, Blend blend) {
  auto material = surface("Unlit", std::move(texture), color);
  material->blend = blend;
  return material;
}

Color Material::color() const {
  return color(base_color());
}

void Material::set_color(Color color) {
  set(base_color(), color);
}

std::shared_ptr<Texture> Material::texture() const {
  return texture(base_map());
}

void Material::set_texture(std::shared_ptr<Texture> texture) {
  set(base_map(), std::move(texture));
}

void Material::set_emission(Color color) {
  set("_EmissionColor", color);
}

// The pointer leads into `entries_` and holds only until a new property is added, which may move
// the list.
const Material::Entry* Material::find(Property property) const {
  const auto found = std::ranges::find(entries_, property, &Entry::property);
  return found == entries_.end() ? nullptr : &*found;
}

// A new entry goes at the end, which is what keeps `textures` in the order of first setting.
Material::Entry& Material::entry(Property property) {
  const auto found = std::ranges::find(entries_, property, &Entry::property);
  return found == entries_.end() ? entries_.emplace_back(property) : *found;
}

bool Material::has(Property property) const {
  return find(property) != nullptr;
}

// An entry has room for both a value and a texture; setting one leaves the other as it was.
void Material::set(Property property, Vec4 value) {
  entry(property).value = value;
}

void Material::set(Property property, std::shared_ptr<Texture> texture) {
  entry(property).texture = std::move(texture);
}

Color Material::color(Property property) const {
  const Vec4 value = vector(property);
  return {value.r, value.g, value.b, value.a};
}

Vec4 Material::vector(Property property) const {
  const Entry* found = find(property);
  return found ? found->value : Vec4{0};
}

std::shared_ptr<Texture> Material::texture(Property property) const {
  const Entry* found = find(property);
  return found ? found->texture : nullptr;
}

// Entries with a null texture are skipped. The pointers do not own: they last while the material,
// or another holder, keeps the textures.
std::vector<const Texture*> Material::textures() const {
  std::vector<const Texture*> held;
  for (const Entry& each : entries_) {
    if (each.texture) held.push_back(each.texture.get());
  }
  return held;
}

void Material::set_keyword(std::string_view keyword, bool on) {
  // The first keyword not less than this one: either the keyword itself or the place where it
  // keeps the list sorted, as `has_keyword` needs for its binary search.
  const auto place = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
  const bool present = place != keywords_.end() && *place == keyword;
  // At most one of these two lines acts, so `place` is still valid where it is used. Repeating a
  // call changes nothing.
  if (on && !present) keywords_.emplace(place, keyword);
  if (!on && present) keywords_.erase(place);
}

bool Material::has_keyword(std::string_view keyword) const {
  return std::binary_search(keywords_.begin(), keywords_.end(), keyword);
}

}  // namespace encerrado
