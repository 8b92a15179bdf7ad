/*
 * Declares the objects that hold who the player is and which data versions are installed. `User`
 * answers reads from memory and goes to the enciphered preferences on construction, saving and
 * deletion. Its setters do not save, so a caller changes the values first and then calls the
 * matching save method. The take-over record and the tutorial settings use the plain preferences
 * instead.
 */
#pragma once

#include <string>

#include "Domain/User/Model/IUser.h"
#include "ZqLibrary/Encyption/EncryptedPreferences.h"

namespace Vorlan::Config {
// A forward declaration is enough, because the header only refers to the class by reference.
class Global;
}

namespace Vorlan::Data::DataStore::LocalData {

/// The player's identity and data versions, kept in the enciphered preferences.
class User final : public Domain::User::Model::IUser {
 public:
  User(ZqLibrary::Encyption::EncryptedPreferences& preferences, const Config::Global& config);

  [[nodiscard]] const std::string& UserID() const override { return userId_; }
  [[nodiscard]] const std::string& UUID() const override { return uuid_; }
  [[nodiscard]] const std::string& UUIDHash() const override { return uuidHash_; }
  void Update(std::string userId, std::string uuid, std::string uuidHash) override;
  void SaveUser() override;
  // Covers the three identity entries and not the versions. A save can still be under way after
  // `SaveUser` returns, so ask here before relying on it, and then ask `HasFailedToSaveUser`.
  [[nodiscard]] bool IsSavingUser() override;
  [[nodiscard]] bool HasFailedToSaveUser() override;
  void DeleteUser() override;

  [[nodiscard]] int MasterVersion() const override { return masterVersion_; }
  // Takes effect in memory at once but is stored only by `SaveVersion`, which writes both versions
  // together.
  void SetMasterVersion(int version) override { masterVersion_ = version; }
  [[nodiscard]] int AssetbundleVersion() const override { return assetbundleVersion_; }
  void SetAssetbundleVersion(int version) override { assetbundleVersion_ = version; }
  void SaveVersion() override;
  void DeleteVersion() override;

  // This flag, the one for asset bundles and the feature version below are not saved, so each new
  // `User` starts with false, false and an empty text.
  [[nodiscard]] bool NeedRedownloadMaster() const override { return needRedownloadMaster_; }
  void SetNeedRedownloadMaster(bool isNeeded) override { needRedownloadMaster_ = isNeeded; }
  [[nodiscard]] bool NeedRedownloadAssetbundle() const override { return needRedownloadAssetbundle_; }
  void SetNeedRedownloadAssetbundle(bool isNeeded) override { needRedownloadAssetbundle_ = isNeeded; }
  [[nodiscard]] const std::string& FeatureShowUntilVersion() const override { return featureShowUntilVersion_; }
  void SetFeatureShowUntilVersion(std::string version) override { featureShowUntilVersion_ = std::move(version); }

 private:
  void InitializeUser();
  void InitializeVersion();

  // Both references are borrowed, so the preferences and the configuration must outlive this
  // object. `DeleteUser` needs the salt from the configuration again long after construction.
  ZqLibrary::Encyption::EncryptedPreferences& preferences_;
  const Config::Global& config_;
  std::string userId_;
  std::string uuid_;
  std::string uuidHash_;
  int masterVersion_ = 0;
  int assetbundleVersion_ = 0;
  bool needRedownloadMaster_ = false;
  bool needRedownloadAssetbundle_ = false;
  std::string featureShowUntilVersion_;
};

// Holds an identity twice, before and after a take-over, in fields that it inherits.
class TakeOverUser final : public Domain::User::Model::ITakeOverUser {
 public:
  explicit TakeOverUser(Engine::Preferences& preferences) : preferences_(preferences) {}

  /// Takes the present identity as both the one before and the one after.
  void Update(const Domain::User::Model::IUser& user);
  // Stores only the new-user flag, as 1 or 0; the identities themselves are not written here.
  void SaveTakeOverNewUser();

 private:
  Engine::Preferences& preferences_;
};

/// Whether the guided battles are to be skipped, and whether they have been. A change is saved with the next flush.
class TutorialSkipSettings {
 public:
  explicit TutorialSkipSettings(Engine::Preferences& preferences) : preferences_(preferences) {}

  [[nodiscard]] bool IsTutorialSkipEnabled() const;
  void SetIsTutorialSkipEnabled(bool isEnabled);
  [[nodiscard]] bool IsTutorialSkipExecuted() const;
  void SetIsTutorialSkipExecuted(bool isExecuted);

 private:
  Engine::Preferences& preferences_;
};
using ITutorialSkipSettings = TutorialSkipSettings;

}  // namespace Vorlan::Data::DataStore::LocalData
