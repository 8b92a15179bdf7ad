/*
 * Ties the pass's page to its menu: an opening clears the page, hides the receive-all button and
 * requests the track, and the answer then fills page, button and premium lock from the service's
 * queries.
 */
#include "Domain/Menu/SeasonPassMenu/UseCase/SeasonPassMenuTransition.h"

#include "Core/Log.h"

namespace Vorlan::Domain::Menu::SeasonPassMenu::UseCase {

SeasonPassMenuTransition::SeasonPassMenuTransition(App::MenuManager::IMenuSystemObservable& menus, ISeasonPassService& service,
                                                   ISeasonPassTopRenderer& top, ISeasonPassAllReceiveButtonRenderer& receiveAll,
                                                   ISeasonPassPremiumRenderer& premium) {
  const auto show = [&](const Model::SeasonPassRewardListModel& track) {
    top.ShowReward(track);
    top.ShowRank(service.GetSeasonPassRank());
    receiveAll.Show(service.CanReceive());
    premium.Show(!service.IsPurchased());
    premium.ShowUnlockAnimation(service.IsUnlockEffect());
  };
  // `show` is copied because the local is gone once the constructor returns; the objects behind
  // the references must outlive the subscription.
  menus.OnShowStarted(App::Menu::SeasonPass).Subscribe(lifetime_, [&, show](const App::MenuManager::MenuParameter&) {
    top.Reset();
    receiveAll.Show(false);
    service.GetSeasonPassList(lifetime_, Api::Model::Reading::ToShow, show, [] { Log::Error("シーズンパス読み込み失敗"); });
  });
}

}  // namespace Vorlan::Domain::Menu::SeasonPassMenu::UseCase
