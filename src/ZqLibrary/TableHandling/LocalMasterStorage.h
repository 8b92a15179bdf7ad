#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Storage/Files.h"
#include "ZqLibrary/Encyption/Encrypt.h"

namespace Vorlan::ZqLibrary::TableHandling {

/// The device's cache of master tables: one enciphered file for each name, under hashed names in a folder of its own. It holds no
/// state but the files, so a copy may load on a worker thread.
class LocalMasterStorage {
 public:
  LocalMasterStorage(const std::filesystem::path& dataFolder, Encyption::Encrypt cipher);

  /// Replaces the entry in one step, through the `Files::Writer` where there is one. A failure is logged and leaves the former
  /// entry.
  Engine::Files::Written Save(std::string_view json, std::string_view masterName);

  /// Empty when there is no such entry; none, with a log line, when it cannot be read.
  [[nodiscard]] std::optional<std::string> Load(std::string_view masterName) const;

  /// Through the `Files::Writer` too, before the entries saved after it; they read as gone at once.
  void DeleteAll();

  [[nodiscard]] std::filesystem::path GetLocalMasterDataFileFullPath(std::string_view masterName) const;

 private:
  std::filesystem::path folder_;
  Encyption::Encrypt cipher_;
};

}  // namespace Vorlan::ZqLibrary::TableHandling
