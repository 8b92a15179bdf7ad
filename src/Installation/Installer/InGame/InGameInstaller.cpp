/*
 * Starts the battle scene's container with the model and then the systems, provided that the
 * set-up scene left its data. Without that data it arranges a return to the home scene and stops
 * with an error.
 */
#include "App/Context/Context.h"
#include "App/SceneManager/HandOver.h"
#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Domain/SceneDTO/ToHomeDTO.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Installation/Installer/InGame/BattleModelInstaller.h"
#include "Installation/Installer/InGame/BattleSystemsInstaller.h"

namespace Vorlan::Installation::Installer {

/// The first installer of the battle scene, which binds the model and the systems. The others add views and presenters.
class InGameInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    // The return must be arranged before Fail, which throws and so ends the installation.
    if (!container.Has<Domain::SceneDTO::ToInGameDTO>()) {
      LeaveForHome(container);
      Fail("The battle scene was opened without its set-up scene.");
    }
    InstallBattleModel(container, container.Resolve<Domain::InGame::Model::AllyPlaceList>());
    InstallBattleSystems(container);
  }

  void LeaveForHome(Container& container) {
    const auto isSettled = [&scenes = container.Resolve<App::SceneManager::ISceneSystem>()] { return !scenes.IsLoading(); };
    // Waits for the first update at which no scene is loading, then loads home once. If loading
    // ends before the third update, the first two are skipped and the third acts. The subscription
    // is tied to lifetime_.
    Frames::EveryUpdate().First(isSettled).Subscribe(lifetime_, [&handOver = container.Resolve<App::SceneManager::HandOver>()] {
      handOver.LoadScene(App::Scene::Home, Domain::SceneDTO::ToHomeDTO());
    });
  }
};
VORLAN_COMPONENT(InGameInstaller);

}  // namespace Vorlan::Installation::Installer
