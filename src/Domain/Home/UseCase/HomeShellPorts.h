#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "App/Menu.h"
#include "Domain/Home/Model/BadgeNotification.h"

namespace Vorlan::Domain::Home::UseCase {

/// Moves between the menus of the home scene, without waiting for the move.
class IMenuTransition {
 public:
  virtual ~IMenuTransition() = default;
  virtual void Initialize(App::Menu menu, std::any argument = {}) = 0;
  virtual void Transition(App::Menu menu, std::any argument = {}) = 0;
  /// To the home menu.
  virtual void Return() = 0;
};

/// The view of the menu bar.
class IGlobalMenuRender {
 public:
  virtual ~IGlobalMenuRender() = default;
  /// The quest menu's bar has a home button in place of the quest button.
  virtual void Render(bool isQuest) = 0;
  virtual void Hide() = 0;
  /// An empty name brings the normal picture back.
  virtual void SetQuestButtonEventView(const std::string& footerImageName) = 0;
  virtual void SetBadgeNotification(Model::GlobalButtonType button, bool isActive, int counter) = 0;
  virtual void SetMenuLock(Model::GlobalButtonType button, bool isLock) = 0;
};

/// The presenter of the menu bar, which keeps badges off locked buttons.
class IGlobalMenuRenderable {
 public:
  virtual ~IGlobalMenuRenderable() = default;
  virtual void SetQuestButtonEventView(const std::string& footerImageName) = 0;
  virtual void SetBadgeNotification(Model::GlobalButtonType button, bool isActive, int counter) = 0;
};

/// The view of the header.
class IHeaderRender {
 public:
  virtual ~IHeaderRender() = default;
  virtual void SetPlayerName(const std::string& name) = 0;
  virtual void SetPlayerRank(int rank, int currentExp, int maxExp) = 0;
  virtual void SetStamina(int stamina) = 0;
  virtual void SetMaxStamina(int maxStamina) = 0;
  virtual void SetRemainingHealTime(int totalSeconds) = 0;
  virtual void SetDiamond(int diamond) = 0;
  virtual void SetCoin(std::uint64_t coin) = 0;
  virtual void SetFavoriteUnit(const std::string& resourceId) = 0;
  virtual void Visible(bool visible) = 0;
  /// Begins the pixels of a hidden header, for its coming back.
  virtual void Prefetch() = 0;
  virtual void VisibleProfile(bool visible) = 0;
  virtual void SetActiveBadgeNotification(Model::BadgeNotificationType badgeType, bool isActive, int counter) = 0;
};

/// The header's badges in their fixed places: the profile, missions, presents and news.
using HeaderBadges = std::array<std::optional<Model::BadgeNotification>, 4>;

/// The presenter of the header.
class IHeaderRenderable {
 public:
  virtual ~IHeaderRenderable() = default;
  /// An empty place leaves its badge as it is.
  virtual void SetActiveBadgeNotification(const HeaderBadges& badges) = 0;
};

}  // namespace Vorlan::Domain::Home::UseCase
