#pragma once

#include <string>

#include "ZqLibrary/Encyption/EncryptedPreferences.h"

namespace Vorlan::Domain::TakeOver::Model {

/// What a device logs in with.
struct Identity {
  std::string UserId;
  std::string Uuid;
  std::string UuidCheck;

  bool operator==(const Identity&) const = default;
};

/// The record of a take-over that the server has allowed and that is not known to have finished. If the game ends in between,
/// the next start-up finds out from it which of the two accounts the device now has. It reads the store at every call.
class TakeOver {
 public:
  explicit TakeOver(ZqLibrary::Encyption::EncryptedPreferences& store) : store_(store) {}

  [[nodiscard]] bool IsTakeOver() const;
  /// The account to take over, under this device's UUID.
  [[nodiscard]] Identity Pending() const;
  /// The device's own account.
  [[nodiscard]] Identity Previous() const;

  /// Hands the record to the disk and returns at once; `IsSaving` tells while it is on its way.
  void SaveCheckUserData(const std::string& targetUserId, const Identity& own);
  /// Whether the record saved last is not on the disk yet while its write is under way, for a few seconds at most. The take-over
  /// is asked for only once it is there, so that a start after a crash in between finds out what became of it.
  [[nodiscard]] bool IsSaving();
  /// Whether the disk does not hold the record saved last because its write failed.
  [[nodiscard]] bool HasFailedToSave();
  void DeleteTakeOver();

 private:
  ZqLibrary::Encyption::EncryptedPreferences& store_;
};
using ITakeOver = TakeOver;

}  // namespace Vorlan::Domain::TakeOver::Model
