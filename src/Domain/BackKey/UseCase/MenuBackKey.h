#pragma once

#include "App/BackKey/IBackKeyManager.h"
#include "App/MenuManager/IMenuSystem.h"
#include "App/Modal/IModalSystem.h"
#include "App/SceneManager/ISceneSystem.h"
#include "App/TouchSystem/ITouchEnableManager.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"

namespace Vorlan::Domain::BackKey::UseCase {

/// Lets the back key walk back through the home scene's menus, and at the home menu offers the title screen.
class MenuBackKey final : public Subscriber {
 public:
  MenuBackKey(App::BackKey::IBackKeyManager& backKey, App::SceneManager::ISceneSystem& scenes, App::Modal::IModalSystem& modals,
              const App::MenuManager::IMenuSystemObservable& menuEvents, App::MenuManager::IMenuSystem& menus,
              Home::UseCase::IMenuTransition& menuTransition, const App::TouchSystem::ITouchEnableStatus& touch);

 private:
  void RegisterTitleAction();
  void ToTitle();
  /// The action goes once it has been served. While the input is locked it stays, and the player is told.
  void RegisterOnce(Lifetime& registration, App::BackKey::BackKeyActionType type, std::function<void()> action);

  App::BackKey::IBackKeyManager& backKey_;
  App::SceneManager::ISceneSystem& scenes_;
  App::Modal::IModalSystem& modals_;
  const App::TouchSystem::ITouchEnableStatus& touch_;
  Lifetime titleAction_;
  Lifetime showMenuAction_;
  Lifetime closeMenuAction_;
};

}  // namespace Vorlan::Domain::BackKey::UseCase
