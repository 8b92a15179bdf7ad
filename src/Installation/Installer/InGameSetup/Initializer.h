#pragma once

#include "App/SceneManager/HandOver.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Core/Container.h"
#include "Core/Routine.h"

namespace Vorlan::Installation::Installer {

/// As the set-up scene comes, builds the battle's data and runs every `ISetup`; once that is done and the scene change has ended,
/// adds the battle scene. When any of the set-up fails it logs why and leaves for the home scene.
class Initializer : public Subscriber {
 public:
  Initializer(Container& container, App::SceneManager::ISceneSystem& scenes,
              const App::SceneManager::ISceneSystemObservable& notices, App::SceneManager::IContainerSceneManager& containers,
              App::SceneManager::HandOver& handOver);

 private:
  Routine Initialize();

  Container& container_;
  App::SceneManager::ISceneSystem& scenes_;
  const App::SceneManager::ISceneSystemObservable& notices_;
  App::SceneManager::IContainerSceneManager& containers_;
  App::SceneManager::HandOver& handOver_;
};

}  // namespace Vorlan::Installation::Installer
