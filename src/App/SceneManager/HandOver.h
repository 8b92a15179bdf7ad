#pragma once

#include <functional>
#include <utility>

#include "App/SceneManager/ISceneSystem.h"
#include "Core/Container.h"

namespace Vorlan::App::SceneManager {

/// Where the containers of scenes come from.
class IContainerSceneManager {
 public:
  virtual ~IContainerSceneManager() = default;
  /// The container of the next scene that loads, once, before that scene's installers run.
  [[nodiscard]] virtual Stream<Container*> OnCompleted() const = 0;
  /// Makes the container of the scene that is added next a child of `parent`, in place of the project's.
  virtual void SetSceneLoader(Container& parent) = 0;
};

/// Loads a scene with a record from the scene before. A load that is refused or fails hands nothing over.
class HandOver {
 public:
  HandOver(ISceneSystem& scenes, ISceneSystemObservable& notices, IContainerSceneManager& containers)
      : scenes_(scenes), notices_(notices), containers_(containers) {}

  /// The new scene's installers and services get the record as a `Record&`.
  template <class Record>
  void LoadScene(Scene scene, Record record) {
    LoadSceneWith(scene, [record = std::move(record)](Container& container) { container.BindValue(record); });
  }

  void LoadSceneWith(Scene scene, std::function<void(Container&)> bind);

 private:
  ISceneSystem& scenes_;
  ISceneSystemObservable& notices_;
  IContainerSceneManager& containers_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::App::SceneManager
