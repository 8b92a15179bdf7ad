/*
 * Feeds the header's view from the player's models. The constructor makes the subscriptions,
 * partly through the three Follow methods, and after that the badges are the one thing that
 * callers push in. Only the view is a member; what else is needed later lives on in the handlers.
 */
#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Domain/User/Model/UserAttribute.h"
#include "Domain/User/Model/UserProfile.h"
#include "Domain/User/Model/Wallet.h"
#include "Domain/User/UseCase/UserPorts.h"

namespace Vorlan::inline Core {
// A forward declaration is enough, as this header names the loop only by reference.
class FrameLoop;
}

namespace Vorlan::Presentation::Home::Presenter {

/// Keeps the header in step with the player's models, counts the stamina down, and shows it in the menus that have room for it.
class Header final : public Domain::Home::UseCase::IHeaderRenderable, public Subscriber {
 public:
  // The handlers refer to the attribute, wallet, levels, menus and units, so these must outlive
  // the subscriptions, as must the view.
  Header(const Domain::User::Model::UserAttribute& attribute, const Domain::User::Model::Wallet& wallet,
         Domain::Home::UseCase::IHeaderRender& view, const Domain::User::Model::UserProfile& profile,
         const Domain::User::UseCase::IPlayerLevelExpSettingsService& levels,
         const App::MenuManager::IMenuSystemObservable& menus, const Domain::Unit::UseCase::IUnitService& units,
         const FrameLoop& loop);

  void SetActiveBadgeNotification(const Domain::Home::UseCase::HeaderBadges& badges) override;

 private:
  void FollowStamina(const Domain::User::Model::UserAttribute& attribute, const FrameLoop& loop);
  void FollowWallet(const Domain::User::Model::Wallet& wallet);
  void FollowMenus(const App::MenuManager::IMenuSystemObservable& menus);

  Domain::Home::UseCase::IHeaderRender& view_;
};

}  // namespace Vorlan::Presentation::Home::Presenter
