// libFuzzer targets for the files that the game reads back. FUZZED names the reader; see docs/testing.md.

#include <string_view>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/configuration.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "game/flow/centro_de_datos.h"

namespace encerrado::fuzz {

void dat(std::string_view bytes) {
  try {
    CentroDeDatos::Datos::parse(bytes);
  } catch (const std::runtime_error&) {
    return;  // refusing is the sound answer to most inputs
  }
}

void preferences(std::string_view bytes) {
  const World world{{}};
  files::write_safely(the<DataFolder>().file("preferences.toml"), bytes);
  preferences::set_int("Coins", preferences::get_int("Coins") / 2);
  preferences::set_string("Language", preferences::get_string("Language"));
  preferences::set_float("Brightness", preferences::get_float("Brightness"));
}

void configuration(std::string_view bytes) {
  const World world{{}};
  try {
    configuration::override_with(bytes, "input");
  } catch (const FatalError&) {
    return;
  }
  configuration::text("store.library");
}

}  // namespace encerrado::fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  encerrado::log::redirect([](encerrado::log::Level, std::string_view) {});
  encerrado::fuzz::FUZZED({data, size});
  return 0;
}
