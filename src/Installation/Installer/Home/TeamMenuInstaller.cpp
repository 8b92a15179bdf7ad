#include "App/Context/Context.h"
#include "Domain/Team/UseCase/TeamEdit.h"
#include "Installation/Installer/Home/PlayerMenuInstaller.h"
#include "Presentation/Menu/Presenter/MenuButtons.h"
#include "Presentation/Menu/TeamMenu/Presenter/TeamMenuPresenters.h"
#include "Presentation/Team/Presenter/GadgetEquipPresenters.h"
#include "Presentation/Team/Presenter/TeamPresenters.h"
#include "Presentation/Unit/Presenter/UnitList.h"

namespace Vorlan::Installation::Installer {

namespace {

namespace TeamView = Presentation::Team::View;
namespace TeamPresenter = Presentation::Team::Presenter;
namespace UnitView = Presentation::Unit::View;
namespace UnitPresenter = Presentation::Unit::Presenter;
namespace TeamUseCase = Domain::Team::UseCase;

/// Team editing, which the team menu and the quest menu's deck selection each have one of: it sits on the editor's template
/// and binds, into the menu's container, the editor's views, their presenters and the models and use cases behind them.
class TeamEditInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    // The deck selection beside the quest menu's editor has a team view, tabs and unisons of its own.
    BindOwnView<TeamView::TeamDeck>(container);
    BindOwnView<TeamView::Team>(container);
    BindOwnView<TeamView::UnisonList>(container);
    BindOwnView<TeamView::TeamTabGroup>(container);
    BindView<TeamView::ReplacementUnits>(container);
    BindView<TeamView::EquippedGadgetSlots>(container);
    BindView<TeamView::GadgetList>(container);
    BindView<UnitView::UnitList, UnitView::IUnitListRenderer, UnitView::IUnitListObservable, UnitView::IUnitSelectObservable>(
        container);
    BindView<UnitView::SortButtons, UnitView::ISortRenderer, UnitView::ISortObservable>(container);

    InstallTeamEditDomain(container);
    container.BindEach<TeamPresenter::Team::Services, TeamPresenter::Team::Views, TeamPresenter::GadgetEquip::Services>();
    container.Bind<TeamPresenter::Team, TeamUseCase::ITeamRenderable>();
    container.Bind<TeamPresenter::AutoEdit, TeamUseCase::IAutoEditRenderable>();
    container.Bind<TeamPresenter::UnitReplacement, TeamUseCase::IUnitReplacementRenderable>();
    container
        .Bind<UnitPresenter::UnitList, Domain::Unit::UseCase::IUnitListRenderable, Domain::Unit::UseCase::IUnitListObservable>();
    container.Bind<UnitPresenter::SortButton, Domain::Unit::UseCase::ISortButton>();
    container.Bind<UnitPresenter::UnitButton>();
    container.Bind<TeamPresenter::GadgetEquip, TeamUseCase::IGadgetEquipRenderable, TeamUseCase::IGadgetEquipObservable>();
    container.Bind<TeamPresenter::GadgetList, TeamUseCase::IGadgetListRenderable, TeamUseCase::IGadgetListObservable>();
    container.Bind<TeamPresenter::GadgetSortButton>();
    container.Bind<TeamPresenter::GadgetReplaceConfirm, TeamUseCase::IGadgetReplaceConfirmRenderable>();
  }
};

/// The team menu: its entry, its saving, its header and its back button. The editor's own installer follows it.
class TeamMenuInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    namespace Presenter = Presentation::Menu::TeamMenu::Presenter;
    using MenuBackButton = Presentation::Menu::Presenter::BackButton;
    BindView<Presentation::Menu::View::BackButton>(container);
    InstallTeamMenuTransition(container);
    container.Bind<Presenter::HeaderUpdate>();
    container.Bind<MenuBackButton>();
    container.Bind<Presenter::TeamUpdate, Domain::Menu::TeamMenu::UseCase::ITeamUpdate>();
  }
};

}  // namespace

VORLAN_COMPONENT(TeamEditInstaller);
VORLAN_COMPONENT(TeamMenuInstaller);

}  // namespace Vorlan::Installation::Installer
