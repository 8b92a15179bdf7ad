#include "Presentation/LoginBonus/Presenter/LoginBonusTop.h"

#include "Domain/Common/Model/ModalAcquireRewardParameters.h"

namespace Vorlan::Presentation::LoginBonus::Presenter {

using namespace Domain::Menu::LoginBonusMenu::Model;

LoginBonusTop::LoginBonusTop(View::LoginBonusTopView& view, const Services& services,
                             App::MenuManager::IMenuSystemObservable& menuEvents, App::MenuManager::IMenuSystem& menus)
    : view_(view), services_(services) {
  view.OnAdPass().Subscribe(lifetime_, [this](int settingId) { RequestAdReward(settingId); });
  services_.adverts.PreLoadAd(App::Ad::AdUseID::LoginBonus);
  view.OnPlayAd().Subscribe(lifetime_, [this](int settingId) {
    services_.adverts.PlayAdWithAutoLoad(lifetime_, App::Ad::AdUseID::LoginBonus,
                                         [this, settingId] { RequestAdReward(settingId); });
  });
  view.OnClose().Subscribe(lifetime_, [this] { services_.menus.Transition(App::Menu::Home); });
  // Home, which the last sheet's close leads back to, has let its pictures go if the sheets kept it hidden for a while, and its
  // backdrop takes longer to make than its coming in: they are made while the player reads the last sheet.
  view.OnLastSheetShown().Subscribe(lifetime_, [&menus] { menus.ReadyToShow(App::Menu::Home); });
  view.OnReceiveReward().Subscribe(lifetime_, [this](const LoginBonusRewardModel& reward) {
    services_.rewards.Render(std::make_shared<Domain::Common::Model::ModalAcquireRewardParameters>(
        std::vector<Domain::Item::Model::Reward>{reward.Reward}, false));
  });
  menuEvents.OnMenuHideCompleted().Subscribe(lifetime_, [this, &menuEvents](App::MenuManager::IMenu* menu) {
    if (!menuEvents.IsMatchMenu(App::Menu::LoginBonus, menu)) return;
    view_.Remove();
    services_.header.Visible(true);
    services_.loginBonus.Clear();
  });
}

void LoginBonusTop::RequestAdReward(int settingId) {
  services_.loginBonus.RequestLoginBonusAdReward(
      lifetime_, settingId,
      [this](const LoginBonuses& bonuses, const LoginBonusAdRewardGroupModel& granted) { view_.ReceiveReward(bonuses, granted); },
      {});
}

}  // namespace Vorlan::Presentation::LoginBonus::Presenter
