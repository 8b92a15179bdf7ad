/*
 * Fetches the gacha lineups before the menu opens and keeps them current while its top page is in
 * view. The fetched lineups travel with the wanted id as the menu argument, and the show event
 * unpacks them into the shared `gacha_` model before showing the top page. A ticket change fetches
 * them again and carries the player's selection over by id. The wish list is fetched on request
 * and opened as a modal.
 */
#include "Domain/Menu/GachaMenu/UseCase/GachaTransitions.h"

#include "Core/FrameLoop.h"
#include "Core/Log.h"

namespace Vorlan::Domain::Menu::GachaMenu::UseCase {

using AppLinker::Model::GachaArgument;

void TransitionGacheMenu::Do(GachaArgument argument) {
  // Only the id of the incoming argument is kept; its lineups give way to the fetched ones.
  const auto open = [this, lineupId = argument.LineupId](const std::vector<Model::GachaInfo>& lineups) {
    menus_.TransitionToMenu(App::Menu::Gacha, GachaArgument{lineupId, lineups}).Subscribe(lifetime_, [] {});
    if (const auto* badge = home_.GetBadgeNotification(Home::Model::BadgeNotificationType::Gacha))
      seen_.RegisterUserNewGacha(badge->Id);
  };
  service_.RequestGachaLineUp(lifetime_, Api::Model::Reading::ToShow, open, {});
}

GachaMenuTransition::GachaMenuTransition(App::MenuManager::IMenuSystemObservable& menus, Model::IGacha& gacha,
                                         IGachaService& service, const User::Model::Wallet& wallet, IGachaTopRendarable& top,
                                         IGachaTopBgRenderable& background, const FrameLoop& loop)
    : gacha_(gacha), top_(top) {
  menus.OnShowStarted(App::Menu::Gacha).Subscribe(lifetime_, [this](const App::MenuManager::MenuParameter& shown) {
    const auto* argument = shown.As<GachaArgument>();
    argument ? ShowLineups(argument->Lineups, argument->LineupId) : top_.Show();
    isShown_ = true;
  });
  menus.OnMenuHideCompleted().Subscribe(lifetime_, [&](App::MenuManager::IMenu* menu) {
    if (!menus.IsMatchMenu(App::Menu::Gacha, menu)) return;
    top_.Hide();
    background.Hide();
    isShown_ = false;
  });
  const auto isTopShown = [this] { return isShown_ && gacha_.IsGachaTopUpdatable(); };
  // The filter below covers only the moment of the request, so the answer checks again: by then
  // the menu may be hidden or the top's updates stopped.
  const auto renew = [this, isTopShown](const std::vector<Model::GachaInfo>& lineups) {
    const auto* selected = gacha_.SelectGachaInfo();
    if (isTopShown()) ShowLineups(lineups, selected ? selected->LineUpId : 0);
  };
  loop.Throttle(wallet.OnUpdateGachaTickets()).Where(isTopShown).Subscribe(lifetime_, [this, &service, renew] {
    service.RequestGachaLineUp(lifetime_, Api::Model::Reading::ToShow, renew, {});
  });
}

void GachaMenuTransition::ShowLineups(std::vector<Model::GachaInfo> lineups, int lineupId) {
  // The index is looked up by id, so the new lineups must be in place first.
  gacha_.SetGachaInfos(std::move(lineups));
  gacha_.SetGachaInfoIndexByLineupId(lineupId);
  top_.Show();
}

void WishListDisplayer::Do(int lineupId) {
  // Reads the selection when it is run, not when the list opens, so a wish changed in between is
  // picked up.
  const Completion<> showWish = lifetime_.Guard([this] {
    if (const auto* selected = gacha_.SelectGachaInfo()) modal_.SetWishUnit(selected->WishUnit);
  });
  const auto open = [this, showWish](const Model::WishList& list) {
    modal_.Render(std::make_shared<Model::ModalWishListParameters>(list, showWish));
  };
  service_.RequestWishList(lifetime_, lineupId, open, [] { Log::Error("ウィッシュリスト取得失敗"); });
}

}  // namespace Vorlan::Domain::Menu::GachaMenu::UseCase
