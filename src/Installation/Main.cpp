/*
 * Reads the command line, loads the settings, starts the engine's host and the first scene, and
 * runs the host until it ends.
 */
#include <cstdlib>

#include "App/DebugLogEnableSwitcher.h"
#include "Config/Global.h"
#include "Core/Log.h"
#include "Engine/Host/CommandLine.h"
#include "Installation/Game.h"

namespace Vorlan::Installation {
namespace {

int Play(const Engine::CommandLine& commandLine) {
  if (commandLine.exitCode) return *commandLine.exitCode;
  if (commandLine.settings.empty()) Fail("The game needs --settings FILE; ./play supplies one. See docs/settings.md.");
  const Config::Global settings(Config::Settings::Load(commandLine.settings));
  // The host is made after the settings and before the game, so on return the game is destroyed
  // first and the settings last.
  Engine::Host host(commandLine.host);
  const Game game(commandLine.scene.empty() ? "Boot" : commandLine.scene);
  // Only now, so that a shipping build still says why it could not start.
  App::DebugLogEnableSwitcher::Initialize();
  host.Run();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Vorlan::Installation

int main(int argc, char** argv) {
  // Stays a failure unless Play returns a code of its own.
  int exitCode = EXIT_FAILURE;
  Vorlan::Contain([&] { exitCode = Vorlan::Installation::Play(Vorlan::Engine::CommandLine::Read(argc, argv)); });
  return exitCode;
}
