#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Host/Host.h"

namespace Vorlan::Engine {

/// What the game's program was started with.
struct CommandLine {
  HostOptions host;
  std::filesystem::path settings;  ///< Empty when none was given.
  /// The scene to open in place of the title, such as a development scene; empty for the title.
  std::string scene;
  /// Set when the program has nothing more to do: the help, the version or a mistake has been printed.
  std::optional<int> exitCode;

  static CommandLine Read(int argc, const char* const* argv);
};

}  // namespace Vorlan::Engine
