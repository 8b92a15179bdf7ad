/*
 * Hands out the object returned last and creates one only when none is idle.
 */
#include "Engine/Scene/ObjectPool.h"

#include <algorithm>

#include "Core/Log.h"

namespace Vorlan::Engine {

SceneObject& ObjectPool::Take() {
  // Objects destroyed while idle leave empty handles, which equal null and must go before `back()`
  // is dereferenced.
  std::erase(idle_, nullptr);
  SceneObject& object = idle_.empty() ? create_() : *idle_.back();
  std::erase(idle_, Handle(object));
  object.SetActive(true);
  return object;
}

void ObjectPool::Return(SceneObject& object) {
  if (std::find(idle_.begin(), idle_.end(), Handle(object)) != idle_.end()) Fail("{} is in its pool already.", object.Path());
  object.SetActive(false);
  object.SetParent(&*shelf_);
  idle_.emplace_back(object);
}

}  // namespace Vorlan::Engine
