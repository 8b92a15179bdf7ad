/*
 * Feeds scripted pointer and key input to the interface and compares the touches, clicks, drags,
 * raycast hits and trigger events that come of it. A test builds its objects from markup, attaches
 * `Record` to the events it watches, puts input into `input_` and then steps frames to carry it to
 * the handlers. The ray and trigger tests need no input: they question `events_` directly or move
 * colliders between steps.
 */
#include "Engine/Input/Collider.h"
#include "Engine/Input/EventTrigger.h"
#include "Engine/Ui/Button.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// An unshifted panel and a collider at the world's origin both cover this point, so the tests
// reckon their distances from it.
constexpr Vector2 Middle{667, 375};

class EventSystemTest : public Testing::UiTest {
 protected:
  // Takes two frames because a press and a release queued together are reported one phase per
  // frame; after a single step the release would still be outstanding.
  void TapAt(Vector2 point) {
    input_.PointerDown(point);
    input_.PointerUp(point);
    Step(2);
  }
};

TEST_F(EventSystemTest, ATapWithinOneFrameStillShowsBothPhases) {
  input_.PointerDown({1, 2});
  input_.PointerDown({9, 9}, 1);
  input_.PointerUp({3, 2});
  input_.KeyDown(Key::Back);
  Step();
  EXPECT_THAT(input_.Touches(), SizeIs(2));
  EXPECT_EQ(input_.FirstTouch()->phase, TouchPhase::Began);
  EXPECT_TRUE(input_.WasPressed(Key::Back));
  Step();
  // The release was held back a frame, and its delta spans the whole way from press to release:
  // {3, 2} - {1, 2} = {2, 0}.
  EXPECT_EQ(input_.FirstTouch()->phase, TouchPhase::Ended);
  EXPECT_EQ(input_.FirstTouch()->delta, (Vector2{2, 0}));
  EXPECT_FALSE(input_.WasPressed(Key::Back));
  Step();
  // Finger 0 has left the list a frame after its end, so the finger still down moves up to first
  // place.
  EXPECT_EQ(input_.FirstTouch()->finger, 1);
}

TEST_F(EventSystemTest, WhatLiesOverAButtonDecidesWhetherItIsClicked) {
  // The geometry decides some cases. The mask spans 45 to 55 to the right of the middle, so it
  // cuts the wide button off there. The hole's centre is 40 off on both axes: the middle lies
  // within its square half-size of 50, but about 56.6 from the centre, which is outside once the
  // corners are rounded.
  const std::pair<const char*, bool> cases[] = {
      {"<Button name='B'><Panel anchor='fill'/></Button><Label text='x'/><Image sprite='Sprites/Icons/Star'/>", true},
      {"<Button name='B'/><Panel/>", false},
      {"<Button name='B'/><CanvasGroup blocksRaycasts='false'><Panel/></CanvasGroup>", true},
      {"<Button name='B' interactable='false'/>", false},
      {"<CanvasGroup interactable='false'><Button name='B'/></CanvasGroup>", false},
      {"<Canvas order='1'><Button name='B'/></Canvas><Panel/>", true},
      {"<Canvas receivesPointer='false'><Button name='B'/></Canvas>", false},
      {"<Mask size='10' x='50'><Button name='B' width='400'/></Mask>", false},
      {"<Button name='B'/><CutOut><CutOutHole id='holes' size='100' x='40' y='40'/></CutOut>", true},
      {"<Button name='B'/><CutOut><CutOutHole id='holes' size='100' x='40' y='40' radius='999'/></CutOut>", false},
      {"<Image name='B' component='Button' sprite='Sprites/Icons/Plus' size='100' alphaHitThreshold='0.1'/>", true},
      {"<Image name='B' component='Button' sprite='Sprites/Icons/Pause' size='100' alphaHitThreshold='0.1'/>", false},
  };
  for (const auto& [markup, isClicked] : cases) {
    Show(markup);
    const auto& clicks = Record(Find<Button>("B").OnClick());
    TapAt(Middle);
    EXPECT_EQ(clicks.size(), isClicked ? 1 : 0) << markup;
    // Without this the last case's objects would still lie over or under the next one's, and
    // `Find` could meet the wrong "B".
    Find("Test").DestroyNow();
  }
}

