#include <gtest/gtest.h>

#include "App/TouchSystem/TouchEnableManager.h"
#include "Core/FrameLoop.h"
#include "Engine/Input/EventSystem.h"

namespace Vorlan::App::TouchSystem {
namespace {

TEST(TouchLock, AHolderThatEndsBetweenItsStartAndItsEndLeavesTheInputOn) {
  FrameLoop loop;
  Engine::EventSystem events{loop};
  TouchEnableManager touch(events);
  Subject<int> started;
  Subject<> ended;
  auto holder = std::make_unique<Lifetime>();
  LockBetween(*holder, started, ended, touch, "Menu");

  started.OnNext(1);
  EXPECT_FALSE(touch.IsEnabled());
  ended.OnNext();
  EXPECT_TRUE(touch.IsEnabled());

  // The screen goes mid-change, while another lock is still held: that one keeps the input off until it is let go.
  started.OnNext(2);
  touch.Disable("Loading");
  holder.reset();
  EXPECT_FALSE(touch.IsEnabled());
  touch.Enable("Loading");
  EXPECT_TRUE(touch.IsEnabled());
}

}  // namespace
}  // namespace Vorlan::App::TouchSystem
