#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Ambient.h"
#include "Core/FrameLoop.h"
#include "Core/Lifetime.h"
#include "Core/Reactive/Stream.h"
#include "Core/Routine.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {

/// A named set of root objects that are loaded and unloaded together. The stage owns it.
class Scene {
 public:
  Scene(std::string name, Stage& stage);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] Stage& GetStage() const { return stage_; }
  [[nodiscard]] std::span<SceneObject* const> Roots() const { return holder_->Children(); }
  /// Takes a dormant object as a root.
  SceneObject& Adopt(std::unique_ptr<SceneObject> root) { return holder_->Adopt(std::move(root)); }
  void Inject(Container& container) { holder_->Inject(container); }

  template <class T>
  [[nodiscard]] T* FindComponent(Inactive inactive = Inactive::Skip) const {
    return holder_->GetComponentInChildren<T>(inactive);
  }
  template <class T>
  [[nodiscard]] std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
    return holder_->GetComponentsInChildren<T>(inactive);
  }

 private:
  friend class SceneObject;
  friend class Stage;

  std::string name_;
  Stage& stage_;
  std::unique_ptr<SceneObject> holder_;
};

enum class LoadMode {
  Single,    ///< Unloads every other scene and becomes the active one.
  Additive,  ///< Joins the others.
};

class EventSystem;
class Platform;
class RasterStore;

/// Owns all scenes, and runs their components' hooks and deferred destruction from the frame loop that it is handed. It is
/// what a live component reaches the engine through: its loop, the pointer's events, the pictures of the window that shows it
/// and the device's services. There is one at a time: the engine's host, or a test, owns it and makes it after the `FrameLoop`.
class Stage : public Ambient<Stage> {
 public:
  /// Sees a loaded scene while its components are still asleep: the place to bind and inject them.
  using Prepare = std::function<void(Scene&)>;

  /// Without `events`, a component that reads the pointer fails.
  explicit Stage(FrameLoop& loop, EventSystem* events = nullptr);
  ~Stage();

  [[nodiscard]] FrameLoop& Loop() const { return loop_; }
  /// The pointer's events and input; an error on a stage made without them.
  [[nodiscard]] EventSystem& Events() const;
  [[nodiscard]] bool HasEvents() const { return events_ != nullptr; }
  /// The rasters of the window that shows the stage: none without one.
  [[nodiscard]] RasterStore* Pictures() const { return pictures_; }
  void SetPictures(RasterStore* pictures) { pictures_ = pictures; }
  /// The device's services, which its engine parts play sounds, load pages and show adverts through: none without a device.
  [[nodiscard]] Platform* Device() const { return device_; }
  void SetDevice(Platform* device) { device_ = device; }

  /// Loads the built-in template "Scenes/<name>", whose root's children become the scene's roots. A scene that cannot
  /// be read is an error that leaves the loaded ones as they are.
  Scene& Load(std::string_view name, LoadMode mode = LoadMode::Single, const Prepare& prepare = {});
  /// The same on the next frame, outside any hook of the scenes that go.
  Routine LoadAsync(std::string name, LoadMode mode = LoadMode::Single, Prepare prepare = {});
  /// Adds an empty scene.
  Scene& CreateScene(std::string name);
  void Unload(Scene& scene);
  /// Leaves the persistent scene, and an empty active one.
  void UnloadAll();
  /// Destroys and frees every object, the persistent ones last. Never call it from a hook.
  void Clear();
  /// Moves every root of `source` into `target` and drops `source`.
  void Merge(Scene& source, Scene& target);

  /// Where new roots go.
  [[nodiscard]] Scene& ActiveScene() const { return *active_; }
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  /// The scene of the objects that survive loads.
  [[nodiscard]] Scene& PersistentScene() const { return *scenes_.front(); }
  [[nodiscard]] Scene* FindScene(std::string_view name) const;
  /// The persistent scene, then the others in the order of loading.
  [[nodiscard]] std::span<const std::unique_ptr<Scene>> Scenes() const { return scenes_; }
  /// After the scene's components have woken.
  [[nodiscard]] Stream<Scene*> OnSceneLoaded() const { return sceneLoaded_; }

  /// The first active object of any scene whose path ends in `path`: "CloseButton" or "Window/CloseButton".
  [[nodiscard]] SceneObject* Find(std::string_view path) const;
  /// The first component of a class or interface in any scene.
  template <class T>
  [[nodiscard]] T* FindComponent(Inactive inactive = Inactive::Skip) const {
    for (const auto& scene : scenes_) {
      if (T* found = scene->FindComponent<T>(inactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all;
    for (const auto& scene : scenes_) {
      for (T* found : scene->FindComponents<T>(inactive)) all.push_back(found);
    }
    return all;
  }

  /// The layout's turn: before new components start, and at the end of each frame after the deferred destruction.
  [[nodiscard]] Stream<> OnSettle() const { return settle_; }

 private:
  friend class Component;
  friend class SceneObject;

  void Schedule(Component& component);
  void RunStarts();
  void RunHook(void (Component::*hook)(), bool Component::* wanted);
  void EndFrame();
  void DestroyDoomed();

  FrameLoop& loop_;
  EventSystem* events_;
  RasterStore* pictures_ = nullptr;
  Platform* device_ = nullptr;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  std::vector<Handle<Component>> unstarted_;
  std::vector<Handle<Component>> updating_;
  std::vector<Handle<SceneObject>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  std::vector<std::unique_ptr<SceneObject>> graveyard_;
  Subject<Scene*> sceneLoaded_;
  Subject<> settle_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Engine
