#include "Core/Log.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::ZqLibrary::ContentDelivery {
namespace {

/// Placed in a scene, it logs every failed operation of the content system that it is handed as an error.
class ExceptionHandler final : public Engine::Component {
 public:
  void Construct(Engine::ContentSystem& content) { content_ = &content; }

 private:
  void Start() override {
    if (!content_) return Log::Error("ExceptionHandler on {} was handed no content system.", Object().Name());
    content_->OnException().Subscribe(lifetime_, [](const Engine::OperationHandle& operation) {
      Log::Error("{}\n{}", operation.DebugName(), Engine::MessageOf(operation.Exception()));
    });
  }

  Engine::ContentSystem* content_ = nullptr;
};

VORLAN_COMPONENT(ExceptionHandler);

}  // namespace
}  // namespace Vorlan::ZqLibrary::ContentDelivery
