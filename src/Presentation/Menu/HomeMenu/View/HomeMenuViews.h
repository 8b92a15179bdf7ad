#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "App/ScrollRect/ScrollSnapRect.h"
#include "App/Time/IGameTime.h"
#include "Domain/Menu/HomeMenu/Model/Home.h"
#include "Domain/Menu/HomeMenu/Model/HomeParameters.h"
#include "Domain/User/Model/QuestAids.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Common/View/Pager.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Menu::HomeMenu::View {

/// One page of the banner carousel. The mission detail shows a bare banner in it, whose taps carry none.
class Banner final : public Engine::Component {
 public:
  void Show(const Domain::Menu::HomeMenu::Model::HomeBanner& banner);
  void Show(const std::string& imageName);
  [[nodiscard]] Stream<Domain::Menu::HomeMenu::Model::HomeBanner> OnTapped() const { return tapped_; }

 private:
  void Awake() override;

  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Common::View::ContentImage> image_{this, "image"};
  std::optional<Domain::Menu::HomeMenu::Model::HomeBanner> banner_;
  Subject<Domain::Menu::HomeMenu::Model::HomeBanner> tapped_;
};

/// The home banners, one page each, which turn by themselves every few seconds unless the player has just swiped.
class Banners final : public Engine::Component {
 public:
  void Show(const std::vector<Domain::Menu::HomeMenu::Model::HomeBanner>& banners);
  void Hide();
  [[nodiscard]] Stream<Domain::Menu::HomeMenu::Model::HomeBanner> OnTappedHomeBanner() const { return tapped_; }

 private:
  void Start() override { SetVisible(false); }
  void OnDisable() override { timers_.Clear(); }
  void SetVisible(bool isVisible);
  void Advance();

  Engine::Ref<App::ScrollRect::ScrollSnapRect> scrollSnapRect_{this, "scrollSnapRect"};
  Engine::Ref<Common::View::PagerGroup> pagerGroup_{this, "pagerGroup"};
  Engine::Ref<Engine::SceneObject> contents_{this, "contents"};
  Engine::TemplateRef page_{this, "page"};
  Engine::OptionalRef<Engine::Animator> animator_{this, "animator"};
  Engine::Field<float> bannerEnabledDelay_{this, "bannerEnabledDelay", 0.3F};
  Engine::Field<float> scrollAnimationTime_{this, "scrollAnimationTime", 5};
  Engine::Field<std::string> bannerEnabledTrigger_{this, "bannerEnabledTrigger", "Play"};
  Engine::Field<std::string> bannerOpenAnimationName_{this, "bannerOpenAnimationName", "Home_Banners_open"};
  bool isUserSnapped_ = false;
  int pages_ = 0;
  Lifetime timers_;
  Subject<Domain::Menu::HomeMenu::Model::HomeBanner> tapped_;
};

/// Tells whether an auto quest runs and how long it has left, and turns to its ended look the frame that it ends.
class AutoQuestButton final : public Engine::Component {
 public:
  void Show(const Domain::User::Model::AutoQuestBattle& autoQuestBattle, const App::Time::IGameTime& gameTime);
  [[nodiscard]] Stream<> OnTapped() const { return button_->OnClick(); }

 private:
  void LateUpdate() override { UpdateShow(); }
  void UpdateShow();

  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::SceneObject> baseImage_{this, "baseImage"};
  Engine::Ref<Engine::SceneObject> finishImage_{this, "finishImage"};
  Engine::Ref<Engine::Animator> goingAnimator_{this, "goingAnimator"};
  Engine::Ref<Engine::Animator> completedAnimator_{this, "completedAnimator"};
  Engine::Ref<Engine::Label> remainText_{this, "remainText"};
  const Domain::User::Model::AutoQuestBattle* autoQuestBattle_ = nullptr;
  const App::Time::IGameTime* gameTime_ = nullptr;
  /// Which look is on: none, running or ended.
  enum class Look { None, Running, Ended } look_ = Look::None;
};

/// Leads to the season pass, with a badge of what it holds to receive.
class PassButton final : public Engine::Component {
 public:
  void SetBadgeNotification(int counter) { notificationBadge_->Initialize(counter > 0, counter); }
  [[nodiscard]] Stream<> OnPassTapped() const { return button_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Common::View::NotificationBadge> notificationBadge_{this, "notificationBadge"};
};

/// Opens the campaigns; its badge is a dot.
class CampaignButton final : public Engine::Component {
 public:
  void SetBadgeNotification(bool isActive) { notificationBadge_->Initialize(isActive, 0); }
  [[nodiscard]] Stream<> OnTapped() const { return button_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Common::View::NotificationBadge> notificationBadge_{this, "notificationBadge"};
};

class ICalenderButtonObservable {
 public:
  [[nodiscard]] virtual Stream<> OnCalenderTapped() const = 0;

 protected:
  ~ICalenderButtonObservable() = default;
};

/// Opens the event calendar.
class CalenderButton final : public Engine::Component, public ICalenderButtonObservable {
 public:
  [[nodiscard]] Stream<> OnCalenderTapped() const override { return button_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
};

/// One hero's place; the profile uses it too.
class SelectUnit final : public Engine::Component {
 public:
  /// Resource id 0 is an empty place.
  void Show(std::int64_t resourceId);

 private:
  void Awake() override;

  Engine::Ref<Common::View::ContentImage> unitImage_{this, "unitImage"};
  Lifetime check_;
};

/// Three heroes who stand on the home screen or in the profile, by `isHome`.
class SelectUnits final : public Engine::Component {
 public:
  void Show(const std::array<std::int64_t, 3>& resourceIds, bool isHome);
  void StartShowAnimation();
  void Hide();

 private:
  Engine::RefList<SelectUnit> selectUnits_{this, "selectUnits"};
  Engine::Field<bool> isHome_{this, "isHome", true};
  Engine::OptionalRef<Engine::CanvasGroup> group_{this, "group"};
  Lifetime fade_;
};

/// Offers one shop item on entering the home screen, with a way into the shop and a box not to offer it again.
class ModalPromotionalShopItem final
    : public Modal::View::ModalView<Domain::Menu::HomeMenu::Model::PromotionalShopItemParameters> {
 public:
  void OnInitialize(Domain::Menu::HomeMenu::Model::PromotionalShopItemParameters& parameters) override;

 private:
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<Common::View::ContentImage> bannerImage_{this, "bannerImage"};
  Engine::Ref<Engine::SceneObject> costIcon_{this, "costIcon"};
  Engine::Ref<Engine::SceneObject> paidCostText_{this, "paidCostText"};
  Engine::Ref<Engine::Label> cost_{this, "cost"};
  Engine::Ref<Engine::SceneObject> remainingRoot_{this, "remainingRoot"};
  Engine::Ref<Engine::Label> remainingCount_{this, "remainingCount"};
  Engine::Ref<Engine::Label> remainingCountMax_{this, "remainingCountMax"};
  Engine::Ref<Engine::SceneObject> endDateRoot_{this, "endDateRoot"};
  Engine::Ref<Engine::Label> endDate_{this, "endDate"};
  Engine::Ref<Engine::Toggle> readToggle_{this, "readToggle"};
  Engine::Ref<Engine::Button> shopButton_{this, "shopButton"};
  Engine::Field<Vector2> packBannerSize_{this, "packBannerSize", Vector2{480, 280}};
};

}  // namespace Vorlan::Presentation::Menu::HomeMenu::View
