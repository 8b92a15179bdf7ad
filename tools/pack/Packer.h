#pragma once

#include <filesystem>
#include <string>

#include "Engine/Content/Bundle.h"

namespace Vorlan::Pack {

struct Options {
  std::filesystem::path source;
  std::filesystem::path output;
  /// Keeps what the generators made, from one run to the next.
  std::filesystem::path cache;
  std::string password;
  /// The game data that the content goes with, which recipes read as "_Data/<file>": the pictures of the gacha's lineups show
  /// the heroes that the data give them. May be left empty where no recipe reads it.
  std::filesystem::path data;
};

/// Brings the output folder up to date with the source folder, and answers how many files that changed. On failure the message
/// names the file at fault, and the output stays as it was.
int PackContent(const Options& options);

/// Every file as it would be packed, by its path with the extension, before it goes into a bundle. Publishes nothing.
Engine::FileSet PackedFiles(const Options& options);

/// One file as it would be packed, by its path with the extension. Publishes nothing.
std::string PackedFile(const Options& options, const std::string& path);

}  // namespace Vorlan::Pack
