/*
 * Turns the command line into options, reads the flow into steps, plays them in one session and
 * reports through the exit code whether they passed.
 */
#include <CLI/CLI.hpp>

#include "Driver/Command.h"
#include "Driver/Session.h"

int main(int argc, char** argv) {
  using namespace Vorlan;

  CLI::App program("Plays a flow against the game, offscreen and in simulated time.", "vorlan-drive");
  std::string flow;
  std::string shots;
  std::string size = "1334x750";
  Driver::Options options;
  program.add_option("flow", flow, "The flow; see docs/flows.md")->required();
  program.add_option("--seed", options.seed, "Seeds all chance")->capture_default_str();
  program.add_option("--shots", shots, "Where screenshots go (default: shots/<flow> in the build folder)")->type_name("DIR");
  program.add_option("--size", size, "The screen's size")
      ->type_name("WxH")
      ->check(Engine::CheckScreenSize)
      ->capture_default_str();
  program.footer("Commands:\n" + Driver::Command::Help());
  // Returns from main here on a bad argument or on --help, so what follows runs only with parsed
  // options.
  CLI11_PARSE(program, argc, argv);

  options.flow = flow;
  // Dereferenced untested because the parse has run the check on any size given; the default skips
  // that check, so it must stay parseable.
  options.size = *Engine::ParseScreenSize(size);
  // The flow "a/b.txt" gets shots/b, so flows that differ only in folder or extension share one.
  options.shots = shots.empty() ? Engine::Application::InstallFolder() / "shots" / std::filesystem::path(flow).stem()
                                : std::filesystem::path(shots);
  // Stays false if reading or playing throws, as the assignment is then skipped.
  bool passed = false;
  Contain([&] {
    const auto steps = Driver::ReadFlow(flow);
    passed = Driver::Session(options).Play(steps);
  });
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
