/*
 * Joins the login bonus view to the services behind it. The constructor subscribes to the view's
 * streams under lifetime_, and RequestAdReward, reached from an advert pass or after a played
 * advert, hands what was granted back to the view. HiddenHeder takes the header away until the
 * menu's hide has completed.
 */
#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "Domain/AdReward/UseCase/IAdRewardRenderable.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusPorts.h"
#include "Presentation/LoginBonus/View/LoginBonusTopView.h"

namespace Vorlan::Presentation::LoginBonus::Presenter {

/// Claims the advert rewards of the sheets, shows what a day gave, and puts the header back once the menu has gone.
class LoginBonusTop final : public Domain::Menu::LoginBonusMenu::UseCase::ILoginBonusTopRendarable, public Subscriber {
 public:
  // Holds references only, and the presenter copies just those, so each service must outlive it.
  struct Services {
    Domain::Menu::LoginBonusMenu::UseCase::ILoginBonusService& loginBonus;
    Domain::Home::UseCase::IHeaderRender& header;
    Domain::Home::UseCase::IMenuTransition& menus;
    Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards;
    Domain::AdReward::UseCase::IAdRewardRenderable& adverts;
  };

  LoginBonusTop(View::LoginBonusTopView& view, const Services& services, App::MenuManager::IMenuSystemObservable& menuEvents,
                App::MenuManager::IMenuSystem& menus);
  void HiddenHeder() override { services_.header.Visible(false); }

 private:
  void RequestAdReward(int settingId);

  View::LoginBonusTopView& view_;
  Services services_;
};

}  // namespace Vorlan::Presentation::LoginBonus::Presenter
