/*
 * Declares the views of the home menu and the class that drives them. An arrival leads to a
 * request, whose answer goes out to the views, the badges and the popups due after a login. While
 * a tutorial runs, the request waits for its end, but the units and the auto quest button are
 * shown at once.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "App/MenuManager/IMenuSystem.h"
#include "Core/FrameLoop.h"
#include "Domain/Menu/HomeMenu/UseCase/HomeNotices.h"
#include "Domain/Menu/HomeMenu/UseCase/LoginOpen.h"
#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusPorts.h"
#include "Domain/Tutorial/Model/TutorialFlags.h"
#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserProfile.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

class IBannerRenderable {
 public:
  virtual ~IBannerRenderable() = default;
  virtual void Show(const std::vector<Model::HomeBanner>& homeBanners) = 0;
  virtual void Hide() = 0;
};

/// The heroes who stand on the home screen.
class ISelectUnitRenderable {
 public:
  virtual ~ISelectUnitRenderable() = default;
  virtual void Show(const std::vector<std::int64_t>& unitIds, bool isHome) = 0;
  virtual void Hide() = 0;
};

class IAutoQuestButtonRenderable {
 public:
  virtual ~IAutoQuestButtonRenderable() = default;
  virtual void Show(const User::Model::AutoQuestBattle& autoQuestBattle) = 0;
};

class ICampaignButtonRenderable {
 public:
  virtual ~ICampaignButtonRenderable() = default;
  virtual void SetBadgeNotification(bool isActive) = 0;
};

class IPassButtonRenderable {
 public:
  virtual ~IPassButtonRenderable() = default;
  // Takes the count itself, where the campaign button is told only whether its count is above 0.
  virtual void SetBadgeNotification(int counter) = 0;
  virtual void SetIsOpenSeasonPass(bool isVisible) = 0;
};

/// On each arrival at the home menu, fetches the home answer, shows it and decides what opens by itself. During a tutorial all
/// of that waits.
class HomeMenuTransition : public Subscriber {
 public:
  // This struct and the two below hold references, and the class keeps copies of them, so what
  // they refer to must outlive it.
  struct Screen {
    IBannerRenderable& banners;
    Home::UseCase::IGlobalMenuRenderable& bar;
    Home::UseCase::IHeaderRenderable& header;
    ICampaignButtonRenderable& campaignButton;
    IPassButtonRenderable& passButton;
    ISelectUnitRenderable& units;
    IAutoQuestButtonRenderable& autoQuestButton;
  };
  struct Player {
    User::Model::IUserPreferences& preferences;
    const User::Model::UserProfile& profile;
    const User::Model::AutoQuestBattle& autoQuest;
    const LoginBonusMenu::UseCase::ILoginBonusService& loginBonus;
    const Tutorial::Model::IReadTutorialFlags& tutorial;
  };
  struct Popups {
    ICheckLoginOpenPanelMission& panelMission;
    ICheckLoginOpenEventCalendar& eventCalendar;
    ICheckExpiredItem& expiredItems;
  };

  HomeMenuTransition(Home::UseCase::IHomeService& home, App::MenuManager::IMenuSystemObservable& menus, const Screen& screen,
                     const Player& player, const Popups& popups, Engine::Stage& stage);
  // Drops the pending waits for a tutorial or a login bonus before the base disposes of its own
  // part.
  void Dispose() override;

 private:
  void Arrive();
  void Refresh();
  void Apply(const Model::Home& home);
  // With a bonus due, resets both once-a-run flags so that the checks run again after it. They run
  // at once only when no bonus is due and no change to the home menu is under way.
  void OpenAfterLogin(const std::vector<Model::PanelMissionBanner>& sheets);
  void CheckLoginOpen(const std::vector<Model::PanelMissionBanner>& sheets);
  void ShowBadges(const std::vector<Home::Model::BadgeNotification>& badges);

  Home::UseCase::IHomeService& home_;
  Screen screen_;
  Player player_;
  Popups popups_;
  const FrameLoop& loop_;
  SceneMarker updated_;
  // Holds the waits that belong to one arrival. The next arrival clears them, so an old wait
  // cannot refresh or open popups a second time.
  Lifetime deferred_;
  bool isArriving_ = false;  ///< From the start of a change to the home menu until it has ended.
};

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
