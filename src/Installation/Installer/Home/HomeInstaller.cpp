/*
 * Binds what the home scene needs whichever menu is open: the routing between menus, the header
 * and global menu, the home presenters, and a few services and modals that several menus use.
 * InstallBindings first makes sure that a ToHomeDTO exists, then hands over to helper functions,
 * two of its own and two shared with other installers. All of them write into the one container
 * that is passed in.
 */
#include "App/Context/Context.h"
#include "App/MenuManager/MenuManager.h"
#include "Domain/Home/UseCase/ReviewRequest.h"
#include "Domain/Home/UseCase/TutorialNotification.h"
#include "Domain/Menu/CycleEventMenu/Model/CycleEvent.h"
#include "Domain/Team/Model/Teams.h"
#include "Installation/Installer/Home/RecoverStaminaInstaller.h"
#include "Installation/Installer/StartUp/TakeOverInstaller.h"
#include "Presentation/Home/Presenter/GlobalMenu.h"
#include "Presentation/Home/Presenter/Header.h"
#include "Presentation/Home/Presenter/Home.h"
#include "Presentation/Home/Presenter/MenuTransition.h"
#include "Presentation/Home/Presenter/MissionDetail.h"
#include "Presentation/UsefulPass/Presenter/ModalUsefulPass.h"

namespace Vorlan::Installation::Installer {

namespace {

using namespace Domain::Home::UseCase;
namespace Presenter = Presentation::Home::Presenter;
namespace View = Presentation::Home::View;

/// The shell of the home scene, and what its menus share. Each home modal has an installer of its own beside this one.
class HomeInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    // Keeps a ToHomeDTO that the container already has. With one present nothing is bound here;
    // with none, a default-constructed value takes its place, so that code which depends on the
    // DTO can still be resolved. The check has to come before the binding, or it would find the
    // default itself.
    if (!container.Has<Domain::SceneDTO::ToHomeDTO>()) container.BindValue(Domain::SceneDTO::ToHomeDTO{});
    InstallRouting(container);
    InstallShell(container);
    InstallRecoverStamina(container);
    // Both mission menus, the normal and the event's, open this detail.
    container.Bind<Presenter::ModalMissionDetail, Domain::Menu::HomeMenu::UseCase::IModalMissionDetailRenderable>();
    container
        .Bind<Presentation::UsefulPass::Presenter::ModalUsefulPass, Domain::UsefulPass::UseCase::IModalUsefulPassRenderable>();
    // TeamsBridge is bound by InstallTeamEditDomain as well, which the team editor's installer
    // calls for its menu's container.
    container
        .BindEach<Domain::Menu::HomeMenu::UseCase::CheckExpiredItem, Domain::Menu::HomeMenu::UseCase::ModalPromotionalShopItem,
                  ReviewRequestDsiplater, Domain::Team::Model::TeamsBridge, Domain::Menu::CycleEventMenu::Model::CycleEvent>();
    container.Bind<TutorialNotification, ITutorialNotification>();
    InstallSceneTakeOver(container);
  }

  // Binds the menu system, the camera view and the transitions that lead into the gacha, shop and
  // normal mission menus. The contents of the shop and mission menus come from their own
  // installers.
  void InstallRouting(Container& container) {
    using namespace App::MenuManager;
    BindView<MenuCamera>(container);
    BindView<View::ComingSoon>(container);
    // One binding stands behind both interfaces, so code that drives the menus and code that
    // watches them can each depend on just the side it uses.
    container.Bind<MenuManager, IMenuSystem, IMenuSystemObservable>();
    container.Bind<Presenter::MenuTransition, IMenuTransition>();
    // TransitionNormalMissionMenu and TransitionShopMenu are different types from the
    // NormalMissionTransition and ShopMenuTransition that the menus' own installers bind.
    container.BindEach<Domain::Menu::GachaMenu::UseCase::TransitionGacheMenu, Domain::Menu::ShopMenu::UseCase::TransitionShopMenu,
                       Domain::Menu::HomeMenu::UseCase::TransitionNormalMissionMenu, Presenter::MenuInitialSetting>();
  }

  // Header and GlobalMenu each exist twice, as a view behind a Render interface and as a presenter
  // behind a Renderable one. The View and Presenter aliases tell them apart, so the prefixes can't
  // be dropped.
  void InstallShell(Container& container) {
    BindView<View::Header, IHeaderRender>(container);
    BindView<View::GlobalMenu, IGlobalMenuRender>(container);
    container.Bind<Presenter::Header, IHeaderRenderable>();
    container.Bind<Presenter::GlobalMenu, IGlobalMenuRenderable>();
    container.BindEach<Presenter::Home, Presenter::Home::Routes, Presenter::HomeGreeting, Presenter::HomeGreeting::Popups>();
  }
};

}  // namespace

VORLAN_COMPONENT(HomeInstaller);

}  // namespace Vorlan::Installation::Installer
