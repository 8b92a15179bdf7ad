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

  void SaveCheckUserData(const std::string& targetUserId, const Identity& own);
  void DeleteTakeOver();

 private:
  ZqLibrary::Encyption::EncryptedPreferences& store_;
};
using ITakeOver = TakeOver;

}  // namespace Vorlan::Domain::TakeOver::Model
