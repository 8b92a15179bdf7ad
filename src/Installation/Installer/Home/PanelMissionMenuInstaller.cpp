/*
 * Binds the panel mission menu: its grid, its two completion images and a toggle as views, then
 * the presenter with its nested Views type, and the transition. Unlike the normal missions'
 * installer, it binds no mission model and no use case for receiving rewards.
 */
#include "App/Context/Context.h"
#include "Domain/Menu/HomeMenu/UseCase/MissionTransitions.h"
#include "Presentation/Home/View/PanelMission.h"

namespace Vorlan::Installation::Installer {

namespace {

/// The panel missions' menu: its views, its presenter, and what fills it when it opens.
class PanelMissionMenuInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    namespace Presenter = Presentation::Home::Presenter;
    namespace View = Presentation::Home::View;
    using namespace Domain::Menu::HomeMenu;
    BindView<View::PanelMissionLayoutGroup, Presenter::IPanelMissionGridlayoutGroupRenderer,
             Presenter::IPanelMissionGridlayoutGroupObservable>(container);
    BindView<View::PanelMissionCompleteImage, Presenter::IPanelMissionCompleteImage>(container);
    BindView<View::PanelMissionCompleteRewardImage, Presenter::IPanelMissionCompleteRewardImage>(container);
    // The toggle is a common view and not one made for this menu. The interfaces named here are
    // what tie it to the panel missions' presenters, within this container.
    BindView<Presentation::Common::View::ToggleButton, Presenter::IOnOffToggleRenderer, Presenter::IOnOffToggleObservable>(
        container);
    container.BindEach<Presenter::PanelMission::Views>();
    // The presenter is bound to the interface from the use case namespace, as the views above are
    // to those from the presenter namespace.
    container.Bind<Presenter::PanelMission, UseCase::IPanelMissionRendarable>();
    container.Bind<UseCase::PanelMissionTransition>();
  }
};

}  // namespace

VORLAN_COMPONENT(PanelMissionMenuInstaller);

}  // namespace Vorlan::Installation::Installer
