/*
 * Checks a key-value store that keeps each key in a file of .NET binary serialization records.
 * Small helpers spell out the expected bytes, which are compared with what the store writes or
 * handed straight to its parser. The other tests go through the Guardar and Cargar calls, then
 * feed the parser foreign, cut and lying streams and put a ruined file in the store's way.
 */
#include "game/flow/centro_de_datos.h"

#include "engine/platform/configuration.h"
#include "engine/render/texture.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Lowest byte first, whatever the machine's own order: 2 becomes 02 00 00 00, and -1 converts to
// FF FF FF FF.
std::string int32(std::uint32_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8U), static_cast<char>(value >> 16U),
          static_cast<char>(value >> 24U)};
}

// A single length byte is enough only up to 127 characters; longer strings spread their length
// over several bytes.
std::string text(const std::string& short_text) {
  return static_cast<char>(short_text.size()) + short_text;
}

// The s suffix matters: a plain literal would end at its zero byte and add nothing.
const std::string header = "\x00"s + int32(1) + int32(-1) + int32(1) + int32(0);

struct FileStore : WorldTest {
  static std::string path() { return the<DataFolder>().file("k.dat"); }
};

TEST_F(FileStore, WritesTheBytesThatTheFormatLaysDown) {
  // Fixes the library name, which is part of the bytes compared below.
  configuration::override_with("store.library = 'Lib'", "test");
  CentroDeDatos::GuardarInt("k", 3);
  const std::string names =
      text("datosInt") + text("datosFloat") + text("datosString") + text("datosArrayInt") + text("datosTexture2D");
  // Five type bytes, one for each of the names above, then the details of those that need them;
  // the string has none.
  const std::string types = "\x00\x00\x01\x07\x04"s + "\x08\x0B\x08" + text("Encerrado.Texture2D[]") + int32(2);
  // Near the end, 3 is the saved number, int32(0) the untouched float, and the three 0A bytes the
  // empty string, array and textures before the closing 0B.
  EXPECT_EQ(files::read(path()), header + "\x0C" + int32(2) + text("Lib") + "\x05" + int32(1) +
                                     text("CentroDeDatos+Datos") + int32(5) + names + types + int32(2) + int32(3) +
                                     int32(0) + "\x0A\x0A\x0A\x0B");
}

TEST_F(FileStore, AKeyHoldsItsLastValueAndOtherTypesReadAsEmpty) {
  EXPECT_EQ(CentroDeDatos::CargarInt("k"), 0);
  CentroDeDatos::GuardarFloat("k", 2.5F);
  EXPECT_EQ(CentroDeDatos::CargarFloat("k"), 2.5F);
  // 300 characters need a length of two bytes, AC 02, so this goes past the one-byte case.
  CentroDeDatos::GuardarString("k", std::string(300, 'x'));
  EXPECT_EQ(CentroDeDatos::CargarString("k").size(), 300);
  EXPECT_EQ(CentroDeDatos::CargarFloat("k"), 0);
  CentroDeDatos::GuardarArrayInt("k", {4, -5});
  EXPECT_THAT(CentroDeDatos::CargarArrayInt("k"), ElementsAre(4, -5));
  const CentroDeDatos::Textures textures{Texture::load("ui/use.png"), nullptr};
  CentroDeDatos::GuardarTexture2D("k", textures);
  // Emptied so that the textures, the empty slot included, have to come back from what was saved.
  CentroDeDatos::datosTexture2D.clear();
  EXPECT_EQ(CentroDeDatos::CargarTexture2D("k"), textures);
}

TEST_F(FileStore, ReadsAnotherWritersStream) {
  // Another library, another order, an unknown member, and a string that comes later, by reference.
  const std::string stream = header + "\x0C" + int32(9) + text("Elsewhere") + "\x05" + int32(1) +
                             text("CentroDeDatos+Datos") + int32(3) + text("datosString") + text("extra") +
                             text("datosInt") + "\x01\x00\x00"s + "\x06\x08" + int32(9) + "\x09" + int32(4) +
                             "8 bytes!" + int32(42) + "\x06" + int32(4) + text("hola") + "\x0B";
  // The parser must step over the eight bytes of `extra` to reach 42, and fill datosString from
  // the string with id 4 that follows the object.
  const auto datos = CentroDeDatos::Datos::parse(stream);
  EXPECT_EQ(datos.datosInt, 42);
  EXPECT_EQ(datos.datosString, "hola");
}

TEST_F(FileStore, RefusesEveryTruncationAndEveryLie) {
  CentroDeDatos::GuardarArrayInt("k", {1, 2, 3});
  const std::string whole = *files::read(path());
  // Counts such as 0x7FFFFFFF must be refused before memory is reserved for them: a failed
  // allocation does not throw a std::runtime_error.
  std::vector<std::string> damaged{
      header + "\x0F" + int32(1) + int32(0x7FFFFFFF) + "\x08\x0B",                  // a vast array
      header + "\x06" + int32(1) + "\xFF\xFF\xFF\xFF\x07",                          // a vast string
      header + "\x05" + int32(1) + text("Other") + int32(0) + int32(2) + "\x0B",    // another class
      header + "\x10" + int32(1) + int32(1) + "\x0E" + int32(0x7FFFFFFF) + "\x0B",  // too many nulls
  };
  // Covers every shorter length from the empty file up to one that lacks just its last byte.
  for (std::size_t length = 0; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));
  for (const std::string& bytes : damaged) EXPECT_THROW(CentroDeDatos::Datos::parse(bytes), std::runtime_error);
}

TEST_F(FileStore, ADamagedFileIsSetAsideAndLoadsAsEmpty) {
  CentroDeDatos::GuardarInt("k", 3);
  files::write_safely(path(), "rubbish");
  EXPECT_EQ(CentroDeDatos::CargarInt("k"), 0);
  EXPECT_EQ(files::read(path() + ".damaged"), "rubbish");
  EXPECT_THAT(take_warnings(), ElementsAre(HasSubstr("k.dat is damaged")));
}

}  // namespace
}  // namespace encerrado
