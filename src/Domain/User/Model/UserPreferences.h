#pragma once

namespace Vorlan::Engine {
class Preferences;
}

namespace Vorlan::Domain::User::Model {

/// The settings and small flags that live only on the device. A setter writes to the preference store but does not flush it.
class UserPreferences {
 public:
  /// The engine's volume for one step.
  static constexpr float UseVolumeRate = 0.1F;

  /// The keys in the preference store. Players' devices hold them, odd spellings included.
  struct UserPreferencesKey {
    static constexpr const char* BgmVolume = "BgmVolume";
    static constexpr const char* SeVolume = "SeVolume";
    static constexpr const char* EffectLight = "EffectLight";
    static constexpr const char* AllNotice = "AllNotice";
    static constexpr const char* StaminaNotice = "StaminaNotice";
    static constexpr const char* AutoBattleNotice = "AutoBattleNotice";
    static constexpr const char* DailyNotice = "DailyNotice";
    static constexpr const char* InGameSpeed = "InGameSpeed";
    static constexpr const char* InGameAutoActiveSkill = "InGameAutoActiveSkill";
    static constexpr const char* DailyMissionEnd = "DailyMissionEnd";
    static constexpr const char* ShopPurchaseCaution = "ShopPurchaseCautionKey_";
    /// Written, but never read back: it lasts for one run of the app.
    static constexpr const char* PromotionalShopItemRead = "PromotionalShopItemRead";
    /// Followed by the item's id.
    static constexpr const char* PromotionalShopItemReadId = "PromotionalShopItemRead_";
    static constexpr const char* DailyFirstPurchase = "DailyFirstPurchase";
    static constexpr const char* DailyCheckWishUnit = "DailyCheckWishUnit";
    static constexpr const char* IsLoginBonusDisplayed = "IsLoginBonusDisplayed";
    static constexpr const char* RequestReview = "RequestReview";
  };

  explicit UserPreferences(Engine::Preferences& store);

  /// Reads every setting anew; one that is not stored gets its default.
  void LoadFromPreferences();

  /// A step from 0 to 10, like the next.
  [[nodiscard]] int BgmVolume() const { return bgmVolume_.value; }
  void SetBgmVolume(int volume) { Write(bgmVolume_, volume); }
  [[nodiscard]] int SeVolume() const { return seVolume_.value; }
  void SetSeVolume(int volume) { Write(seVolume_, volume); }

  /// The battle shows fewer effects.
  [[nodiscard]] bool EffectLight() const { return effectLight_.value == 1; }
  void SetEffectLight(bool isOn) { Write(effectLight_, isOn); }

  /// The master switch of the local notifications.
  [[nodiscard]] bool AllNotice() const { return allNotice_.value == 1; }
  void SetAllNotice(bool isOn) { Write(allNotice_, isOn); }
  [[nodiscard]] bool StaminaNotice() const { return staminaNotice_.value == 1; }
  void SetStaminaNotice(bool isOn) { Write(staminaNotice_, isOn); }
  [[nodiscard]] bool AutoBattleNotice() const { return autoBattleNotice_.value == 1; }
  void SetAutoBattleNotice(bool isOn) { Write(autoBattleNotice_, isOn); }
  [[nodiscard]] bool DailyNotice() const { return dailyNotice_.value == 1; }
  void SetDailyNotice(bool isOn) { Write(dailyNotice_, isOn); }

  /// The battle's time scale.
  [[nodiscard]] int InGameSpeed() const { return inGameSpeed_.value; }
  void SetInGameSpeed(int speed) { Write(inGameSpeed_, speed); }
  [[nodiscard]] bool InGameAutoActiveSkill() const { return inGameAutoActiveSkill_.value == 1; }
  void SetInGameAutoActiveSkill(bool isOn) { Write(inGameAutoActiveSkill_, isOn); }

  /// This flag and the next three last a day: the first login of a game day clears them.
  [[nodiscard]] bool DailyMissionEnd() const { return dailyMissionEnd_.value == 1; }
  void SetDailyMissionEnd(bool isOn) { Write(dailyMissionEnd_, isOn); }
  [[nodiscard]] bool DailyFirstPurchase() const { return dailyFirstPurchase_.value == 1; }
  void SetDailyFirstPurchase(bool isOn) { Write(dailyFirstPurchase_, isOn); }
  [[nodiscard]] bool DailyCheckWishUnit() const { return dailyCheckWishUnit_.value == 1; }
  void SetDailyCheckWishUnit(bool isOn) { Write(dailyCheckWishUnit_, isOn); }
  [[nodiscard]] bool IsLoginBonusDisplayed() const { return isLoginBonusDisplayed_.value == 1; }
  void SetIsLoginBonusDisplayed(bool isOn) { Write(isLoginBonusDisplayed_, isOn); }

  /// This flag and the next mark what is shown only once.
  [[nodiscard]] bool ShopPurchaseCaution() const { return shopPurchaseCaution_.value == 1; }
  void SetShopPurchaseCaution(bool isOn) { Write(shopPurchaseCaution_, isOn); }
  [[nodiscard]] bool RequestReview() const { return requestReview_.value == 1; }
  void SetRequestReview(bool isOn) { Write(requestReview_, isOn); }

  /// The promotional shop item has been dealt with in this run of the app.
  [[nodiscard]] bool PromotionalShopItemRead() const { return promotionalShopItemRead_.value == 1; }
  void SetPromotionalShopItemRead(bool isOn) { Write(promotionalShopItemRead_, isOn); }
  /// The promotional item that was last marked in this run; 0 for none.
  [[nodiscard]] int PromotionalShopItemReadId() const { return promotionalShopItemReadId_; }
  /// Marks one promotional item as read, for good.
  void SetPromotionalShopItemReadId(int id, bool isOn);
  [[nodiscard]] bool GetPromotionalShopItemReadId(int id) const;

 private:
  /// A flag is stored as 1 or 0.
  struct Setting {
    const char* key = "";
    int value = 0;
  };

  void Write(Setting& setting, int value);

  Engine::Preferences& store_;
  Setting bgmVolume_;
  Setting seVolume_;
  Setting effectLight_;
  Setting allNotice_;
  Setting staminaNotice_;
  Setting autoBattleNotice_;
  Setting dailyNotice_;
  Setting inGameSpeed_;
  Setting inGameAutoActiveSkill_;
  Setting dailyMissionEnd_;
  Setting dailyFirstPurchase_;
  Setting dailyCheckWishUnit_;
  Setting isLoginBonusDisplayed_;
  Setting shopPurchaseCaution_;
  Setting requestReview_;
  Setting promotionalShopItemRead_;
  int promotionalShopItemReadId_ = 0;
};

using IUserPreferences = UserPreferences;
using IWriteUserPreferences = UserPreferences;
using IReadUserPreferences = const UserPreferences;

}  // namespace Vorlan::Domain::User::Model
