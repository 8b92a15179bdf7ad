#include "Domain/User/Model/UserPreferences.h"

#include <string>

#include "Engine/Storage/Preferences.h"

namespace Vorlan::Domain::User::Model {
namespace {

constexpr int On = 1;
constexpr int Off = 0;

std::string PromotionalItemKey(int id) { return "PromotionalShopItemRead_" + std::to_string(id); }

}  // namespace

UserPreferences::UserPreferences(Engine::Preferences& store) : store_(store) { LoadFromPreferences(); }

void UserPreferences::LoadFromPreferences() {
  // Players' devices hold these keys, odd spellings included.
  const auto load = [this](const char* key, int fallback) { return Setting{key, store_.GetInt(key, fallback)}; };
  bgmVolume_ = load("BgmVolume", 10);
  seVolume_ = load("SeVolume", 10);
  effectLight_ = load("EffectLight", Off);
  allNotice_ = load("AllNotice", On);
  staminaNotice_ = load("StaminaNotice", On);
  autoBattleNotice_ = load("AutoBattleNotice", On);
  dailyNotice_ = load("DailyNotice", On);
  inGameSpeed_ = load("InGameSpeed", 1);
  inGameAutoActiveSkill_ = load("InGameAutoActiveSkill", On);
  dailyMissionEnd_ = load("DailyMissionEnd", Off);
  dailyFirstPurchase_ = load("DailyFirstPurchase", Off);
  dailyCheckWishUnit_ = load("DailyCheckWishUnit", Off);
  isLoginBonusDisplayed_ = load("IsLoginBonusDisplayed", Off);
  shopPurchaseCaution_ = load("ShopPurchaseCautionKey_", Off);
  requestReview_ = load("RequestReview", Off);
  promotionalShopItemRead_ = {"PromotionalShopItemRead", Off};
  promotionalShopItemReadId_ = 0;
}

void UserPreferences::SetPromotionalShopItemReadId(int id, bool isOn) {
  promotionalShopItemReadId_ = id;
  store_.SetInt(PromotionalItemKey(id), isOn ? On : Off);
}

bool UserPreferences::GetPromotionalShopItemReadId(int id) const { return store_.GetInt(PromotionalItemKey(id)) > 0; }

void UserPreferences::Write(Setting& setting, int value) {
  setting.value = value;
  store_.SetInt(setting.key, value);
}

}  // namespace Vorlan::Domain::User::Model
