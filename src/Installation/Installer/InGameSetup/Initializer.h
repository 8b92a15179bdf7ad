#pragma once

#include "App/SceneManager/HandOver.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Core/Container.h"
#include "Core/Routine.h"

namespace Vorlan::Installation::Installer {

/// Once the set-up scene has been shown, builds the battle's data, runs every `ISetup` and adds the battle scene. When any of
/// that fails it logs why and leaves for the home scene.
class Initializer : public Subscriber {
 public:
  Initializer(Container& container, App::SceneManager::ISceneSystem& scenes,
              App::SceneManager::IContainerSceneManager& containers, App::SceneManager::HandOver& handOver);

 private:
  Routine Initialize();

  Container& container_;
  App::SceneManager::ISceneSystem& scenes_;
  App::SceneManager::IContainerSceneManager& containers_;
  App::SceneManager::HandOver& handOver_;
};

}  // namespace Vorlan::Installation::Installer
