// Plays the shipped game without a display. See docs/architecture.md.

#include <CLI/CLI.hpp>

#include "commands.h"

namespace encerrado::playtest {
namespace {

// Filled in by the parser and read only once parsing is over. It must outlive the parser's
// callbacks, which hold references into it, so main declares it before the program.
struct Request {
  Options options;
  std::string route;
  std::string scene = "EscenaMenu";
  std::vector<std::string> legs;
  float minutes = 1;
  std::function<Result()> run;
};

CLI::App& add_command(CLI::App& program, Request& request, const char* name, const char* purpose,
                      std::function<Result()> run) {
  CLI::App& command = *program.add_subcommand(name, purpose);
  // Parsing a command only stores its work here; nothing is played until main calls it, after the
  // whole command line has been accepted.
  command.callback([&request, run = std::move(run)] { request.run = run; });
  command.add_flag("--log", log::verbose, "Write the whole log");
  return command;
}

void add_play_options(CLI::App& command, Options& options) {
  const auto choose_difficulty = [&](const std::string& name) {
    // The difficulty is kept as the name's place in the list, so the third name gives 2. The
    // membership check runs before this, so the index past the end that an unknown name would give
    // is never stored.
    options.difficulty = static_cast<int>(std::ranges::find(difficulty_names, name) - difficulty_names.begin());
  };
  command.add_option_function<std::string>("--difficulty", choose_difficulty)
      ->check(CLI::IsMember{std::vector<std::string>{difficulty_names.begin(), difficulty_names.end()}});
  command.add_flag("--extra-locks", options.extra_locks);
  command.add_flag("--unhunted", options.unhunted, "Switch the psychopath's sight off");
  command.add_flag("--touch", options.touch);
  command.add_option("--language", options.language)->check(CLI::IsMember{{"en", "es"}});
  command.add_option("--seed", options.seed);
  command.add_option("--data-dir", options.data_folder);
  command.add_option("--shots", options.shots, "Save pictures in this folder");
  command.add_option_function<std::string>("--size",
                                           [&](const std::string& size) { options.size = PixelSize::parse(size); });
}

void describe(CLI::App& program, Request& request) {
  // With exactly one command demanded, a parse that succeeds has always set the request's work.
  program.require_subcommand(1);
  Options& options = request.options;

  // The work reads the route's name and the options when it is run, not now, while they still hold
  // their defaults.
  CLI::App& route = add_command(program, request, "route", "A bot plays from launch to a goal",
                                [&] { return run_route(request.route, options); });
  route.add_option("name", request.route)->required()->check(CLI::IsMember{Route::names()});
  add_play_options(route, options);

  CLI::App& monkey = add_command(program, request, "monkey", "Random input, pauses and scene changes",
                                 [&] { return run_monkey(request.scene, request.minutes, options); });
  monkey.add_option("--minutes", request.minutes)->check(CLI::PositiveNumber);
  monkey.add_option("--scene", request.scene);
  add_play_options(monkey, options);

  CLI::App& tour =
      add_command(program, request, "tour", "A picture of everything", [&] { return run_tour(request.legs, options); });
  tour.add_option("--only", request.legs, "These legs alone")->check(CLI::IsMember{TourLeg::names()});
  add_play_options(tour, options);
  // Optional for the other commands, the folder is a must here. The option has to be added before
  // it can be looked up.
  tour.get_option("--shots")->required();

  add_command(program, request, "census", "The component classes that the scenes hold", run_census);

  CLI::App& bench = add_command(program, request, "bench", "Frame times of a fixed walk through the house, and more",
                                [&] { return run_bench(options); });
  bench.add_option("--seed", options.seed);
  bench.add_option("--data-dir", options.data_folder);
}

}  // namespace
}  // namespace encerrado::playtest

int main(int argc, char** argv) try {
  using namespace encerrado;
  playtest::Request request;
  CLI::App program{"Plays Encerrado without a display."};
  describe(program, request);
  // On a bad command line, or a call for help, this returns from main with the parser's own exit
  // code.
  CLI11_PARSE(program, argc, argv);
  playtest::Result result = request.run();
  fmt::print("{}\n", result.number("errors", log::error_count()).json());
  // A run that reaches its goal but logs a single error still exits with 1.
  return result.succeeded && log::error_count() == 0 ? 0 : 1;
} catch (const std::exception& failure) {
  // What a command throws and does not catch itself ends here, with no result printed.
  encerrado::log::error("{}", failure.what());
  return 1;
}
