/*
 * Drives the set-up as one routine, started by the constructor and tied to `lifetime_`. The data
 * is built before the steps are started, and the routes are checked after them.
 */
#include "Installation/Installer/InGameSetup/Initializer.h"

#include "Core/Log.h"
#include "Domain/SceneDTO/ToHomeDTO.h"
#include "Installation/Installer/InGameSetup/BattleDataInstaller.h"
#include "Installation/Installer/InGameSetup/ISetup.h"

namespace Vorlan::Installation::Installer {

Initializer::Initializer(Container& container, App::SceneManager::ISceneSystem& scenes,
                         App::SceneManager::IContainerSceneManager& containers, App::SceneManager::HandOver& handOver)
    : container_(container), scenes_(scenes), containers_(containers), handOver_(handOver) {
  Start(lifetime_, Initialize());
}

Routine Initializer::Initialize() {
  co_await NextFrame();
  co_await WaitWhile([this] { return scenes_.IsLoading(); });
  try {
    BuildBattleData(container_);
    std::vector<Routine> steps;
    // All steps are started before the wait, so none may count on another's results.
    for (ISetup* step : container_.ResolveAll<ISetup>()) steps.push_back(step->Invoke());
    co_await WhenAll(std::move(steps));
    // The map step fills the routes, so this check has to wait for `WhenAll`.
    RequireRoutesOfWaves(container_);
  } catch (const std::exception& error) {
    Log::Error("The battle cannot be set up: {}", error.what());
    handOver_.LoadScene(App::Scene::Home, Domain::SceneDTO::ToHomeDTO());
    // Without this return a failed set-up would go on to add the battle scene.
    co_return;
  }
  // The set-up's context moves into the battle scene with the other objects, so its services last as long as the battle.
  containers_.SetSceneLoader(container_);
  scenes_.AddScene(App::Scene::InGame);
}

}  // namespace Vorlan::Installation::Installer
