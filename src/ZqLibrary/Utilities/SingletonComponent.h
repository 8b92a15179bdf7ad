#pragma once

#include "Engine/Scene/Stage.h"

namespace Vorlan::ZqLibrary::Utilities {

/// Base of a component of which the app has one.
template <class T>
class SingletonComponent : public Engine::Component {
 public:
  /// The one in the stage's loaded scenes, or else a new one on an object that is named after its class and survives loads.
  static T& Instance(Engine::Stage& stage) {
    if (!instance_) instance_ = stage.FindComponent<T>();
    if (instance_) return *instance_;
    Engine::SceneObject& object = Engine::SceneObject::Create(std::string(Detail::TypeName<T>()), stage.ActiveScene());
    object.SurviveLoads();
    instance_ = object.AddComponent<T>();
    return *instance_;
  }

 private:
  static inline Engine::Handle<T> instance_;
};

}  // namespace Vorlan::ZqLibrary::Utilities
