#pragma once

#include <filesystem>
#include <map>

#include "sandbox/Tables/Item.h"

namespace Vorlan::Sandbox {

/// The tables of sandbox/data. Requests only read it.
struct GameData {
  using Tables = std::map<std::string, Table, std::less<>>;

  /// The sample data, read and expanded on first use. Throws for a mistake in it.
  static const GameData& Sample();

  /// A master table, or else one of the server's own. Throws for an unknown name.
  const Table& operator[](std::string_view name) const;

  /// The number that a word stands for. Throws for an unknown word.
  [[nodiscard]] Int Code(std::string_view word) const;
  /// Reads a cell such as "50 Diamond" or "2 LevelItem:3".
  [[nodiscard]] Item ReadItem(std::string_view text) const;
  /// Likewise, for several with commas between.
  [[nodiscard]] std::vector<Item> ReadItems(std::string_view text) const;

  Tables master;  ///< What the game downloads.
  Tables own;     ///< What only the server sees.
  std::map<std::string, Int, std::less<>> codes;
};

/// The pieces between the separators, trimmed and without the empty ones.
std::vector<std::string> Pieces(std::string_view text, std::string_view separator);

/// The folder above the programs', which holds the sandbox's files and the packed content.
std::filesystem::path BuildFolder();
std::string ReadFile(const std::filesystem::path& file);
/// Replaces the file in one step, so that whoever waits for it reads it whole, with only its owner allowed to read it, as the
/// game's settings hold the server's keys.
void WritePrivateFile(const std::filesystem::path& file, std::string_view text);

}  // namespace Vorlan::Sandbox
