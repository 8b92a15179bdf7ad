/*
 * Loads the settings into memory at construction, after which getters read the copies and setters
 * update copy and store together. Marks for single promotional items bypass this and go to the
 * store under a key for each id.
 */
#include "Domain/User/Model/UserPreferences.h"

#include <string>

#include "Engine/Storage/Preferences.h"

namespace Vorlan::Domain::User::Model {
namespace {

constexpr int On = 1;
constexpr int Off = 0;

// Id 12 gives "PromotionalShopItemRead_12".
std::string PromotionalItemKey(int id) {
  return UserPreferences::UserPreferencesKey::PromotionalShopItemReadId + std::to_string(id);
}

}  // namespace

// Loading also gives each setting its key, which `Write` needs, so it must come before any setter.
UserPreferences::UserPreferences(Engine::Preferences& store) : store_(store) { LoadFromPreferences(); }

void UserPreferences::LoadFromPreferences() {
  using Key = UserPreferencesKey;
  const auto load = [this](const char* key, int fallback) { return Setting{key, store_.GetInt(key, fallback)}; };
  bgmVolume_ = load(Key::BgmVolume, 10);
  seVolume_ = load(Key::SeVolume, 10);
  effectLight_ = load(Key::EffectLight, Off);
  allNotice_ = load(Key::AllNotice, On);
  staminaNotice_ = load(Key::StaminaNotice, On);
  autoBattleNotice_ = load(Key::AutoBattleNotice, On);
  dailyNotice_ = load(Key::DailyNotice, On);
  inGameSpeed_ = load(Key::InGameSpeed, 1);
  inGameAutoActiveSkill_ = load(Key::InGameAutoActiveSkill, On);
  dailyMissionEnd_ = load(Key::DailyMissionEnd, Off);
  dailyFirstPurchase_ = load(Key::DailyFirstPurchase, Off);
  dailyCheckWishUnit_ = load(Key::DailyCheckWishUnit, Off);
  isLoginBonusDisplayed_ = load(Key::IsLoginBonusDisplayed, Off);
  shopPurchaseCaution_ = load(Key::ShopPurchaseCaution, Off);
  requestReview_ = load(Key::RequestReview, Off);
  // Takes its key but not the stored value, so loading again resets the flag.
  promotionalShopItemRead_ = {Key::PromotionalShopItemRead, Off};
  promotionalShopItemReadId_ = 0;
}

void UserPreferences::SetPromotionalShopItemReadId(int id, bool isOn) {
  promotionalShopItemReadId_ = id;
  store_.SetInt(PromotionalItemKey(id), isOn ? On : Off);
}

// Asks the store rather than the remembered id, so it can answer for any item.
bool UserPreferences::GetPromotionalShopItemReadId(int id) const { return store_.GetInt(PromotionalItemKey(id)) > 0; }

// Flags arrive as bool and convert to 1 or 0, matching the getters' test for 1.
void UserPreferences::Write(Setting& setting, int value) {
  setting.value = value;
  store_.SetInt(setting.key, value);
}

}  // namespace Vorlan::Domain::User::Model
