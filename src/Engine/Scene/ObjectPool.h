#pragma once

#include <functional>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {

/// Keeps objects that are not in use switched off under one parent, to hand them out again.
class ObjectPool {
 public:
  ObjectPool(SceneObject& shelf, std::function<SceneObject&()> create) : shelf_(shelf), create_(std::move(create)) {}

  /// A kept object or a new one, switched on.
  SceneObject& Take();
  /// Giving back an object that the pool holds already is an error.
  void Return(SceneObject& object);

 private:
  Handle<SceneObject> shelf_;
  std::function<SceneObject&()> create_;
  std::vector<Handle<SceneObject>> idle_;
};

}  // namespace Vorlan::Engine
