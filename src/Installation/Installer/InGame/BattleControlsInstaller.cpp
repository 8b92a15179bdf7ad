/*
 * Registers what the player touches and reads during a battle, in two installers: one for the
 * controls and the head-up display, one for what is drawn on the field. Views are bound first,
 * then the presenters that drive them, many of them eager because they listen for input that no
 * other object would ask them for. A running tutorial changes the choice of presenters, while the
 * views stay the same in both kinds of battle.
 */
#include "App/Context/Context.h"
#include "Presentation/InGame/Presenter/BattleFlowPresenters.h"
#include "Presentation/InGame/Presenter/SpawnAllyPresenter.h"
#include "Presentation/InGame/Presenter/SummaryDetailPresenter.h"
#include "Presentation/InGame/Presenter/TutorialPresenters.h"
#include "Presentation/InGame/Presenter/UnitCommandPresenters.h"
#include "Presentation/InGame/Presenter/UnitDetailPresenter.h"
#include "Presentation/InGame/View/Aim/ActiveSkillTargetMarker.h"
#include "Presentation/InGame/View/Aim/AttackRanges.h"
#include "Presentation/InGame/View/Aim/SpecialSkillAiming.h"
#include "Presentation/InGame/View/Deck/AllyDragManager.h"
#include "Presentation/InGame/View/Deck/DeckView.h"
#include "Presentation/InGame/View/Hud/BattleButtons.h"
#include "Presentation/InGame/View/Hud/BossUI.h"
#include "Presentation/InGame/View/Hud/DetailPanels.h"
#include "Presentation/InGame/View/Hud/SummaryDetails.h"

namespace Vorlan::Installation::Installer {

/// The player's controls of a battle and the head-up display.
class BattleControlsInstaller final : public App::Context::Installer {
  // The tutorial state is looked up while binding, so the choice between guided and ordinary
  // presenters is made once, when this runs. A tutorial that starts or ends later does not change
  // what is bound.
  void InstallBindings(Container& container) override {
    namespace View = Presentation::InGame::View;
    using namespace Presentation::InGame::Presenter;
    BindView<View::StartAnimator>(container);
    BindView<View::PauseButton>(container);
    BindView<View::PauseView>(container);
    // The boss display also answers for IFieldCover, so code that asks for a field cover gets it
    // without knowing of the boss display.
    BindView<View::BossUI, View::IFieldCover>(container);
    BindView<View::DeckView>(container);
    // Services bundles are bound as types of their own, beside the classes that they are nested
    // in. DraggableAllyIcon itself is not bound here, just its bundle.
    container.BindEach<View::DraggableAllyIcon::Services, View::AllyTapSpawnManager::Services>();
    BindView<View::AllyTapSpawnManager>(container);
    container.Bind<SpawnAllyPresenter>().Eager();
    // Two of these interfaces are both called IUnitDetailObservable, one in the battle's model and
    // one in the shared unit views. They are distinct types, so both must stay listed.
    BindView<View::UnitDetail, View::IUnitDetail, Domain::InGame::Model::IUnitDetailObservable,
             Domain::Unit::UseCase::IUnitDetailUnisonInfoObservable, Presentation::Unit::View::IUnitDetailObservable>(container);
    BindView<View::EnemyDetail, View::IEnemyDetail, Domain::InGame::Model::IEnemyDetailObservable>(container);
    BindView<View::AllySummaryDetail, View::IAllySummaryDetail>(container);
    BindView<View::EnemySummaryDetail, View::IEnemySummaryDetail>(container);
    BindView<View::UnitMenu>(container);
    // A guided battle marks what its steps point at, readies what a lesson on a hero shows next, chooses a hero's new point its
    // own way and lets its lessons go when lost. It opens no hero's or enemy's detail: its lessons reach a hero's menu through
    // the marks on the heroes alone.
    const auto* tutorial = container.TryResolve<Domain::InGame::Model::IInGameTutorialState>();
    // A missing tutorial state counts as an ordinary battle: TryResolve gives null, the test stops
    // there, and isGuided is false.
    const bool isGuided = tutorial && tutorial->IsRunningTutorial();
    if (isGuided) {
      container.Bind<TutorialTargetObjectPresenter>().Eager();
      container.Bind<TutorialTargetRectPresenter>().Eager();
      container.Bind<TutorialLessonAheadPresenter>().Eager();
      container.Bind<TutorialDefeatPresenter>().Eager();
      // Both branches bind the same two interfaces, so whoever asks for
      // IAllyRelocateSelectPresenter or IRelocateSelectable finds one implementation in either
      // kind of battle. An interface added to one branch belongs in the other as well.
      container
          .Bind<TutorialAllyRelocateSelectPresenter, IAllyRelocateSelectPresenter, Domain::InGame::Model::IRelocateSelectable>()
          .Eager();
    } else {
      container.Bind<AllyRelocateSelectPresenter, IAllyRelocateSelectPresenter, Domain::InGame::Model::IRelocateSelectable>()
          .Eager();
    }
    // Not eager, unlike its neighbours: it is made when something first asks for it.
    container.Bind<WithdrawalAllyPresenter>();
    container.Bind<ActiveSkillPresenter>().Eager();
    container.BindEach<UnitMenuPresenter::Services>();
    container.Bind<UnitMenuPresenter>().Eager();
    // The bundle and its presenter are left out together in a guided battle. The UnitDetail view
    // and the observers that follow are still bound there, so they must work without this
    // presenter.
    if (!isGuided) {
      container.BindEach<UnitDetailPresenter::Services>();
      container.Bind<UnitDetailPresenter>().Eager();
    }
    container.Bind<UnitDetailObserver>().Eager();
    container.Bind<UnitSkillInfoObserver>().Eager();
    container.Bind<UnitSpecialSkillInfoObserver>().Eager();
    // The battle's own detail asks for the units of its unisons.
    container.Bind<Domain::Unit::UseCase::UnisonUnitListObserver>().Eager();
    container.BindEach<SummaryDetailPresenter::Services>();
    container.Bind<SummaryDetailPresenter>().Eager();
    container.Bind<StartAnimationPresenter>().Eager();
    container.BindEach<PausePresenter::Services>();
    container.Bind<PausePresenter>().Eager();
    container.BindEach<InGameBackKeyPresenter::Details>();
    container.Bind<InGameBackKeyPresenter>().Eager();
  }
};
VORLAN_COMPONENT(BattleControlsInstaller);

/// The player's controls that draw on the field.
class FieldControlsInstaller final : public App::Context::Installer {
  // No choice depends on the tutorial here. AllyDragManager is bound by its own type, the other
  // views also under an interface.
  void InstallBindings(Container& container) override {
    namespace View = Presentation::InGame::View;
    BindView<View::SpecialSkillRangeSelector, View::ISpecialSkillRangeSelector>(container);
    BindView<View::AllyDragManager>(container);
    BindView<View::AllyAttackRange, View::IAllyAttackRange>(container);
    BindView<View::AllyActiveSkillRange, View::IAllyActiveSkillRange>(container);
    BindView<View::EnemyAttackRange, View::IEnemyAttackRange>(container);
    BindView<View::ActiveSkillTargetMarker, View::IActiveSkillTargetMarker>(container);
  }
};
VORLAN_COMPONENT(FieldControlsInstaller);

}  // namespace Vorlan::Installation::Installer
