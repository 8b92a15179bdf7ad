#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Files that only their owner can read, and that a crash never leaves half written. Failures throw `Failure`.
namespace Vorlan::Engine::Files {

/// None when there is no such file.
[[nodiscard]] std::optional<std::string> Read(const std::filesystem::path& file);
/// Replaces the file in one step, creating its folder if need be.
void Write(const std::filesystem::path& file, std::string_view bytes);
[[nodiscard]] bool Exists(const std::filesystem::path& file);
/// Does nothing when there is no such file.
void Delete(const std::filesystem::path& file);
void CreateFolder(const std::filesystem::path& folder);
/// The files directly in a folder, sorted; none when there is no such folder.
[[nodiscard]] std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

/// Whether a name from outside means one entry of a folder: not empty, not hidden, without separators or control characters.
[[nodiscard]] bool IsPlainName(std::string_view name);
/// Whether it is plain names joined by "/", and so cannot lead out of a folder.
[[nodiscard]] bool IsPlainPath(std::string_view path);

/// Goes up by one each time that writes begin to fail, after the start or a write that succeeded, so that the player can be told
/// once of each spell of a full or read-only disk. Safe from any thread.
[[nodiscard]] int WriteFailureSpells();

/// Makes every later write, creation or deletion inside `folder` fail with the system's error number `error`, such as ENOSPC for
/// a full disk or EROFS for a read-only one, as the disk itself would; 0 ends it. For drills of the whole game.
void SimulateWriteFailure(const std::filesystem::path& folder, int error);

/// A file that is written aside and takes its place only on `Commit`. Without that, nothing remains of it.
class Draft {
 public:
  explicit Draft(std::filesystem::path file);
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft();

  void Append(std::string_view bytes);
  void Commit();

 private:
  std::filesystem::path file_;
  std::filesystem::path aside_;
  int descriptor_ = -1;
};

}  // namespace Vorlan::Engine::Files
