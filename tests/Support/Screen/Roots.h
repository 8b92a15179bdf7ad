#pragma once

#include <string>

#include "Engine/Scene/Stage.h"

namespace Vorlan::Testing {

/// An empty, active object at the root of the active scene of the stage that runs now: what a test sets beside its scenes.
inline Engine::SceneObject& NewRoot(std::string name) {
  return Engine::SceneObject::Create(std::move(name), Engine::Stage::Current().ActiveScene());
}

/// Places a copy at the root of that scene as well: `source->Instantiate(AtRoot({.container = &container}))`.
inline Engine::Placement AtRoot(Engine::Placement placement = {}) {
  placement.scene = &Engine::Stage::Current().ActiveScene();
  return placement;
}

}  // namespace Vorlan::Testing
