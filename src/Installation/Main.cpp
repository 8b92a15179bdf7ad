#include <cstdlib>
#include <optional>

#include "Config/Global.h"
#include "Core/Log.h"
#include "Engine/Host/CommandLine.h"
#include "Installation/Game.h"

namespace Vorlan::Installation {
namespace {

int Play(const Engine::CommandLine& commandLine) {
  if (commandLine.exitCode) return *commandLine.exitCode;
  std::optional<Config::Global> settings;
  if (!commandLine.settings.empty()) settings.emplace(Config::Settings::Load(commandLine.settings));
  Engine::Host host(commandLine.host);
  const Game game;
  host.Run();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Vorlan::Installation

int main(int argc, char** argv) {
  int exitCode = EXIT_FAILURE;
  Vorlan::Contain([&] { exitCode = Vorlan::Installation::Play(Vorlan::Engine::CommandLine::Read(argc, argv)); });
  return exitCode;
}
