/*
 * Connects the unit reinforcement menu by registering three layers in one container. Views go in
 * under the renderer and observable interfaces of the presentation layer, and presenters under the
 * renderable interfaces of the use cases, so the domain can reach the screen without naming a
 * view. The use cases themselves are left to InstallUnitReinforceDomain. Nothing here is resolved
 * or shown; the method leaves bindings behind and keeps no state of its own.
 */
#include "App/Context/Context.h"
#include "Domain/Unit/UseCase/UnitDisplayers.h"
#include "Installation/Installer/Home/PlayerMenuInstaller.h"
#include "Presentation/Menu/UnitReinforceMenu/Presenter/UnitReinforcePresenters.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"
#include "Presentation/Unit/Presenter/AwakingModals.h"
#include "Presentation/Unit/Presenter/UnitDetailModals.h"

namespace Vorlan::Installation::Installer {

namespace {

namespace Presenter = Presentation::Menu::UnitReinforceMenu::Presenter;
namespace View = Presentation::Menu::UnitReinforceMenu::View;
using namespace Domain::Menu::UnitReinforceMenu::UseCase;

/// The reinforcement menu: the list of units, the screen of one, its four tabs and their confirmations.
class UnitReinforceMenuInstaller final : public App::Context::Installer {
  // This override is private, so it is reached through the App::Context::Installer base and not by
  // calling this class. Many names exist in both layers: View::UnitLevelUp and
  // Presenter::UnitLevelUp are different types, and both are bound below. Keep the namespace
  // prefix when adding a line, or the wrong layer may be bound.
  void InstallBindings(Container& container) override {
    BindView<View::UnitSelect, View::IUnitSelectRenderer, View::IUnitSelectObservable>(container);
    BindView<Presentation::Unit::View::SortButtons, Presentation::Unit::View::ISortRenderer,
             Presentation::Unit::View::ISortObservable>(container);
    BindView<View::UnitReinforce, View::IUnitReinforceRenderer, View::IUnitReinforceObservable>(container);
    BindView<View::UnitReinforceTabGroup, View::IUnitReinforceTabGroup, View::IUnitReinforceTabGroupObservable>(container);
    BindView<View::UnitLevelUp, View::IUnitLevelUpRenderer>(container);
    BindView<View::UnitLevelUpButton, View::IUnitLevelUpButtonObservable>(container);
    BindView<View::UnitLevelUpItemButtons, View::IUnitLevelUpItemButtonsObservable>(container);
    BindView<View::SkillLevelUpButton, View::ISkillLevelUpButtonObservable>(container);
    BindView<View::SkillLevelUpTabGroup, View::ISkillLevelUpTabGroup, View::ISkillLevelUpTabGroupObservable>(container);
    BindView<View::ClassLevelUpButton, View::IClassLevelUpButtonObservable>(container);
    BindView<View::SkillLevelUp, View::ISkillLevelUpRenderer, View::ISkillLevelUpObservable>(container);
    BindView<View::ClassLevelUp, View::IClassLevelUpRenderer, View::IClassLevelUpObservable>(container);
    BindView<View::UnitDetail, View::IUnitDetailRenderer, View::IUnitDetailObservable>(container);
    // A presenter type among the views: it implements an observable that the use cases declare, so
    // it is bound with Bind and not with BindView.
    container.Bind<Presenter::UnisonInfoObservable, IUnisonInfoObservable>();
    BindView<View::UnitDetailTabGroup, View::IUnitDetailTabGroup, View::IUnitDetailTabGroupObservable>(container);
    BindView<View::UnitDetailStatus, View::IUnitDetailStatusObservable>(container);
    container.Bind<Presenter::ModalUnitLevelUpConfirm, IModalUnitLevelUpConfirmRenderable>();
    container.Bind<Presenter::ModalSkillLevelUpConfirm, IModalSkillLevelUpConfirmRenderable>();
    container.Bind<Presenter::ModalClassLevelUpConfirm, IModalClassLevelUpConfirmRenderable>();
    container.Bind<Presenter::UnitLevelUp, IUnitLevelUpRenderable>();
    container.Bind<Presenter::SkillLevelUp, ISkillLevelUpRenderable>();
    container.Bind<Presenter::ClassLevelUp, IClassLevelUpRenderable>();
    container.Bind<Presenter::UnitReinforce, IUnitReinforceRenderable>();
    // One presenter serves two use-case interfaces, the list of units and its sort button.
    // Splitting it into two bindings would separate the sorting from the list that it belongs to.
    container.Bind<Presenter::UnitSelect, IUnitSelectRenderable, Domain::Unit::UseCase::ISortButton>();
    container.Bind<Presentation::Unit::Presenter::ModalArousalInfo, Domain::Unit::UseCase::IModalArousalInfoRendarable>();
    // Bound under its own type, with no interface. The renderable that precedes it is the matching
    // port to the screen.
    container.Bind<Domain::Unit::UseCase::UnitArousalInfoDisplayer>();
    container.Bind<Presentation::Unit::Presenter::UnisonUnitList, Domain::Unit::UseCase::IUnisonUnitListRenderable>();
    InstallUnitReinforceDomain(container);
    // These presenters have no interface to stand behind, so they are bound by their own types.
    // The first four share their names with views bound earlier.
    container.BindEach<Presenter::UnitLevelUpButton, Presenter::UnitLevelUpItemButtons, Presenter::SkillLevelUpButton,
                       Presenter::ClassLevelUpButton, Presenter::UnitDetail>();
  }
};

}  // namespace

VORLAN_COMPONENT(UnitReinforceMenuInstaller);

}  // namespace Vorlan::Installation::Installer
