/*
 * Sends single debug taps at a small screen and checks which component hears them. The fixture
 * builds a press-counting target filled by a label and steps once; the tests then tap the middle
 * of the screen or a point near its corner and read the two counters.
 */
#include "Debug/Tools/DebugTap.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Ui/Button.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Debug::Tools {
namespace {

/// Counts the presses it is sent.
class PressCounter final : public Engine::Component, public Engine::IPressHandler {
 public:
  void OnPointerDown(const Engine::PointerEvent&) override { ++downs; }
  void OnPointerUp(const Engine::PointerEvent&) override { ++ups; }
  int downs = 0;
  int ups = 0;
};
VORLAN_COMPONENT(PressCounter);

class Tap : public Testing::EngineTest {
 protected:
  Tap()
      : counter_(Build<PressCounter>(R"(<Canvas>
                   <Object name="Target" component="PressCounter" anchor="center" size="300 120">
                     <Label name="Inner" anchor="fill" text="押す"/>
                   </Object>
                 </Canvas>)")) {
    Step();
  }

  Vector2 middle_ = Engine::Screen::Size() / 2;
  PressCounter& counter_;
};

TEST_F(Tap, ALabelPassesTheEventToTheNearestObjectThatHandlesIt) {
  // One DebugTap sends one kind of event, so an Up tap raises ups alone and no Down goes before
  // it.
  EXPECT_TRUE(DebugTap(Engine::EventSystem::Current(), DebugTap::EventType::Up).Tap(middle_));
  EXPECT_EQ(counter_.ups, 1);
  EXPECT_EQ(counter_.downs, 0);
  EXPECT_TRUE(DebugTap(Engine::EventSystem::Current(), DebugTap::EventType::Down).Tap(middle_.x, middle_.y));
  EXPECT_EQ(counter_.downs, 1);
}

TEST_F(Tap, ARejectedObjectOrAMissDeliversNothing) {
  const auto notTarget = [](const Engine::SceneObject& object) { return object.Name() != "Target"; };
  EXPECT_FALSE(DebugTap(Engine::EventSystem::Current(), DebugTap::EventType::Up).Tap(middle_, notTarget));
  // PressCounter handles presses only, so a BeginDrag finds no handler although the point lies on
  // the target.
  EXPECT_FALSE(DebugTap(Engine::EventSystem::Current(), DebugTap::EventType::BeginDrag).Tap(middle_));
  // The target is centred and only 300 by 120, so this point misses it.
  EXPECT_FALSE(DebugTap(Engine::EventSystem::Current(), DebugTap::EventType::Down).Tap(Vector2{5, 5}));
  EXPECT_EQ(counter_.ups + counter_.downs, 0);
}

}  // namespace
}  // namespace Vorlan::Debug::Tools
