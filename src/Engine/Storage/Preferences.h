#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Core/Ambient.h"

namespace Vorlan::Engine {

namespace Files {
class WriteOutcome;
}

/// The device's key-value store. A key holds one int, float or text; read as another type it gives the default.
/// Changes reach the disk on `Save`, on destruction, and through `Platform` whenever the app is paused. Each save replaces the
/// file and then its copy "<file>.backup", each whole or not at all, so that what a damaged disk spoils in one is read from the
/// other. It writes through the `Files::Writer` where there is one, so that a save does not hold up the frame.
class Preferences : public Ambient<Preferences> {
 public:
  /// A store that lives in memory only.
  Preferences() = default;
  /// A file that cannot be understood is reported and kept beside the new one, as "<file>.damaged", and its copy is read.
  explicit Preferences(std::filesystem::path file);
  ~Preferences() { Save(); }

  [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  [[nodiscard]] bool HasKey(std::string_view key) const { return entries_.contains(key); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// A failure is logged, and the changes wait for the next attempt.
  void Save();
  /// Saves what changed since the last save, without waiting: answers whether the file on the disk does not hold the values of
  /// `keys` that the store holds yet while its write is under way: for what a crash that follows must not lose, such as the
  /// account, so that what relies on it can wait for it a frame at a time. Only the file counts, which a start reads before its
  /// copy; other changes may still be being written. A write that failed, or that has taken more than a few seconds, ends the
  /// wait; the next `Save` tries it again.
  [[nodiscard]] bool IsSaving(std::span<const std::string> keys);
  /// Whether the file on the disk does not hold the values of `keys` that the store holds because its last write failed, as on
  /// a full or read-only disk: what relies on them cannot go on once `IsSaving` has ended. The next `Save` tries it again.
  [[nodiscard]] bool HasFailedToSave(std::span<const std::string> keys);
  /// Answers once whether the file and its copy were both damaged, so that the store started empty and the player should hear
  /// of it.
  [[nodiscard]] bool TakeResetNotice();

 private:
  using Value = std::variant<int, float, std::string>;

  using Entries = std::map<std::string, Value, std::less<>>;
  using Outcome = std::shared_ptr<const Files::WriteOutcome>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  [[nodiscard]] bool IsUnsaved() const;
  /// Brings `onDisk_` up to the saves whose file has been written since it was last looked at.
  void TakeWritten();
  /// Whether the file on the disk holds the values of `keys` that the store holds, or like it, not the keys.
  [[nodiscard]] bool HoldsOnDisk(std::span<const std::string> keys) const;

  std::filesystem::path file_;
  std::filesystem::path copy_;
  Entries entries_;
  /// The last save's writes of the file and its copy.
  std::vector<Outcome> written_;
  /// What the file holds on the disk, as far as the writes known to be done tell; what a start after a crash would read.
  Entries onDisk_;
  /// The saves whose file was not yet known to be written, oldest first, each with what it wrote.
  std::deque<std::pair<Outcome, Entries>> unwritten_;
  bool isChanged_ = false;
  bool isReset_ = false;
  /// Since when `IsSaving` has answered that the file does not hold its keys yet.
  std::optional<std::chrono::steady_clock::time_point> savingSince_;
};

}  // namespace Vorlan::Engine
