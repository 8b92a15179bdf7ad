/*
 * Feeds raw finger events to the input manager and checks which gestures come out, in which order.
 * The fixture turns the manager's streams into words in one list, so that a whole gesture reads as
 * a sequence such as down, click, up. Pointer calls are followed by frame steps before the list is
 * read. The cases cover thresholds, a second finger, cancelled touches, input switched off and on,
 * and what lies under the finger.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "App/Input/InputModules.h"
#include "Engine/Input/EventSystem.h"
#include "Presentation/InGame/View/Input/InGameInputManager.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Testing {
namespace {

using Presentation::InGame::View::InGameInputManager;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// Writes down the gestures of one manager, one word for each, with long touches counted rather than listed.
class InGameInput : public EngineTest {
 protected:
  InGameInput() {
    manager_.Construct(touch_);
    // Makes one handler for each word. They share lastHit_, which therefore holds the hit of the
    // latest noted gesture, or null if that gesture had none.
    const auto note = [this](const char* word) {
      return [this, word](const Engine::PointerEvent& event) {
        gestures_.emplace_back(word);
        lastHit_ = event.hit.object.Get();
      };
    };
    manager_.OnPointerDownAsObservable().Subscribe(lifetime_, note("down"));
    manager_.OnPointerUpAsObservable().Subscribe(lifetime_, note("up"));
    manager_.OnClickAsObservable().Subscribe(lifetime_, note("click"));
    manager_.OnBeginDragAsObservable().Subscribe(lifetime_, note("begin"));
    manager_.OnDragAsObservable().Subscribe(lifetime_, note("drag"));
    manager_.OnEndDragAsObservable().Subscribe(lifetime_, note("end"));
    manager_.OnLongTouchAsObservable().Subscribe(lifetime_, [this] { ++longTouches_; });
    manager_.OnUpdateAsObservable().Subscribe(lifetime_, [this] { ++updates_; });
  }

  static Engine::Input& Fingers() { return Engine::EventSystem::Current().GetInput(); }

  // Declared before the manager, which receives it in the constructor body.
  App::Input::InputTouchModule touch_{Engine::EventSystem::Current()};
  InGameInputManager& manager_ = Build<InGameInputManager>(R"(<Object component="InGameInputManager"/>)");
  std::vector<std::string> gestures_;
  Engine::SceneObject* lastHit_ = nullptr;
  int longTouches_ = 0;
  int updates_ = 0;
};

TEST_F(InGameInput, TellsAClickFromAHoldAndAHoldFromADrag) {
  struct Case {
    const char* name;
    float holdSeconds;
    Vector2 moveBy;
    std::vector<std::string> gestures;  // A drag is heard once a frame: here only once.
    bool isLong;
  };
  // The threshold counts for each axis by itself: (25, -25) is about 35 long and still a click,
  // while 26 along one axis is a drag. A long touch takes away the click but not the up, and a
  // drag closes with end in place of up.
  const Case cases[] = {
      {"a quick tap", 0.1F, {}, {"down", "click", "up"}, false},
      {"a move of exactly the threshold", 0.1F, {25, -25}, {"down", "click", "up"}, false},
      {"a hold past the long touch", 1.2F, {}, {"down", "up"}, true},
      {"a hold that becomes a drag", 1.2F, {0, 26}, {"down", "begin", "drag", "end"}, true},
      {"a drag", 0.1F, {-26, 0}, {"down", "begin", "drag", "end"}, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    gestures_.clear();
    longTouches_ = 0;
    Fingers().PointerDown({400, 300});
    StepSeconds(test.holdSeconds);
    Fingers().PointerMove(Vector2(400, 300) + test.moveBy);
    Step();
    Fingers().PointerUp(Vector2(400, 300) + test.moveBy);
    Step(3);
    // Merges neighbouring repeats, so that down, begin, drag, drag, end becomes down, begin, drag,
    // end. Repeats that are not neighbours stay and would fail the comparison.
    gestures_.erase(std::unique(gestures_.begin(), gestures_.end()), gestures_.end());
    EXPECT_THAT(gestures_, ElementsAreArray(test.gestures));
    EXPECT_EQ(longTouches_ > 0, test.isLong);
  }
}

TEST_F(InGameInput, AMoveAndAReleaseInOneFrameBeginAndEndTheDragWithoutAClick) {
  Fingers().PointerDown({100, 100});
  Step();
  Fingers().PointerMove({100, 200});
  // No step lies between the move and the release, so the manager meets both at once and must
  // still give the full drag, with a single drag word.
  Fingers().PointerUp({100, 200});
  Step(3);
  EXPECT_THAT(gestures_, ElementsAre("down", "begin", "drag", "end"));
}

TEST_F(InGameInput, OnlyTheFirstFingerCounts) {
  Fingers().PointerDown({100, 100});
  // The last argument tells the fingers apart. This one moves by 100 on both axes, far past the
  // drag threshold, and is lifted, yet adds no word while the first rests.
  Fingers().PointerDown({600, 600}, 1);
  Step();
  Fingers().PointerMove({700, 700}, 1);
  Fingers().PointerUp({700, 700}, 1);
  Step(2);
  EXPECT_THAT(gestures_, ElementsAre("down"));
}

// The finger can leave without a release that the manager sees: the system takes the touch away, or it is lifted while input
// is off. Nothing may then stay held, or the next frames would drag to nowhere, place a hero or report a long touch.
TEST_F(InGameInput, AFingerThatLeftUnseenEndsTheGestureWithoutAClick) {
  Fingers().PointerDown({100, 100});
  Step();
  Fingers().PointerCancel();
  // Longer than the 1.2 seconds that make a long touch above, so a touch still held would be
  // reported.
  StepSeconds(1.5F);
  EXPECT_THAT(gestures_, ElementsAre("down"));
  EXPECT_EQ(longTouches_, 0);

  gestures_.clear();
  Fingers().PointerDown({100, 100});
  Step();
  Fingers().PointerMove({300, 100});
  Step();
  Fingers().PointerCancel();
  Step(3);
  // A cancelled drag still gets its end, so listeners that began something can close it; a
  // cancelled press gets neither up nor click.
  EXPECT_THAT(gestures_, ElementsAre("down", "begin", "drag", "end"));
  EXPECT_EQ(lastHit_, nullptr);

  gestures_.clear();
  Fingers().PointerDown({100, 100});
  Step();
  manager_.SetEnable(false);
  // Lifted while the manager is off. Switching it on again must not make up for the missed release
  // with a late up or click.
  Fingers().PointerUp({100, 100});
  Step(3);
  manager_.SetEnable(true);
  StepSeconds(1.5F);
  EXPECT_THAT(gestures_, ElementsAre("down"));
  EXPECT_EQ(longTouches_, 0);
}

TEST_F(InGameInput, AFingerStillDownWhenInputReturnsGoesOnWithItsGesture) {
  Fingers().PointerDown({100, 100});
  Step();
  manager_.SetEnable(false);
  const int updatesBefore = updates_;
  Step(5);
  // While off, the manager sends no update signals either.
  EXPECT_EQ(updates_, updatesBefore);
  manager_.SetEnable(true);
  // The finger has not moved and was down only a few frames, so the resumed gesture is still a
  // click.
  Fingers().PointerUp({100, 100});
  Step(2);
  EXPECT_THAT(gestures_, ElementsAre("down", "click", "up"));
}

TEST_F(InGameInput, TheHitIsTheTopmostThingAndItsOwnHandlerHearsFirst) {
  // Writes into the same list as the stream handlers, which makes the order between handler and
  // stream visible.
  struct Target final : Engine::Component, Presentation::InGame::View::IInGameInputClickHandler {
    void OnClick(const Engine::PointerEvent&) override { order->emplace_back("handler"); }
    std::vector<std::string>* order = nullptr;
  };
  // Both images take raycasts and overlap; High comes later among its siblings and so lies on top
  // of Low, which would otherwise take the hit.
  Engine::SceneObject& canvas = Build(R"(
    <Canvas order="10">
      <Image name="Low" width="1334" height="750" raycast="true"/>
      <Image name="High" width="200" height="200" raycast="true"/>
    </Canvas>)");
  Engine::SceneObject& high = *canvas.Find("High");
  // The pointer has to be set before the tap, since OnClick uses it unchecked.
  high.AddComponent<Target>().order = &gestures_;
  Step();
  const Vector2 centre = *Robot::PointOf("High");
  Fingers().PointerDown(centre);
  Step();
  Fingers().PointerUp(centre);
  Step();
  EXPECT_THAT(gestures_, ElementsAre("down", "handler", "click", "up"));
  EXPECT_EQ(lastHit_, &high);
}

}  // namespace
}  // namespace Vorlan::Testing
