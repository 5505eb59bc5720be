// The tool that the build runs to turn the recipes in art/bake into the files beside the game.

#include <CLI/CLI.hpp>

#include "art/bake/oven.h"
#include "engine/core/log.h"

int main(int argc, char** argv) try {
  encerrado::art::OvenSettings settings;
  CLI::App options{"Bakes the pictures, sounds, videos and light of Encerrado."};
  options.add_option("--project", settings.project_folder, "The folder that holds src/ and config/")->required();
  options.add_option("--cache", settings.cache_folder, "Share baked files with other checkouts through this folder")
      ->envname("ENCERRADO_BAKE_CACHE");
  CLI11_PARSE(options, argc, argv);
  return encerrado::art::bake_assets(settings) ? 0 : 1;
} catch (const std::exception& failure) {
  encerrado::log::error("{}", failure.what());
  return 1;
}
