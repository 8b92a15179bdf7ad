/*
 * Turns the program's arguments into host options, a settings path and a scene name, or into an
 * exit code alone when the program should stop.
 */
#include "Engine/Host/CommandLine.h"

#include <CLI/CLI.hpp>

namespace Vorlan::Engine {

CommandLine CommandLine::Read(int argc, const char* const* argv) {
  std::string settings;
  std::string dataFolder;
  std::string size = "1334x750";
  std::string scene;
  CLI::App program("Vorlan, a lane-defence hero game.", "vorlan");
  program.set_version_flag("--version", fmt::format("{} {}", Application::ProductName, Application::Version()));
  program.add_option("--settings", settings, "The server's addresses and keys; see docs/settings.md")->type_name("FILE");
  program.add_option("--data-dir", dataFolder, "Where the player's data are kept (default: the XDG data folder)")
      ->type_name("DIR");
  program.add_option("--size", size, "The window's size")->type_name("WxH")->check(CheckScreenSize)->capture_default_str();
  program.add_option("--scene", scene, "Opens this scene of assets/Scenes/ in place of the title, such as InGameLoadMaster")
      ->type_name("NAME");
  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& stop) {
    // CLI11 throws for help and version too; `exit` prints the text and returns zero for those,
    // nonzero for a mistake.
    return {.exitCode = program.exit(stop)};
  }
  const auto folder = dataFolder.empty() ? Application::DefaultDataFolder() : std::filesystem::path(dataFolder);
  // The size can be dereferenced because `CheckScreenSize` has refused bad text during the parse,
  // and the default lies within the same limits.
  return {{Display::Window, *ParseScreenSize(size), folder}, settings, scene};
}

}  // namespace Vorlan::Engine
