#include "Domain/InGame/Model/Flow/InGameTime.h"

#include "Core/FrameLoop.h"

namespace Vorlan::Domain::InGame::Model {

InGameTime::InGameTime(float time, float deltaTime, float timeScale) : time_(time), deltaTime_(deltaTime), timeScale_(timeScale) {
  const FrameLoop& frames = FrameLoop::Current();
  frames.OnUpdate().Subscribe(lifetime_, [this, &frames] {
    deltaTime_ = frames.DeltaTime() * timeScale_;
    time_ += deltaTime_;
    onUpdate_.OnNext();
  });
  frames.OnLateUpdate().Subscribe(lifetime_, [this] { onLateUpdate_.OnNext(); });
}

void InGameTime::ChangeScale(float timeScale) {
  timeScale_ = timeScale;
  onTimeScaleChanged_.OnNext(timeScale);
}

void InGameTime::Dispose() {
  Subscriber::Dispose();
  onUpdate_.Dispose();
  onLateUpdate_.Dispose();
  onTimeScaleChanged_.Dispose();
}

}  // namespace Vorlan::Domain::InGame::Model
