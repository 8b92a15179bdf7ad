#include "ZqLibrary/SequentialExecutor/SequentialExecutor.h"

#include "Core/FrameLoop.h"
#include "Core/Log.h"

namespace Vorlan::ZqLibrary::SequentialExecutor {

void SequentialExecutor::Update() {
  if (nowExecution_ && !nowExecution_->Done()) return;
  nowExecution_.reset();
  if (executions_.Count() == 0) {
    updates_.Dispose();
    completed_.OnNext();
    return;
  }
  // Held here too, since a step may call `Update` itself.
  const auto execution = executions_.Dequeue();
  nowExecution_ = execution;
  // A step that fails to start would never be done, and hold up all the others.
  if (!Contain([&] { execution->Execute(); }) && nowExecution_ == execution) nowExecution_.reset();
}

void SequentialExecutor::AutoUpdate(const FrameLoop& loop) {
  if (!updates_.IsActive()) updates_ = loop.OnUpdate().Subscribe(lifetime_, [this] { Update(); });
}

}  // namespace Vorlan::ZqLibrary::SequentialExecutor
