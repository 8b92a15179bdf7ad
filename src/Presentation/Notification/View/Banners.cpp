#include "App/Notification/AbstractNotification.h"
#include "Domain/Notification/Model/NotificationParameters.h"
#include "Engine/Ui/Label.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::Presentation::Notification::View {
namespace {

using namespace Domain::Notification::Model;
using App::Notification::AbstractNotification;
using ZqLibrary::Utilities::AnimatorHelper;

/// The warning of a maintenance, which crosses its object once from right to left.
class MaintenanceNotification final : public AbstractNotification {
  /// How far outside the text starts and ends.
  static constexpr float Margin = 50;

  void CreateDummyParameter() override {
    SetParameters(std::make_shared<MaintenanceNotificationParameters>(nullptr, DateTime()));
  }

  void OnPlayOpenAnimation() override {
    SetActive(true);
    ShowTimeLeft();
    Engine::Layout::Rebuild(Object());
    startPositionX_ = (Object().Size().x + text_->Object().Size().x) / 2 + Margin;
    text_->Object().SetAnchoredX(startPositionX_);
  }

  void OnPlayCloseAnimation() override { FinishCloseAnimation(); }

  void Update() override {
    // Switched on by its layout, or holding only the parameters that name its kind, it has no warning to give.
    const auto* warning = dynamic_cast<const MaintenanceNotificationParameters*>(GetParameters().get());
    if (!warning || !warning->GameTime) return;
    ShowTimeLeft();
    const float x = text_->Object().AnchoredPosition().x - moveSpeed_ * Loop().UnscaledDeltaTime();
    text_->Object().SetAnchoredX(x);
    if (x < -startPositionX_) Close();
  }

  void ShowTimeLeft() {
    const auto& parameters = static_cast<const MaintenanceNotificationParameters&>(*GetParameters());
    const TimeSpan left = std::max(parameters.MaintenanceTime - parameters.GameTime->Now(), TimeSpan());
    const std::string count = left.Hours() < 1 ? fmt::format("{}分", left.Minutes()) : fmt::format("{}時間", left.Hours());
    text_->SetText(count + "後からメンテナンスを予定しております");
  }

  Engine::Ref<Engine::Label> text_{this, "text"};
  /// In canvas units a second.
  Engine::Field<float> moveSpeed_{this, "moveSpeed", 150};
  float startPositionX_ = 0;
};

/// The banner of a cleared mission, which lasts as long as its animation.
class MissionCleardNotification final : public AbstractNotification {
  void CreateDummyParameter() override { SetParameters(std::make_shared<MissionCleardNotificationParameters>("")); }

  void OnPlayOpenAnimation() override {
    text_->SetText(Mission()->MissionText);
    SetActive(true);
    auto& animation = Object().Require<AnimatorHelper>();
    animation.InitializeStoppedEvent([this](const std::string&) { Close(); });
    animation.Play("Notification_Appear");
  }

  // In this order the banner is free again by the time that the next is asked for.
  void OnPlayCloseAnimation() override {
    const auto mission = Mission();
    FinishCloseAnimation();
    mission->Close();
  }

  [[nodiscard]] std::shared_ptr<MissionCleardNotificationParameters> Mission() const {
    return std::static_pointer_cast<MissionCleardNotificationParameters>(GetParameters());
  }

  Engine::Ref<Engine::Label> text_{this, "text"};
};

}  // namespace

VORLAN_COMPONENT(MaintenanceNotification);
VORLAN_COMPONENT(MissionCleardNotification);

}  // namespace Vorlan::Presentation::Notification::View