TEST_F(EventSystemTest, APressThatEndsAnyOtherWayGetsItsUpButNoClick) {
  Show(
      "<ScrollView><Object><EventTrigger name='T' size='100'/></Object></ScrollView><Panel name='Cover' anchor='left' "
      "size='10'/>");
  const auto& ups = Record(Find<EventTrigger>("T").OnUp());
  const auto& clicks = Record(Find<EventTrigger>("T").OnClick());
  const auto& holds = Record(Find<EventTrigger>("T").OnLongPress());
  // In order: a move that stays within the trigger but begins a scroll, a cancel, switching the
  // event system off, a hold, and something growing over the trigger. The cover comes last since
  // nothing shrinks it again, and it would take the presses of later rounds.
  const std::function<void()> endings[] = {
      [&] { input_.PointerMove(Middle + Vector2{0, 12}); },
      [&] { input_.PointerCancel(); },
      [&] { events_.SetEnabled(false); },
      [&] { StepSeconds(0.6F); },
      [&] { Find("Cover").SetSize({4000, 4000}); },
  };
  for (const auto& spoil : endings) {
    // Undoes the ending that switched the system off; otherwise the next press would go unheard.
    events_.SetEnabled(true);
    input_.PointerDown(Middle);
    Step();
    spoil();
    Step();
    input_.PointerUp(Middle);
    Step();
  }
  // One up per press: the `PointerUp` that still follows a cancel or a switch-off adds no second
  // one.
  EXPECT_THAT(ups, SizeIs(std::size(endings)));
  EXPECT_THAT(holds, SizeIs(1));
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(EventSystemTest, AHandlerMayDestroyItsObjectInMidGesture) {
  Show("<EventTrigger name='T'/>");
  // The trigger dies inside its own event, so the drag that would follow has nobody left to report
  // to.
  Find<EventTrigger>("T").OnDragBegun().Subscribe(lifetime_, [] { Find("Test").DestroyNow(); });
  const auto& drags = Record(Find<EventTrigger>("T").OnDragged());
  input_.PointerDown(Middle);
  input_.PointerMove(Middle * 0.5F);
  Step(2);
  input_.PointerUp({});
  Step();
  EXPECT_THAT(drags, IsEmpty());
}

TEST_F(EventSystemTest, AFilterLetsOnlyMarkedObjectsAnswerWhileItLasts) {
  // The panel covers the centre of "Free", so the tap hits a child whose name the filter would
  // refuse; the click shows that the filter judges the object that answers.
  Show("<Row><Button name='Free'><Panel size='150 50'/></Button><Button name='Locked'/></Row>");
  const auto& free = Record(Find<Button>("Free").OnClick());
  const auto& locked = Record(Find<Button>("Locked").OnClick());
  Lifetime step;
  events_.AddFilter(step, [](SceneObject& object) { return object.Name() == "Free"; });
  TapAt(CenterOf("Free"));
  TapAt(CenterOf("Locked"));
  EXPECT_THAT(free, SizeIs(1));
  EXPECT_THAT(locked, IsEmpty());
  // The earlier tap on "Locked" is lost, not kept for later, so the count below is one.
  step.End();
  TapAt(CenterOf("Locked"));
  EXPECT_THAT(locked, SizeIs(1));
}

TEST_F(EventSystemTest, RaysMeetTheInterfaceFirstAndThenTheWorldByOrder) {
  // "Away" ends 0.1 short of the middle, as its centre is 1.1 away and its radius 1. "Point"
  // precedes "Enemy" through its higher order.
  Build(R"(<Object>
      <Camera orthographicSize="3.75"/>
      <Collider name="Point" box="2 2" order="20"/>
      <Collider name="Enemy" radius="1" x="0.5"/>
      <Collider name="Away" radius="1" x="1.1"/>
      <Canvas><Panel name="Ui" size="10"/></Canvas>
    </Object>)");
  Step();
  std::vector<std::string> names;
  for (const RaycastHit& hit : events_.RaycastAll(Middle)) names.push_back(hit.object->Name());
  EXPECT_THAT(names, ElementsAre("Ui", "Point", "Enemy"));
  EXPECT_TRUE(events_.IsOverUi(Middle));
  EXPECT_FALSE(events_.IsOverUi(Middle + Vector2{20, 0}));
}

TEST_F(EventSystemTest, TheTopmostHitIsTheFirstOfAllHits) {
  // By order the first canvas lies over the other two, and of those two equals the newer over the older; the world lies under
  // them all.
  Build(R"(<Object>
      <Camera orthographicSize="3.75"/>
      <Collider name="World" box="6 6"/>
      <Canvas order="2"><Panel name="High" size="100"/></Canvas>
      <Canvas order="1"><Panel name="Older" size="400"/></Canvas>
      <Canvas order="1"><Panel name="Newer" size="200"/></Canvas>
    </Object>)");
  Step();
  // Half-widths set the steps: "High" reaches 50, "Newer" 100, "Older" 200. The world box reaches
  // 3 units, which is 300 pixels here, so 320 meets nothing.
  const std::pair<float, std::string> cases[] = {{0, "High"}, {75, "Newer"}, {150, "Older"}, {250, "World"}, {320, ""}};
  const auto name = [](const RaycastHit& hit) { return hit.object ? hit.object->Name() : ""; };
  for (const auto& [x, expected] : cases) {
    const Vector2 point = Middle + Vector2{x, 0};
    const std::vector<RaycastHit> all = events_.RaycastAll(point);
    EXPECT_EQ(name(events_.Raycast(point)), expected) << x;
    EXPECT_EQ(all.empty() ? "" : name(all.front()), expected) << x;
  }
}

TEST_F(EventSystemTest, TriggersReportEachEntryAndExitOnce) {
  Collider* area = &Build<Collider>(R"(<Collider box="2 2"/>)");
  // Only the bounding boxes overlap at first: the box's corner at {1, 1} is about 0.57 from the
  // centre, beyond the radius of 0.5. At {1.4, 0} the gap is 0.4 and they touch.
  auto& mover = Build<Collider>(R"(<Collider radius="0.5" x="1.4" y="1.4"/>)");
  const auto& entered = Record(mover.OnTriggerEnter());
  const auto& exited = Record(mover.OnTriggerExit());
  Step();
  EXPECT_THAT(entered, IsEmpty());
  mover.Object().SetPosition({1.4F, 0, 0});
  Step(2);
  // Switching the area off counts as leaving it, though neither collider moved. The second step in
  // each pair would expose a repeated report.
  area->SetActive(false);
  Step(2);
  EXPECT_THAT(entered, ElementsAre(area));
  EXPECT_THAT(exited, ElementsAre(area));
}

}  // namespace
}  // namespace Vorlan::Engine
