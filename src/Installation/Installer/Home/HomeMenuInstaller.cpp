/*
 * Binds the home menu in three layers: the views of its buttons, banners and heroes, the
 * presenters that stand behind renderable interfaces, and the HomeMenuTransition use case with its
 * nested helper types. The interfaces let the use cases reach the presenters without naming them.
 * Several presenters keep their dependencies in nested types such as Services and Player, which
 * are bound separately.
 */
#include "App/Context/Context.h"
#include "Domain/Menu/HomeMenu/UseCase/HomeMenuTransition.h"
#include "Presentation/Home/Presenter/PushUnit.h"
#include "Presentation/Home/View/PushUnitSelect.h"
#include "Presentation/Menu/HomeMenu/Presenter/HomeMenuPresenters.h"

namespace Vorlan::Installation::Installer {

namespace {

namespace Presenter = Presentation::Menu::HomeMenu::Presenter;
namespace View = Presentation::Menu::HomeMenu::View;
using namespace Domain::Menu::HomeMenu::UseCase;

/// The home menu's buttons, banners and heroes with the button that chooses them, and what fills them on each arrival.
class HomeMenuInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    BindView<View::Banners>(container);
    BindView<View::AutoQuestButton>(container);
    BindView<View::PassButton>(container);
    BindView<View::CampaignButton>(container);
    // Of the views bound here, this one alone is given an interface; the others are bound as
    // concrete types.
    BindView<View::CalenderButton, View::ICalenderButtonObservable>(container);
    BindView<View::SelectUnits>(container);
    // This view and its presenter on the next line share a short name and live under
    // Presentation::Home, while the file's aliases point into Presentation::Menu::HomeMenu, so
    // both need their longer names.
    BindView<Presentation::Home::View::UnitChangeButton>(container);
    container.Bind<Presentation::Home::Presenter::UnitChangeButton, Presentation::Home::Presenter::IUnitChangeObservable>();
    container.Bind<Presenter::Banners, IBannerRenderable>();
    container.BindEach<Presenter::AutoQuestButton::Services, Presenter::AutoQuestButton::Player,
                       Presenter::CampaignButton::Services>();
    container.Bind<Presenter::AutoQuestButton, IAutoQuestButtonRenderable>();
    container.Bind<Presenter::PassButton, IPassButtonRenderable>();
    container.Bind<Presenter::CampaignButton, ICampaignButtonRenderable>();
    container.Bind<Presenter::SelectUnits, ISelectUnitRenderable>();
    // The two login checks are bound along with the transition and its Screen, Player and Popups
    // parts, all as concrete types.
    container.BindEach<CheckLoginOpenPanelMission, CheckLoginOpenEventCalendar, HomeMenuTransition::Screen,
                       HomeMenuTransition::Player, HomeMenuTransition::Popups, HomeMenuTransition>();
    container.Bind<Presenter::CalenderButton>();
  }
};

}  // namespace

VORLAN_COMPONENT(HomeMenuInstaller);

}  // namespace Vorlan::Installation::Installer
