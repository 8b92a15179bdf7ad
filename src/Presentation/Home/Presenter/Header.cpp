/*
 * Carries changes in the player's models over to the header's view, through subscriptions that the
 * constructor sets up on lifetime_. Stamina is also refreshed by a repeating interval, which shows
 * the healing between changes of the model. Menu changes decide how much of the header is visible,
 * while badges arrive by a direct call.
 */
#include "Presentation/Home/Presenter/Header.h"

#include <algorithm>

#include "Core/FrameLoop.h"

namespace Vorlan::Presentation::Home::Presenter {

using namespace Domain::User::Model;

Header::Header(const UserAttribute& attribute, const Wallet& wallet, Domain::Home::UseCase::IHeaderRender& view,
               const UserProfile& profile, const Domain::User::UseCase::IPlayerLevelExpSettingsService& levels,
               const App::MenuManager::IMenuSystemObservable& menus, const Domain::Unit::UseCase::IUnitService& units,
               const FrameLoop& loop)
    : view_(view) {
  profile.Name.Subscribe(lifetime_, [this](const std::string& name) { view_.SetPlayerName(name); });
  attribute.TotalExp.Subscribe(lifetime_, [&, this](int totalExp) {
    // Progress is counted from the start of the current level: with a total of 1250, a level start
    // of 1000 and the next level at 1500, the view gets 250 of 500.
    const int levelStart = levels.GetNowMaxExp();
    view_.SetPlayerRank(attribute.Level.Value(), totalExp - levelStart, levels.GetNeedNextLevelExp() - levelStart);
  });
  FollowStamina(attribute, loop);
  FollowWallet(wallet);
  profile.FavoriteUnitId.Subscribe(lifetime_, [&, this](std::int64_t unitId) {
    // An unknown unit leaves the picture as it was.
    if (const auto unit = units.RequestGetUserUnit(unitId)) view_.SetFavoriteUnit(unit->Profile().ResourceId.Value);
  });
  FollowMenus(menus);
}

void Header::FollowStamina(const UserAttribute& attribute, const FrameLoop& loop) {
  attribute.Stamina.Subscribe(lifetime_, [this](int stamina) { view_.SetStamina(stamina); });
  attribute.StaminaMax.Subscribe(lifetime_, [this](int maxStamina) { view_.SetMaxStamina(maxStamina); });
  loop.Interval(1).Subscribe(lifetime_, [&, this] {
    // At the maximum there is no healing time to count, so the tick leaves the view alone.
    if (attribute.IsMaxStamina()) return;
    view_.SetRemainingHealTime(attribute.GetRemainingHealTime());
    view_.SetStamina(attribute.GetNowStamina());
  });
}

void Header::FollowWallet(const Wallet& wallet) {
  // Either balance changes the total, so the handler ignores the single value it receives and asks
  // the wallet.
  const auto showDiamonds = [&, this](int) { view_.SetDiamond(wallet.GetTotalDiamond()); };
  wallet.FreeDiamond.Subscribe(lifetime_, showDiamonds);
  wallet.PaidDiamond.Subscribe(lifetime_, showDiamonds);
  wallet.Coin.Subscribe(lifetime_, [this](std::uint64_t coin) { view_.SetCoin(coin); });
}

void Header::FollowMenus(const App::MenuManager::IMenuSystemObservable& menus) {
  const auto entersOneOf = [&menus](const App::MenuManager::TransitionMenu& change, std::initializer_list<App::Menu> list) {
    return std::ranges::any_of(list, [&](App::Menu menu) { return menus.IsMatchMenu(menu, change.NextMenu); });
  };
  // The handler takes its own copy of entersOneOf, since the local one ends with this method.
  menus.OnMenuChanged().Subscribe(lifetime_, [this, entersOneOf](const App::MenuManager::TransitionMenu& change) {
    using enum App::Menu;
    // A menu in neither list gets the header without the profile.
    view_.Visible(!entersOneOf(change, {NormalMission, PanelMission, Reinforce, Gadget, LoginBonus}));
    view_.VisibleProfile(entersOneOf(change, {Home, Quest}));
  });
}

void Header::SetActiveBadgeNotification(const Domain::Home::UseCase::HeaderBadges& badges) {
  for (const auto& badge : badges) {
    // An empty entry leaves its badge untouched, whereas a count of 0 turns it off.
    if (badge) view_.SetActiveBadgeNotification(badge->BadgeType, badge->Count > 0, badge->Count);
  }
}

}  // namespace Vorlan::Presentation::Home::Presenter
