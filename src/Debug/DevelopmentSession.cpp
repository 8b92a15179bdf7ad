// What a development session lays over the game's own scenes. A game that opened a development scene in place of the boot
// scene gets the frame-rate monitor, the title's development controls and, over its battles, the battle's tools; one that
// started as a player does gets none of them. Each game decides by its own first scene, so that a process that runs one game
// after another, as the benchmarks do, gives each the tools that its own start asks for.

#include "App/SceneManager/ContainerSceneManager.h"
#include "Debug/InGame/Settings/InGameSettings.h"
#include "Debug/Tools/FpsMonitor.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Template/Template.h"

namespace Vorlan::Debug {
namespace {

void AddTools(Engine::Scene& scene, std::string_view firstScene) {
  if (firstScene == "Boot") return;
  Engine::Stage& stage = scene.GetStage();
  if (!stage.PersistentScene().FindComponent<Tools::FpsMonitor>(Engine::Inactive::Include)) {
    stage.PersistentScene().Adopt(Engine::Template::Load("Debug/FpsMonitor")->Root().Clone());
  }
  if (scene.Name() == "InGameSetup") {
    // Its installer runs after the set-up's own, which the scene lists first.
    scene.Adopt(Engine::SceneObject::CreateDormant("InGameSettings")).AddComponent<InGame::Settings::InGameSettingsInstaller>();
  }
  if (scene.Name() == "Title") scene.Adopt(Engine::Template::Load("Debug/TitleDebugButton")->Root().Clone());
  if (scene.Name() == "InGame") scene.Adopt(Engine::Template::Load("InGame/DebugOverlay")->Root().Clone());
}

[[maybe_unused]] const bool registered = (App::SceneManager::ContainerSceneManager::SetExtension(AddTools), true);

}  // namespace
}  // namespace Vorlan::Debug
