#pragma once

#include <string>

namespace Vorlan::Domain::User::Model {

/// Who the player is on this device, and which versions of the data it holds. The UUID and its hash are the login: never log
/// them. Changes stay in memory until they are saved.
class IUser {
 public:
  virtual ~IUser() = default;

  /// Empty for a player whom the server does not know yet.
  [[nodiscard]] virtual const std::string& UserID() const = 0;
  [[nodiscard]] virtual const std::string& UUID() const = 0;
  [[nodiscard]] virtual const std::string& UUIDHash() const = 0;
  virtual void Update(std::string userId, std::string uuid, std::string uuidHash) = 0;
  /// Hands the identity to the disk and returns at once; `IsSavingUser` tells while it is on its way, as what the server does
  /// next for a new identity must not outlive a crash that loses it.
  virtual void SaveUser() = 0;
  /// Whether the identity saved last is not on the disk yet while its write is under way, for a few seconds at most.
  [[nodiscard]] virtual bool IsSavingUser() = 0;
  /// Whether the disk does not hold the identity saved last because its write failed, as on a full or read-only disk. The next
  /// `SaveUser` tries it again.
  [[nodiscard]] virtual bool HasFailedToSaveUser() = 0;
  /// Forgets the identity and draws a new one.
  virtual void DeleteUser() = 0;

  /// A version of 0 is not known yet.
  [[nodiscard]] virtual int MasterVersion() const = 0;
  virtual void SetMasterVersion(int version) = 0;
  [[nodiscard]] virtual int AssetbundleVersion() const = 0;
  virtual void SetAssetbundleVersion(int version) = 0;
  virtual void SaveVersion() = 0;
  virtual void DeleteVersion() = 0;

  [[nodiscard]] virtual bool NeedRedownloadMaster() const = 0;
  virtual void SetNeedRedownloadMaster(bool isNeeded) = 0;
  [[nodiscard]] virtual bool NeedRedownloadAssetbundle() const = 0;
  virtual void SetNeedRedownloadAssetbundle(bool isNeeded) = 0;

  /// The app version up to which the outside-payment and serial-code buttons show; empty when the server named none.
  [[nodiscard]] virtual const std::string& FeatureShowUntilVersion() const = 0;
  virtual void SetFeatureShowUntilVersion(std::string version) = 0;
};

/// The identities before and after an account take-over, in memory only.
struct ITakeOverUser {
  std::string BeforeUserID;
  std::string BeforeUUID;
  std::string BeforeUUIDHash;
  std::string UserID;
  std::string UUID;
  std::string UUIDHash;
  std::string Password;
  bool IsCreateNewUser = false;
};

}  // namespace Vorlan::Domain::User::Model
