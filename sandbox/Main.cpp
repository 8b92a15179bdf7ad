/*
 * Runs the sandbox's server on one folder until a signal ends it. The command line fills the
 * options, Serve adds the database and Open settles the port. The folder keeps the accounts, the
 * last port and the settings for the game, so a later run on the same folder carries on from them.
 */
#include <CLI/CLI.hpp>
#include <csignal>

#include "Core/Log.h"
#include "Core/Random.h"
#include "Core/Text.h"
#include "sandbox/Host/Server.h"
#include "sandbox/Tables/GameData.h"

namespace Vorlan::Sandbox {
namespace {

/// The game keeps the addresses of the content that it has seen, so the sandbox comes back at its last port when it may.
std::unique_ptr<Server> Open(Options options, const std::filesystem::path& portFile) {
  // A port given on the command line skips the remembered one, and is not replaced by another if
  // it is taken: the failure then leaves Open.
  if (options.port == 0 && std::filesystem::exists(portFile)) {
    options.port = Text::ParseNumber<int>(Text::Trim(ReadFile(portFile))).value_or(0);
    try {
      if (options.port > 0) return std::make_unique<Server>(options);
    } catch (const Failure& taken) {
      Log::Info("The sandbox takes another port: {}", taken.what());
    }
    // Without this the next try would ask for the same taken port again.
    options.port = 0;
  }
  auto server = std::make_unique<Server>(options);
  WritePrivateFile(portFile, server->Origin().substr(server->Origin().rfind(':') + 1) + "\n");
  return server;
}

void Serve(Options options, const std::filesystem::path& folder) {
  // Blocked before the server's threads exist, so that only this one takes them.
  sigset_t stop;
  sigemptyset(&stop);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stop, signal);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  std::filesystem::create_directories(folder);
  options.database = folder / "accounts.sqlite";
  const auto server = Open(options, folder / "port");
  // Written only now, since the addresses in it contain the port that Open settled on.
  WritePrivateFile(folder / "settings.json", server->Settings() + "\n");
  Log::Info("The sandbox serves at {}; the game's settings are in {}", server->Origin(), (folder / "settings.json").string());
  int received = 0;
  // Sleeps until one of the three signals arrives; returning then destroys the server, which stops
  // its threads.
  sigwait(&stop, &received);
}

}  // namespace
}  // namespace Vorlan::Sandbox

int main(int argc, char** argv) {
  using namespace Vorlan;
  Sandbox::Options options{.seed = SecureSeed()};
  std::filesystem::path folder;
  std::string time;
  bool isVeteran = false;
  CLI::App app("A game server, content host and web site on this machine, so that the game runs without an operator's.",
               "vorlan-sandbox");
  app.add_option("folder", folder, "Where it keeps the accounts and writes the game's settings.json")->required();
  app.add_flag("--veteran", isVeteran, "New accounts start with every feature unlocked");
  app.add_option("--port", options.port, "The port (default: the last one, or else a free one)")->check(CLI::Range(1, 65535));
  app.add_option("--seed", options.seed, "Repeats the same drops and draws");
  app.add_option("--time", time, "Stops the clock at this moment, such as \"2030-04-01 12:00:00\"");
  // Returns from main by itself on a wrong argument or a call for help.
  CLI11_PARSE(app, argc, argv);

  const bool succeeded = Contain([&] {
    if (isVeteran) options.start = Sandbox::Start::Veteran;
    if (!time.empty()) options.time = DateTime::Parse(time);
    Sandbox::Serve(options, folder);
  });
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
