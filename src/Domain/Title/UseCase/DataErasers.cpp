/*
 * Erases what the device keeps, either the cached content or the player's data. Clearing the cache
 * reports through the downloader's callback alone, while deleting the user ends with an event once
 * every store has been told.
 */
#include "Domain/Title/UseCase/DataErasers.h"

#include "Engine/Storage/Preferences.h"

namespace Vorlan::Domain::Title::UseCase {

void CacheClear::ClearCache(Lifetime& lifetime, std::function<void(bool)> onComplete) {
  master_.DeleteAllMaster();
  sound_.StopAll();
  sound_.ClearCache();
  downloader_.ClearCache(lifetime, std::move(onComplete));
}

void UserDataDelete::Do() {
  user_.DeleteUser();
  ResetPreferences();
  userService_.DeleteUserData();
  takeOver_.DeleteTakeOverUserDate();
  completed_.OnNext();
}

void UserDataDelete::ResetPreferences() {
  // A copy, not a reference: the reload below overwrites `settings_` from the emptied store. A
  // setting that is not written back here is lost.
  const User::Model::UserPreferences before = settings_;
  store_.DeleteAll();
  settings_.LoadFromPreferences();
  settings_.SetBgmVolume(before.BgmVolume());
  settings_.SetSeVolume(before.SeVolume());
  settings_.SetAllNotice(before.AllNotice());
  settings_.SetStaminaNotice(before.StaminaNotice());
  settings_.SetAutoBattleNotice(before.AutoBattleNotice());
  settings_.SetDailyNotice(before.DailyNotice());
  settings_.SetInGameSpeed(before.InGameSpeed());
  settings_.SetDailyMissionEnd(before.DailyMissionEnd());
  settings_.SetShopPurchaseCaution(before.ShopPurchaseCaution());
  store_.Save();
}

}  // namespace Vorlan::Domain::Title::UseCase
