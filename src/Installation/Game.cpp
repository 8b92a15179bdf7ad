#include "Installation/Game.h"

#include "App/SceneManager/ContainerSceneManager.h"
#include "Core/FrameLoop.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Template/MarkupAhead.h"
#include "Installation/ProjectContext.h"

namespace Vorlan::Installation {

Game::Game(std::string_view firstScene, const std::function<void(Container&)>& amend) {
  // Screens, menus and modals first opened later then read no markup from the disk in their frame.
  FrameLoop::Current().RunInBackground(readingAhead_, Engine::Assets::ReadMarkupAhead, [] {});
  InstallProject(*project_);
  if (amend) amend(*project_);
  project_->Start();
  project_->Resolve<App::SceneManager::ContainerSceneManager>().Load(firstScene);
}

// Scenes end before the services they use, and those before the objects that outlive scenes. Nothing is freed until all have.
Game::~Game() {
  Engine::Stage& stage = Engine::Stage::Current();
  stage.UnloadAll();
  project_->Dispose();
  stage.Clear();
}

}  // namespace Vorlan::Installation
