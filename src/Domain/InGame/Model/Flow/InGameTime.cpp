/*
 * Turns every update of the frame loop into a battle tick, with the frame's delta scaled first.
 */
#include "Domain/InGame/Model/Flow/InGameTime.h"

#include "Core/FrameLoop.h"

namespace Vorlan::Domain::InGame::Model {

InGameTime::InGameTime(const FrameLoop& loop, float time, float deltaTime, float timeScale)
    : time_(time), deltaTime_(deltaTime), timeScale_(timeScale) {
  loop.OnUpdate().Subscribe(lifetime_, [this, &loop] {
    // Delta and time are set before the tick is published, so subscribers read this tick's values:
    // at scale 0.5, a frame of 0.02 s adds 0.01 s.
    deltaTime_ = loop.DeltaTime() * timeScale_;
    time_ += deltaTime_;
    onUpdate_.OnNext();
  });
  loop.OnLateUpdate().Subscribe(lifetime_, [this] { onLateUpdate_.OnNext(); });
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
