#pragma once

#include <any>
#include <string>
#include <utility>

#include "Core/Routine.h"

namespace Vorlan::ZqLibrary::SceneSystem {

class ISceneParameter {
 public:
  virtual ~ISceneParameter() = default;
  /// The name of the engine scene to load.
  [[nodiscard]] virtual std::string GetSceneName() const = 0;
  [[nodiscard]] virtual bool IsInGame() const = 0;
};

/// Describes one engine scene and carries the hooks that run around its load. The scene system owns one of each class.
class IScene : public ISceneParameter {
 public:
  virtual Routine BeforeLoadScene(std::any parameter) = 0;
  virtual Routine AfterLoadScene() = 0;
  /// Before another scene replaces it.
  virtual Routine Terminate() = 0;
  /// Each frame while it is the current scene and nothing loads.
  virtual void Update() = 0;
};

/// A scene whose hooks do nothing until they are overridden.
class AbstractScene : public IScene {
 public:
  [[nodiscard]] bool IsInGame() const override { return false; }
  Routine BeforeLoadScene(std::any parameter) final { return OnBeforeLoadScene(std::move(parameter)); }
  Routine AfterLoadScene() final { return OnAfterLoadScene(); }
  Routine Terminate() final { return OnTerminate(); }
  void Update() final { OnUpdate(); }

 protected:
  virtual Routine OnBeforeLoadScene(std::any) { co_return; }
  virtual Routine OnAfterLoadScene() { co_return; }
  virtual Routine OnTerminate() { co_return; }
  virtual void OnUpdate() {}
};

/// One scene change.
struct TransitionScene {
  const IScene* PrevScene = nullptr;  ///< None for the first load.
  const IScene* NextScene = nullptr;
  bool IsAdditive = false;
};

/// The five notices of a scene change, in their order. Every change that starts also completes, even if its load fails.
class ISceneNotices {
 public:
  virtual ~ISceneNotices() = default;
  [[nodiscard]] virtual Stream<TransitionScene> OnStarted() const = 0;
  [[nodiscard]] virtual Stream<TransitionScene> OnBeforeLoadScene() const = 0;
  [[nodiscard]] virtual Stream<TransitionScene> OnMidpointLoadScene() const = 0;
  [[nodiscard]] virtual Stream<TransitionScene> OnAfterLoadScene() const = 0;
  /// The change is over by then, so a subscriber may start the next.
  [[nodiscard]] virtual Stream<TransitionScene> OnCompleted() const = 0;
};

}  // namespace Vorlan::ZqLibrary::SceneSystem
