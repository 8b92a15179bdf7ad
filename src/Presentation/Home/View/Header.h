/*
 * Declares the top bar as two components: the bar itself and the stamina display it delegates to.
 * Values flow in through the render interface and are forwarded to labels, sliders and images;
 * taps flow out as streams that the bar passes on without acting on them, the friend button
 * excepted. Widgets are bound by the names given to their references, so those strings have to
 * match the names used by the scene data.
 */
#pragma once

#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Slider.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Indicators.h"

namespace Vorlan::Presentation::Home::View {

/// The header's stamina, with the countdown to the next point.
class Stamina final : public Engine::Component {
 public:
  void SetStamina(int stamina);
  void SetMaxStamina(int maxStamina);
  void SetRemainingHealTime(int totalSeconds);

 private:
  // Both setters end here, so they may be called in either order; between the two calls the
  // display briefly combines the new value with the old other one.
  void Redraw();

  Engine::Ref<Engine::Label> staminaText_{this, "staminaText"};
  Engine::Ref<Engine::Label> remainingHealTimeText_{this, "remainingHealTimeText"};
  Engine::Ref<Engine::Slider> slider_{this, "slider"};
  // Both start at 0, which draws as full with an empty bar: 0 is not below 0, so the countdown is
  // hidden, and the share of a zero maximum is 0.
  int stamina_ = 0;
  int maxStamina_ = 0;
};

/// The bar along the top of the home scene: who the player is, what they own, and the buttons of the home modals.
class Header final : public Engine::Component, public Domain::Home::UseCase::IHeaderRender {
 public:
  void SetPlayerName(const std::string& name) override { playerNameText_->SetText(name); }
  void SetPlayerRank(int rank, int currentExp, int maxExp) override;
  void SetStamina(int stamina) override { staminaView_->SetStamina(stamina); }
  void SetMaxStamina(int maxStamina) override { staminaView_->SetMaxStamina(maxStamina); }
  void SetRemainingHealTime(int totalSeconds) override { staminaView_->SetRemainingHealTime(totalSeconds); }
  void SetDiamond(int diamond) override { diamondText_->SetText(std::to_string(diamond)); }
  void SetCoin(std::uint64_t coin) override { coinText_->SetText(std::to_string(coin)); }
  void SetFavoriteUnit(const std::string& resourceId) override;
  void Visible(bool visible) override;
  void Prefetch() override;
  void VisibleProfile(bool visible) override { profile_->SetActive(visible); }
  // Not part of the render interface, so a caller needs the concrete class to reach it. It hides
  // the button's whole object, not just its response to taps.
  void VisiblePass(bool visible) { passButton_->Object().SetActive(visible); }
  void SetActiveBadgeNotification(Domain::Home::Model::BadgeNotificationType badgeType, bool isActive, int counter) override;

  // The click streams are const members, which lets a holder of the const alias at the end of this
  // header subscribe to taps while being unable to call the setters.
  [[nodiscard]] Stream<> OnClickOption() const { return optionButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickPresent() const { return presentButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickNews() const { return newsButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickMission() const { return missionButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickProfile() const { return profileButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickPurchaseDiamond() const { return purchaseDiamondButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickRecoveryStamina() const { return recoveryStaminaButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClickPass() const { return passButton_->OnClick(); }

 private:
  // Subscribes the friend button for the component's lifetime and plays the first show animation;
  // later ones come from `Visible(true)`.
  void Awake() override;

  Engine::Ref<Engine::Label> playerNameText_{this, "playerNameText"};
  Engine::Ref<Engine::Label> playerRankText_{this, "playerRankText"};
  Engine::Ref<Engine::Slider> gauge_{this, "gauge"};
  Engine::Ref<Stamina> staminaView_{this, "staminaView"};
  Engine::Ref<Engine::Label> diamondText_{this, "diamondText"};
  Engine::Ref<Engine::Label> coinText_{this, "coinText"};
  Engine::Ref<Common::View::ContentImage> unitIconImage_{this, "unitIconImage"};
  Engine::Ref<Engine::SceneObject> profile_{this, "profile"};
  Engine::Ref<Engine::Button> optionButton_{this, "optionButton"};
  // The one optional widget here: a layout may leave it out, so test it before use.
  Engine::OptionalRef<Engine::Button> friendButton_{this, "friendButton"};
  Engine::Ref<Engine::Button> newsButton_{this, "newsButton"};
  Engine::Ref<Engine::Button> presentButton_{this, "presentButton"};
  Engine::Ref<Engine::Button> missionButton_{this, "missionButton"};
  Engine::Ref<Engine::Button> profileButton_{this, "profileButton"};
  Engine::Ref<Engine::Button> passButton_{this, "passButton"};
  Engine::Ref<Engine::Button> purchaseDiamondButton_{this, "purchaseDiamondButton"};
  Engine::Ref<Engine::Button> recoveryStaminaButton_{this, "recoveryStaminaButton"};
  /// In the order of `BadgeNotificationType`.
  Engine::RefList<Common::View::NotificationBadge> badges_{this, "badges"};
};
using IHeaderObservable = const Header;

}  // namespace Vorlan::Presentation::Home::View
