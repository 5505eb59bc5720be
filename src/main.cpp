/*
 * Reads the command line into a Launch, builds the world and its services from it, and runs the
 * main loop. describe only ties options to fields, and play does the installing. An exception from
 * either ends in main's handler, which logs its text and returns 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "engine/audio/speakers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_devices.h"
#include "engine/platform/configuration.h"
#include "engine/platform/files.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "scenes/scenes.h"

namespace encerrado {
namespace {

// The initial values are the defaults: an option left out leaves its field alone, so without
// --seed the seed comes from the random device.
struct Launch {
  Window::Options window;
  bool touch = false;
  // Every run starts at the menu.
  std::string scene = "EscenaMenu";
  std::uint64_t seed = std::random_device{}();
  std::string data_folder = DataFolder::players_own();
  std::string configuration;
};

void describe(CLI::App& options, Launch& launch) {
  std::vector<std::string> scene_names;
  // play hands the stage the same shipped scenes, so a name that passes the --scene check is one
  // the stage knows.
  for (const SceneDefinition& scene : scenes::shipped()) scene_names.push_back(scene.name);

  options.add_flag("--touch", launch.touch, "Play with the touch controls; the mouse acts as a finger");
  options.add_flag("--fullscreen", launch.window.fullscreen, "Fill the screen (F11 switches)");
  // The callback holds launch by reference and runs during the parse, so launch has to be alive
  // until then.
  options
      .add_option_function<std::string>(
          "--size", [&](const std::string& size) { launch.window.size = PixelSize::parse(size); }, "The window's size")
      ->type_name("WIDTHxHEIGHT");
  options.add_option("--scene", launch.scene, "Start in this scene")->check(CLI::IsMember{scene_names});
  options.add_option("--seed", launch.seed, "Make the same draws as another run with this seed");
  options.add_option("--data-dir", launch.data_folder, "Keep settings and progress in this folder");
  options.add_option("--config", launch.configuration, "Lay this file over the shipped configuration");
  options.add_flag("--log", log::verbose, "Write the whole log, not only warnings and errors");
  options.set_version_flag("--version", "Encerrado " ENCERRADO_VERSION);
  options.failure_message(
      [](const CLI::App*, const CLI::Error& fault) { return fmt::format("error: {}\n", fault.what()); });
}

void play(const Launch& launch) {
  World world{{.seed = launch.seed, .lockstep = false}};
  install<DataFolder>(launch.data_folder);
  const std::string own_file = configuration::players_own_file();
  if (files::exists(own_file)) configuration::override_with_file(own_file);
  // Comes after the player's own file, so that --config has the last word on a setting found in
  // both. Both are applied before the window, graphics and speakers are installed.
  if (!launch.configuration.empty()) configuration::override_with_file(launch.configuration);

  auto& window = install<Window>(launch.window);
  install<Graphics>();
  install<Speakers>();
  the<InputDevices>().touch_mode = launch.touch;
  stage::set_scenes(scenes::shipped());
  stage::load(launch.scene);
  // Carries out the request made by load, so that the loop starts with a scene in place.
  world.load_requested_scene();
  run_main_loop(world, window);
}

}  // namespace
}  // namespace encerrado

int main(int argc, char** argv) try {
  encerrado::Launch launch;
  CLI::App options{"Encerrado: six days to get out of the house."};
  encerrado::describe(options, launch);
  // Returns from main by itself on a bad option, and also after --help or --version.
  CLI11_PARSE(options, argc, argv);
  encerrado::play(launch);
  return 0;
} catch (const std::exception& failure) {
  encerrado::log::error("{}", failure.what());
  return 1;
}
