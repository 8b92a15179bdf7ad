/*
 * Loads, changes and erases the player's identity and data versions, and keeps a few yes-or-no
 * settings as the integers 1 and 0. `User` works on copies in memory: the constructor fills them,
 * the setters change them, and only the save and delete methods write them back. An identity is
 * thus there from construction on, either the stored one or one drawn on the spot.
 */
#include "Data/DataStore/LocalData/User.h"

#include "Config/Global.h"
#include "Core/Random.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Data::DataStore::LocalData {
namespace {

// The key texts name entries on players' devices. A changed text would leave the old entry unread,
// and a changed identity key would make an existing player look new.
constexpr std::string_view UserIdSaveKey = "USERID_SAVE_KEY";
constexpr std::string_view UuidSaveKey = "UUID_SAVE_KEY";
constexpr std::string_view UuidHashSaveKey = "UUID_HASH_SAVE_KEY";
constexpr std::string_view MasterVersionSaveKey = "MASTER_VERSION_SAVE_KEY";
constexpr std::string_view AssetbundleVersionSaveKey = "ASSETBUNDLE_VERSION_SAVE_KEY";
constexpr std::string_view TakeOverNewUserKey = "TAKEOVER_NEW_USER";
constexpr std::string_view TutorialSkipEnabledKey = "TUTORIAL_SKIP_ENABLED";
constexpr std::string_view TutorialSkipExecutedKey = "TUTORIAL_SKIP_EXECUTED";

}  // namespace

User::User(ZqLibrary::Encyption::EncryptedPreferences& preferences, const Config::Global& config)
    : preferences_(preferences), config_(config) {
  InitializeUser();
  InitializeVersion();
}

void User::InitializeUser() {
  const std::string uuid = NewUuid();
  // The hash covers the identity's text followed by the salt, written as 32 hexadecimal digits.
  const std::string hash = Crypto::ToHex(Crypto::Md5(uuid + config_.GetCheckSalt()));
  // A damaged entry reads as empty and not as its default, so that it cannot pass for a new installation's.
  userId_ = preferences_.GetString(UserIdSaveKey, "").value_or("");
  // The fresh identity is the default, so it comes back only when nothing is stored. The
  // comparison below relies on this to recognise a new installation.
  uuid_ = preferences_.GetString(UuidSaveKey, uuid).value_or("");
  uuidHash_ = preferences_.GetString(UuidHashSaveKey, hash).value_or("");
  // A new installation keeps the identity it has drawn from the start: the server makes its account at the first request that
  // carries it, and when the answer is lost on its way back, the next start must ask with the same identity to find it.
  if (uuid_ == uuid) {
    // Replaces a hash that may remain from another identity, so that the saved pair matches.
    uuidHash_ = hash;
    preferences_.SetString(UuidSaveKey, uuid_);
    preferences_.SetString(UuidHashSaveKey, uuidHash_);
    preferences_.Save();
  }
}

void User::InitializeVersion() {
  masterVersion_ = preferences_.GetInt(MasterVersionSaveKey, 0);
  assetbundleVersion_ = preferences_.GetInt(AssetbundleVersionSaveKey, 0);
}

// Changes memory only; `SaveUser` must follow for the new identity to outlast this run.
void User::Update(std::string userId, std::string uuid, std::string uuidHash) {
  userId_ = std::move(userId);
  uuid_ = std::move(uuid);
  uuidHash_ = std::move(uuidHash);
}

void User::SaveUser() {
  preferences_.SetString(UserIdSaveKey, userId_);
  preferences_.SetString(UuidSaveKey, uuid_);
  preferences_.SetString(UuidHashSaveKey, uuidHash_);
  preferences_.Save();
}

bool User::IsSavingUser() { return preferences_.IsSaving({UserIdSaveKey, UuidSaveKey, UuidHashSaveKey}); }

bool User::HasFailedToSaveUser() { return preferences_.HasFailedToSave({UserIdSaveKey, UuidSaveKey, UuidHashSaveKey}); }

// The keys must go before `InitializeUser` runs, or it would read the old identity back.
// Afterwards the user id is empty and a new identity is already drawn and saved.
void User::DeleteUser() {
  for (const std::string_view key : {UserIdSaveKey, UuidSaveKey, UuidHashSaveKey}) preferences_.DeleteKey(key);
  preferences_.Save();
  InitializeUser();
}

void User::SaveVersion() {
  preferences_.SetInt(MasterVersionSaveKey, masterVersion_);
  preferences_.SetInt(AssetbundleVersionSaveKey, assetbundleVersion_);
  preferences_.Save();
}

// Reading again after the deletion sets both versions in memory to 0.
void User::DeleteVersion() {
  for (const std::string_view key : {MasterVersionSaveKey, AssetbundleVersionSaveKey}) preferences_.DeleteKey(key);
  preferences_.Save();
  InitializeVersion();
}

// Assigns from right to left, so each pair starts out equal and a later change to the current
// value leaves the earlier one intact.
void TakeOverUser::Update(const Domain::User::Model::IUser& user) {
  BeforeUserID = UserID = user.UserID();
  BeforeUUID = UUID = user.UUID();
  BeforeUUIDHash = UUIDHash = user.UUIDHash();
  IsCreateNewUser = false;
}

void TakeOverUser::SaveTakeOverNewUser() {
  preferences_.SetInt(TakeOverNewUserKey, IsCreateNewUser ? 1 : 0);
  preferences_.Save();
}

bool TutorialSkipSettings::IsTutorialSkipEnabled() const { return preferences_.GetInt(TutorialSkipEnabledKey) == 1; }

void TutorialSkipSettings::SetIsTutorialSkipEnabled(bool isEnabled) {
  preferences_.SetInt(TutorialSkipEnabledKey, isEnabled ? 1 : 0);
}

bool TutorialSkipSettings::IsTutorialSkipExecuted() const { return preferences_.GetInt(TutorialSkipExecutedKey) == 1; }

void TutorialSkipSettings::SetIsTutorialSkipExecuted(bool isExecuted) {
  preferences_.SetInt(TutorialSkipExecutedKey, isExecuted ? 1 : 0);
}

}  // namespace Vorlan::Data::DataStore::LocalData
