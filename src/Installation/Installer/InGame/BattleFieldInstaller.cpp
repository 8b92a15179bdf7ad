/*
 * Fills the battle scene's container with what stands on the field: the map, the spawners with
 * their effects and sounds, and the presenter of the special skill. The map is an existing object
 * taken from the stage, while the rest is bound by type. One extra binding depends on the
 * tutorial.
 */
#include "App/Context/Context.h"
#include "Domain/InGame/Model/Flow/InGameTutorialState.h"
#include "Domain/InGame/UseCase/Attack/BossShotImpacts.h"
#include "Engine/Scene/Stage.h"
#include "Presentation/InGame/Presenter/CameraControllerReactivator.h"
#include "Presentation/InGame/Presenter/SpecialSkillPresenter.h"
#include "Presentation/InGame/View/AllyUnit/AllySpawner.h"
#include "Presentation/InGame/View/AllyUnit/FirstSpawnedAllies.h"
#include "Presentation/InGame/View/Enemy/EnemySpawner.h"
#include "Presentation/InGame/View/InGameSoundPlayer.h"
#include "Presentation/InGame/View/Map/AllyBaseAnimator.h"
#include "Presentation/InGame/View/Map/MapPositionEffect.h"

namespace Vorlan::Installation::Installer {

using namespace Presentation::InGame;

/// Binds the map, the heroes' and enemies' views, the special skill's presentation and the music of the battle scene.
class BattleFieldInstaller final : public App::Context::Installer {
  // A Map component must be on the current stage when this runs, because the pointer found is
  // dereferenced at once. It is handed over as an instance, so the battle uses the very map that
  // the set-up scene shows.
  void InstallBindings(Container& container) override {
    // The map is still in the set-up scene.
    container.BindInstance<View::Map>(*Engine::Stage::Current().FindComponent<View::Map>());
    // The spawner of the heroes' views doubles as the source of their active skill animators,
    // which presenters reach through the interface.
    BindView<View::AllySpawner, Presenter::IActiveSkillAnimators>(container);
    container.Bind<Presenter::SpecialSkillPresenter, Presenter::ISpecialSkillPresenter>();
    BindView<View::AllyBaseAnimator, View::IAllyBaseAnimator>(container);
    container.BindEach<Presentation::InGame::Service::InGameObjectTemplateInstantiater, View::EnemySpawner,
                       View::MapPositionEffect, View::InGameSoundPlayer, Presenter::CameraControllerReactivator>();
    container.Bind<Domain::InGame::UseCase::BossShotImpacts>();
    const auto* tutorial = container.TryResolve<Domain::InGame::Model::IInGameTutorialState>();
    // Three conditions must hold: a tutorial state is bound, it is running, and it is the
    // introductory one. A later guided battle passes the first two and fails the third, so users
    // of FirstSpawnedAllies cannot count on it outside the introduction.
    if (tutorial && tutorial->IsRunningTutorial() && tutorial->IsIntroTutorial()) container.Bind<View::FirstSpawnedAllies>();
  }
};
VORLAN_COMPONENT(BattleFieldInstaller);

}  // namespace Vorlan::Installation::Installer
