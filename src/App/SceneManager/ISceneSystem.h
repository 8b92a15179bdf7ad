#pragma once

#include <algorithm>
#include <any>
#include <string>

#include "App/Scene.h"
#include "ZqLibrary/SceneSystem/Scene.h"

namespace Vorlan::App::SceneManager {

using ZqLibrary::SceneSystem::TransitionScene;
using ISceneSystemObservable = ZqLibrary::SceneSystem::ISceneNotices;

/// Whether the change leads to one of these scenes.
inline bool Enters(const TransitionScene& change, std::initializer_list<Scene> scenes) {
  const std::string name = change.NextScene->GetSceneName();
  return std::ranges::any_of(scenes, [&name](Scene scene) { return EnumName(scene) == name; });
}

/// The one way to change scenes. A change runs over the following frames; a request during one is logged and dropped.
class ISceneSystem {
 public:
  virtual ~ISceneSystem() = default;

  [[nodiscard]] virtual bool IsLoading() const = 0;
  [[nodiscard]] virtual bool IsInGame() const = 0;
  /// Empty before the first scene; during a change, the scene being left.
  [[nodiscard]] virtual std::string SceneName() const = 0;

  /// Replaces the current scene, behind the curtain. `HandOver` does the same with a record for the new scene.
  virtual void LoadScene(Scene scene, std::any parameter = {}) = 0;
  /// Loads a scene that takes over the current one's objects, with no curtain.
  virtual void AddScene(Scene scene, std::any parameter = {}) = 0;
};

}  // namespace Vorlan::App::SceneManager
