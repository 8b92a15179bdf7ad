#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Vorlan::Engine::Assets {

/// The bytes of the markup files of a folder, read ahead of their first use, and each let go once it is taken: the main thread
/// that opens a screen, menu or modal for the first time then reads none of its files from the disk, where a file that the system
/// no longer keeps in its cache waits for it, tens of milliseconds on a busy machine. Any thread may use one.
class MarkupAhead {
 public:
  /// Reads every ".xml" file in `folder` and below it, but those held or taken already.
  void ReadFrom(const std::filesystem::path& folder);
  /// A copy of the bytes of the file at `path` in the folder, if they were read ahead and are held.
  [[nodiscard]] std::optional<std::string> Find(std::string_view path) const;
  /// The bytes of the file at `path`, if held, which are then let go; nor is the file read ahead again.
  std::optional<std::string> Take(std::string_view path);

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string, std::less<>> held_;
  std::set<std::string, std::less<>> taken_;
};

/// Whether "<address>.xml" is an overlay's or a built-in file, told without reading a file that has been read or parsed.
[[nodiscard]] bool HasMarkup(std::string_view address);

/// Reads the built-in markup ahead, for a worker as the app starts: `Read` and `FindMarkup` answer from what it read.
void ReadMarkupAhead();

}  // namespace Vorlan::Engine::Assets
