/*
 * Turns typed values into records and back, one file for each key. Saving builds an empty record,
 * fills the one member that the type name selects and writes it through the data folder. Loading
 * runs the other way: the file becomes a Datos, and the matching static field is overwritten from
 * it. Those static fields are shared by every caller and hold the value on both paths.
 */
#include "game/flow/centro_de_datos.h"

#include <optional>

#include "engine/core/assets.h"
#include "engine/platform/configuration.h"
#include "engine/platform/files.h"
#include "engine/platform/nrbf.h"
#include "engine/render/texture.h"

namespace encerrado {
namespace {

using Datos = CentroDeDatos::Datos;

// Positions of the members in empty_record. Reading and writing both index by them, so the order
// here and the order there must change together.
enum MemberIndex : std::size_t { int_member, float_member, string_member, ints_member, textures_member };

// Serves both directions: GuardarDatos fills one member of it, and Datos::parse hands it to the
// reader as the expected record before indexing the result.
nrbf::Record empty_record() {
  return {"CentroDeDatos+Datos",
          {{"datosInt", nrbf::Type::int32, 0},
           {"datosFloat", nrbf::Type::single, 0.0F},
           {"datosString", nrbf::Type::string},
           {"datosArrayInt", nrbf::Type::int32_array},
           {"datosTexture2D", nrbf::Type::class_array, {}, "Encerrado.Texture2D"}}};
}

// get_if gives null when the member holds another alternative, so a member that was never filled
// becomes T{} rather than an exception.
template <class T>
T value_or_empty(const nrbf::Member& member) {
  const T* value = std::get_if<T>(&member.value);
  return value ? *value : T{};
}

std::string file_of(std::string_view key) {
  return std::string{key} + ".dat";
}

std::string path_of(std::string_view key) {
  return the<DataFolder>().file(file_of(key));
}

std::optional<Datos> read_file(const std::string& path) {
  if (!files::exists(path)) return {};
  try {
    // A read that fails is parsed as empty bytes, so it needs no path of its own.
    return Datos::parse(files::read(path).value_or(""));
  } catch (const std::runtime_error& damage) {
    // The file is put aside with the reason, and the caller sees the same empty result as for a
    // missing file. Other kinds of exception pass through.
    files::set_aside(path, damage.what());
    return {};
  }
}

nrbf::Names names_of(const CentroDeDatos::Textures& textures) {
  nrbf::Names assets;
  // A null texture is written as an empty name, so the others keep their positions in the list.
  for (const auto& texture : textures) assets.names.push_back(texture ? texture->asset() : "");
  return assets;
}

/// A name from a file opens nothing but one of the game's own assets.
CentroDeDatos::Textures textures_named(const std::vector<std::string>& names) {
  CentroDeDatos::Textures textures;
  for (const std::string& name : names) {
    // A name that starts with a slash, contains ".." or matches no asset becomes a null entry
    // instead of being dropped. Three names therefore give three entries, whichever of them fail.
    const bool is_asset = !name.starts_with('/') && name.find("..") == std::string::npos && assets::exists(name);
    textures.push_back(is_asset ? Texture::load(name) : nullptr);
  }
  return textures;
}

}  // namespace

Datos Datos::parse(std::string_view bytes) {
  const std::vector<nrbf::Member> members = nrbf::read(bytes, empty_record()).members;
  return {value_or_empty<std::int32_t>(members[int_member]), value_or_empty<float>(members[float_member]),
          value_or_empty<std::string>(members[string_member]), value_or_empty<Ints>(members[ints_member]),
          value_or_empty<nrbf::Names>(members[textures_member]).names};
}

// Saving "Int" with datosInt at 7 writes 7 and leaves the other members empty. A type name that
// matches none of the five writes an entirely empty record.
void CentroDeDatos::GuardarDatos(std::string_view tipo, std::string_view key) {
  nrbf::Record record = empty_record();
  if (tipo == "Int") record.members[int_member].value = datosInt;
  if (tipo == "Float") record.members[float_member].value = datosFloat;
  if (tipo == "String") record.members[string_member].value = datosString;
  if (tipo == "ArrayInt") record.members[ints_member].value = datosArrayInt;
  if (tipo == "Texture2D") record.members[textures_member].value = names_of(datosTexture2D);
  the<DataFolder>().save(file_of(key), nrbf::write(record, configuration::text("store.library")));
}

void CentroDeDatos::CargarDatos(std::string_view tipo, std::string_view key) {
  const std::optional<Datos> stored = read_file(path_of(key));
  const Datos datos = stored.value_or(Datos{});
  // Without a readable file this field is reset whatever type was asked for. With one, only the
  // named field changes: asking for "Int" from a file saved as "Float" sets datosInt to 0 and
  // leaves datosFloat alone.
  if (!stored || tipo == "Int") datosInt = datos.datosInt;
  if (!stored || tipo == "Float") datosFloat = datos.datosFloat;
  if (!stored || tipo == "String") datosString = datos.datosString;
  if (!stored || tipo == "ArrayInt") datosArrayInt = datos.datosArrayInt;
  if (stored && tipo == "Texture2D") datosTexture2D = textures_named(datos.datosTexture2D);
}

}  // namespace encerrado
