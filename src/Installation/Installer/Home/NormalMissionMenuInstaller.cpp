/*
 * Binds the normal mission menu: views behind renderer and observable interfaces, the mission
 * model, the presenter and the transition. The presenter's side declares the view interfaces, and
 * the use case side declares the one that the presenter implements, so neither has to name the
 * class behind its interface.
 */
#include "App/Context/Context.h"
#include "Domain/Menu/HomeMenu/UseCase/MissionTransitions.h"
#include "Presentation/Home/View/NormalMission.h"

namespace Vorlan::Installation::Installer {

namespace {

/// The normal missions' menu: its views, its presenter, and what fills it when it opens.
class NormalMissionMenuInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    namespace Presenter = Presentation::Home::Presenter;
    namespace View = Presentation::Home::View;
    using namespace Domain::Menu::HomeMenu;
    BindView<View::MissionTabGroup, Presenter::IMissionTabGroupRenderer, Presenter::IMissionTabGroupObservable>(container);
    BindView<View::MissionScrollViewInitializer, Presenter::IMissionScrollViewRenderer, Presenter::IMissionScrollViewObservable>(
        container);
    // The mission info gets a renderer interface alone, while the other views here also have an
    // observable one.
    BindView<View::MissionInfo, Presenter::IMissionInfoRenderer>(container);
    BindView<View::NormalMissionAllRecieveButton, Presenter::IINormalMissionAllRecieveButtonRenderer,
             Presenter::INormalMissionAllRecieveButtonObservable>(container);
    BindView<View::NormalMissionChangePageButton, Presenter::INormalMissionChangePageButtonRenderer,
             Presenter::INormalMissionChangePageButtonObservable>(container);
    // When the container already has an INormalMission, no model is bound here and the existing
    // one stays in use. The check can see just what was bound before it runs, so an installer that
    // supplies the model has to come earlier.
    if (!container.Has<Model::INormalMission>()) container.Bind<Model::NormalMission>();
    // Views is a type nested in the NormalMission presenter and is bound separately from it.
    container.BindEach<UseCase::ReceiveMissionReward, Presenter::NormalMission::Views>();
    container.Bind<Presenter::NormalMission, UseCase::INormalMissionRenderable>();
    container.Bind<UseCase::NormalMissionTransition>();
  }
};

}  // namespace

VORLAN_COMPONENT(NormalMissionMenuInstaller);

}  // namespace Vorlan::Installation::Installer
