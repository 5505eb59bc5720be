#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace encerrado {

class Texture;

/// Typed values in the data folder, one `.dat` file a key. A missing file, a damaged one and a value of another type
/// all load as the empty value.
class CentroDeDatos {
public:
  using Ints = std::vector<std::int32_t>;
  /// Saved as the names of their assets.
  using Textures = std::vector<std::shared_ptr<Texture>>;

  /// What one file holds; only the member that was saved is filled.
  struct Datos {
    std::int32_t datosInt = 0;
    float datosFloat = 0;
    std::string datosString;
    Ints datosArrayInt;
    std::vector<std::string> datosTexture2D;

    /// Throws `std::runtime_error` for bytes that hold no such record.
    static Datos parse(std::string_view bytes);
  };

  /// The last value of each type that was saved or loaded.
  static inline std::int32_t datosInt = 0;
  static inline float datosFloat = 0;
  static inline std::string datosString;
  static inline Ints datosArrayInt;
  static inline Textures datosTexture2D;

  CentroDeDatos() = delete;

  static void GuardarInt(std::string_view key, int valor) { save("Int", key, datosInt, valor); }
  static void GuardarFloat(std::string_view key, float valor) { save("Float", key, datosFloat, valor); }
  static void GuardarString(std::string_view key, const std::string& valor) { save("String", key, datosString, valor); }
  static void GuardarArrayInt(std::string_view key, const Ints& valor) { save("ArrayInt", key, datosArrayInt, valor); }
  static void GuardarTexture2D(std::string_view key, const Textures& valor) {
    save("Texture2D", key, datosTexture2D, valor);
  }

  static int CargarInt(std::string_view key) { return load("Int", key, datosInt); }
  static float CargarFloat(std::string_view key) { return load("Float", key, datosFloat); }
  static std::string CargarString(std::string_view key) { return load("String", key, datosString); }
  static Ints CargarArrayInt(std::string_view key) { return load("ArrayInt", key, datosArrayInt); }
  static Textures CargarTexture2D(std::string_view key) { return load("Texture2D", key, datosTexture2D); }

  /// `tipo` names the static field: "Int", "Float", "String", "ArrayInt" or "Texture2D".
  static void GuardarDatos(std::string_view tipo, std::string_view key);
  static void CargarDatos(std::string_view tipo, std::string_view key);

private:
  template <class T>
  static void save(std::string_view tipo, std::string_view key, T& field, const T& value) {
    field = value;
    GuardarDatos(tipo, key);
  }
  template <class T>
  static T load(std::string_view tipo, std::string_view key, const T& field) {
    CargarDatos(tipo, key);
    return field;
  }
};

}  // namespace encerrado
