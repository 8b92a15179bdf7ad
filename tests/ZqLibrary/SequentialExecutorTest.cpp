/*
 * Checks how queued steps run by using a string as a log: a step appends its mark and completion a
 * full stop, so one comparison shows order, count and end.
 */
#include <gtest/gtest.h>

#include "Core/FrameLoop.h"
#include "ZqLibrary/SequentialExecutor/SequentialExecutor.h"

namespace Vorlan::ZqLibrary::SequentialExecutor {
namespace {

struct Step final : IExecution {
  Step(std::string& order, char mark) : order(order), mark(mark) {}
  [[nodiscard]] bool Done() const override { return isDone; }
  void Execute() override { order += mark; }

  std::string& order;
  char mark;
  bool isDone = true;
};

struct Executor : testing::Test {
  Executor() {
    executor.OnCompleted().Subscribe(lifetime, [this] { order += '.'; });
  }
  // The executor's share keeps the step alive after this returns, so a test may go on changing it.
  Step& Add(char mark, int priority) {
    const auto step = std::make_shared<Step>(order, mark);
    executor.Register(step, priority);
    return *step;
  }

  FrameLoop loop;
  SequentialExecutor executor;
  std::string order;
  Lifetime lifetime;
};

TEST_F(Executor, RunsOneStepAFrameByPriorityAndThenStops) {
  Add('c', 0);
  Add('a', 5);
  Add('b', 5);
  executor.AutoUpdate(FrameLoop::Current());
  // The second call must not double the pace: two frames still run just two steps.
  executor.AutoUpdate(FrameLoop::Current());
  loop.StepFrames(2);
  EXPECT_EQ(order, "ab");
  loop.StepFrames(2);
  EXPECT_TRUE(executor.Done());

  // Automatic updates ended with the queue, so 'd' stays unrun.
  Add('d', 0);
  loop.StepFrames(2);
  EXPECT_EQ(order, "abc.");
}

TEST_F(Executor, CancellingLetsTheRunningStepFinish) {
  Step& running = Add('a', 0);
  running.isDone = false;
  Add('b', 0);
  executor.Update();
  executor.CancelAll();
  // 'b' is gone, but completion waits until 'a' reports done.
  executor.Update();
  EXPECT_EQ(order, "a");
  running.isDone = true;
  executor.Update();
  EXPECT_EQ(order, "a.");
}

}  // namespace
}  // namespace Vorlan::ZqLibrary::SequentialExecutor
