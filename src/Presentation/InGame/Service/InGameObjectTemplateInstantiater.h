#pragma once

#include <optional>

#include "Engine/Template/Template.h"

namespace Vorlan::Engine {
class Stage;
}

namespace Vorlan::Presentation::InGame::Service {

/// Makes live objects from templates, injected by the container that binds it. The set-up scene and the battle have one each.
class InGameObjectTemplateInstantiater {
 public:
  InGameObjectTemplateInstantiater(Container& container, const Engine::Stage& stage) : container_(container), stage_(stage) {}

  /// An object without a parent goes to the active scene. `position` is in the world.
  Engine::SceneObject& InstantiatePrefab(const Engine::Template& source, Engine::SceneObject* parent = nullptr,
                                         std::optional<Vector3> position = std::nullopt) const;

  /// Null when the new object's root has no `T`.
  template <class T>
  T* InstantiatePrefabForComponent(const Engine::Template& source, Engine::SceneObject* parent = nullptr,
                                   std::optional<Vector3> position = std::nullopt) const {
    return InstantiatePrefab(source, parent, position).GetComponent<T>();
  }

 private:
  Container& container_;
  const Engine::Stage& stage_;
};
using IInGameObjectTemplateInstantiater = const InGameObjectTemplateInstantiater;

}  // namespace Vorlan::Presentation::InGame::Service
