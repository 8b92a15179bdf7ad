/*
 * Binds the season pass menu's views, its transition and two presenters. The top, the receive-all
 * button and the premium part stand behind renderer interfaces directly, with no renderable
 * presenter between, as there is in the shop or mission menus. Input comes back through observable
 * interfaces that the view namespace declares.
 */
#include "App/Context/Context.h"
#include "Domain/Menu/SeasonPassMenu/UseCase/SeasonPassMenuTransition.h"
#include "Presentation/Menu/SeasonPassMenu/Presenter/SeasonPassPresenters.h"

namespace Vorlan::Installation::Installer {

namespace {

/// The season pass menu: the rank and the track, receiving rewards, the premium track's unlocking and the top buttons.
class SeasonPassMenuInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    using namespace Domain::Menu::SeasonPassMenu::UseCase;
    namespace Presenter = Presentation::Menu::SeasonPassMenu::Presenter;
    namespace View = Presentation::Menu::SeasonPassMenu::View;
    BindView<View::SeasonPassTopViewManager, ISeasonPassTopRenderer>(container);
    // The reward manager and, further down, the top button manager are given observable interfaces
    // alone.
    BindView<View::SeasonPassRewardManager, View::ISeasonPassRewardObservable>(container);
    BindView<View::SeasonPassAllReceiveButton, ISeasonPassAllReceiveButtonRenderer, View::ISeasonPassAllReceiveObservable>(
        container);
    BindView<View::SeasonPassPremium, ISeasonPassPremiumRenderer, View::ISeasonPassPremiumObservable>(container);
    BindView<View::SeasonPassTopButtonManager, View::ISeasonPassTopButtonObservable>(container);
    // The two presenters have no interface in front of them and are bound as concrete types
    // together with the transition.
    container.BindEach<SeasonPassMenuTransition, Presenter::SeasonPassReward, Presenter::SeasonPassTopButtons>();
  }
};

}  // namespace

VORLAN_COMPONENT(SeasonPassMenuInstaller);

}  // namespace Vorlan::Installation::Installer
