#include "Core/Log.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::ZqLibrary::ContentDelivery {
namespace {

/// Placed in a scene, it logs every failed content operation as an error.
class ExceptionHandler final : public Engine::Component {
  void Start() override {
    Engine::ContentSystem::Current().OnException().Subscribe(lifetime_, [](const Engine::OperationHandle& operation) {
      Log::Error("{}\n{}", operation.DebugName(), Engine::MessageOf(operation.Exception()));
    });
  }
};

VORLAN_COMPONENT(ExceptionHandler);

}  // namespace
}  // namespace Vorlan::ZqLibrary::ContentDelivery
