/*
 * Keeps the record of a take-over as strings in the encrypted preferences, under one group of keys
 * for the pending account and one for the device's own. Saving fills both groups and then asks the
 * store to write them; the queries read the strings back at each call, so the class holds no copy
 * that could go stale.
 */
#include "Domain/TakeOver/Model/TakeOver.h"

namespace Vorlan::Domain::TakeOver::Model {
namespace {

using Store = ZqLibrary::Encyption::EncryptedPreferences;

// Both groups share this shape, so `Read` and `Write` serve either one.
struct Keys {
  std::string_view userId;
  std::string_view uuid;
  std::string_view uuidCheck;
  std::string_view password;
};

constexpr Keys PendingKeys{"TAKEOVER_USER_ID", "TAKEOVER_UUID", "TAKEOVER_UUID_CHECK", "TAKEOVER_PASSWORD"};
constexpr Keys PreviousKeys{"TAKEOVER_PRE_USER_ID", "TAKEOVER_PRE_UUID", "TAKEOVER_PRE_UUID_CHECK", "TAKEOVER_PRE_PASSWORD"};

/// What a pending take-over writes.
constexpr std::initializer_list<std::string_view> RecordNames = {
    PendingKeys.userId,  PendingKeys.uuid,  PendingKeys.uuidCheck, PendingKeys.password,
    PreviousKeys.userId, PreviousKeys.uuid, PreviousKeys.uuidCheck};

/// Stands in for the password, of which nothing is needed but that there was one.
constexpr std::string_view PasswordMarker = "*";

std::string TextOf(const Store& store, std::string_view key) { return store.GetString(key, "").value_or(""); }

Identity Read(const Store& store, const Keys& keys) {
  return {TextOf(store, keys.userId), TextOf(store, keys.uuid), TextOf(store, keys.uuidCheck)};
}

void Write(Store& store, const Keys& keys, const Identity& identity) {
  store.SetString(keys.userId, identity.UserId);
  store.SetString(keys.uuid, identity.Uuid);
  store.SetString(keys.uuidCheck, identity.UuidCheck);
}

}  // namespace

// The check value is not looked at: user id, UUID and password marker decide, and one of them
// being empty means nothing is pending.
bool TakeOver::IsTakeOver() const {
  const Identity pending = Pending();
  return !pending.UserId.empty() && !pending.Uuid.empty() && !TextOf(store_, PendingKeys.password).empty();
}

Identity TakeOver::Pending() const { return Read(store_, PendingKeys); }

Identity TakeOver::Previous() const { return Read(store_, PreviousKeys); }

void TakeOver::SaveCheckUserData(const std::string& targetUserId, const Identity& own) {
  // Only the user id differs between the two identities. With target B and own {A, u, c}, pending
  // becomes {B, u, c} and previous {A, u, c}.
  Write(store_, PendingKeys, {targetUserId, own.Uuid, own.UuidCheck});
  store_.SetString(PendingKeys.password, PasswordMarker);
  Write(store_, PreviousKeys, own);
  // Comes after all seven strings are set, so that the save covers the whole record.
  store_.Save();
}

bool TakeOver::IsSaving() { return store_.IsSaving(RecordNames); }

bool TakeOver::HasFailedToSave() { return store_.HasFailedToSave(RecordNames); }

void TakeOver::DeleteTakeOver() {
  for (const Keys& keys : {PendingKeys, PreviousKeys}) {
    for (const std::string_view key : {keys.userId, keys.uuid, keys.uuidCheck, keys.password}) store_.DeleteKey(key);
  }
  store_.Save();
}

}  // namespace Vorlan::Domain::TakeOver::Model
