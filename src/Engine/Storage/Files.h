#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Files that only their owner can read, and that a crash never leaves half written. Failures throw `Failure`.
namespace Vorlan::Engine::Files {

class Draft;
class WriteOutcome;
/// What became of a write handed over to be done later.
using Written = std::shared_ptr<const WriteOutcome>;

/// None when there is no such file. What the `Writer` has yet to write counts as written, here and below.
[[nodiscard]] std::optional<std::string> Read(const std::filesystem::path& file);
/// Replaces the file in one step, creating its folder if need be, and returns once it is on the disk.
void Write(const std::filesystem::path& file, std::string_view bytes);
/// Replaces the file as `Write` does, on the `Writer`'s thread if there is one, or else at once. Throws nothing: a failure is
/// logged and told by the outcome.
Written WriteLater(const std::filesystem::path& file, std::string bytes);
/// Puts a draft in its file's place as its `Commit` does, likewise. A failure is told by the outcome alone.
Written CommitLater(std::unique_ptr<Draft> draft);
/// Deletes every file directly in `folder`, in turn with the writes handed over before and after, as `WriteLater` writes. From
/// then on none of them is read, found or listed, but those written again later. A failure to delete one is logged and told by
/// the outcome, and the others are deleted all the same.
Written EmptyFolderLater(const std::filesystem::path& folder);
/// Waits until what the `Writer` has of `file` is written, or for everything if `file` is empty; answers whether that came
/// within `patience`.
bool WaitForWrites(const std::filesystem::path& file = {},
                   std::chrono::milliseconds patience = std::chrono::milliseconds(std::chrono::hours(1)));
/// Whether the `Writer` would take one more write at once, rather than keep its caller waiting for room; always with none.
[[nodiscard]] bool HasRoom();
[[nodiscard]] bool Exists(const std::filesystem::path& file);
/// Does nothing when there is no such file. A write of it that waits is dropped, and a draft that waits to take its place fails.
void Delete(const std::filesystem::path& file);
void CreateFolder(const std::filesystem::path& folder);
/// The files directly in a folder, sorted; none when there is no such folder. The aside files of open drafts are not among them.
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

/// A file that is written aside and takes its place only on `Commit`. Without that, nothing remains of it. Each draft that is
/// open has an aside file of its own, so that a download and a save of the same file never write into one.
class Draft {
 public:
  explicit Draft(std::filesystem::path file);
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft();

  [[nodiscard]] const std::filesystem::path& File() const { return file_; }

  void Append(std::string_view bytes);
  /// Syncs what was appended and only then renames it into the file's place, so that a crash at any moment leaves either the
  /// old file or the new one, whole.
  void Commit();

 private:
  std::filesystem::path file_;
  std::filesystem::path aside_;
  int descriptor_ = -1;
};

/// The state of a write handed over to the `Writer`, which any thread may look at. A write that a newer one of the same file
/// replaced before its turn shares that one's outcome.
class WriteOutcome {
 public:
  /// Whether the file is in its place, or the write failed.
  [[nodiscard]] bool IsDone() const { return state_.load(std::memory_order_acquire) != State::Waiting; }
  [[nodiscard]] bool IsFailed() const { return state_.load(std::memory_order_acquire) == State::Failed; }
  /// Why it failed, once it has.
  [[nodiscard]] std::string Error() const { return IsFailed() ? error_ : std::string(); }

  /// Called once, by whoever did the write.
  void Finish(std::string error);

 private:
  enum class State { Waiting, Written, Failed };
  std::atomic<State> state_ = State::Waiting;
  std::string error_;
};

/// Writes files on a thread of its own, so that a frame does not wait for the disk to sync them. Each is written aside, synced
/// and renamed into its place, in the order handed over, and a file handed over again before its turn is written once, with the
/// newest bytes, in the newer place. A folder to empty is emptied in its turn too. At most `capacity` wait; a caller beyond that
/// waits for room. While one lives, `WriteLater` and `CommitLater` go to it. Destroying it writes all that waits, so the platform
/// that owns it outlives every store that writes through it. There is no thread after it is gone, which a copy of the process
/// made by `fork` relies on.
class Writer {
 public:
  explicit Writer(std::size_t capacity = 64);
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer();

  struct Queue;

 private:
  std::shared_ptr<Queue> queue_;
  std::shared_ptr<Queue> previous_;
};

}  // namespace Vorlan::Engine::Files
