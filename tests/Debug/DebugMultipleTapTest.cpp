/*
 * Checks the tool that records several taps and replays them as clicks when recording ends. The
 * canvas holds three buttons and the tool, which fills the whole canvas. StartEnd both starts and
 * ends a recording, and clicked_ collects the names of the buttons in the order in which their
 * clicks arrive. The tap positions are taken before recording begins, because from then on the
 * tool's cover receives the taps.
 */
#include <string>
#include <vector>

#include "Debug/Tools/DebugMultipleTap.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Debug::Tools {
namespace {

class MultipleTap : public Testing::EngineTest {
 protected:
  MultipleTap()
      : tool_(Build<DebugMultipleTap>(R"(<Canvas>
                <Row anchor="center" gap="40">
                  <Button name="A" text="A"/><Button name="B" text="B"/><Button name="C" text="C"/>
                </Row>
                <Object name="Tool" component="DebugMultipleTap" anchor="fill">
                  <Image id="back" name="Back" anchor="fill" raycast="true" active="false"/>
                  <Object id="pointerParent" name="Markers" anchor="fill">
                    <Template id="pointerObject"><Object name="Marker" size="20 20" active="false"/></Template>
                  </Object>
                  <Button id="startEndButton" name="StartEnd" anchor="top" size="300 80">
                    <Label id="buttonText" name="StartEndText" text="同時押し設定開始"/>
                  </Button>
                </Object>
              </Canvas>)")) {
    Step();
    for (const char* name : {"A", "B", "C"}) {
      tool_.Object()
          .Parent()
          ->Find(std::string("Row/") + name)
          ->Require<Engine::Button>()
          .OnClick()
          .Subscribe(lifetime_, [this, name] { clicked_.push_back(name); });
    }
  }

  [[nodiscard]] std::size_t Markers() const { return tool_.Object().Find("Markers")->Children().size(); }

  DebugMultipleTap& tool_;
  Lifetime lifetime_;
  std::vector<std::string> clicked_;
};

TEST_F(MultipleTap, RecordsTapsAndClicksThemAllInOrderWhenRecordingEnds) {
  // The markup leaves the tool active, so it has switched itself off by the end of the fixture's
  // set-up and must be switched on before use.
  EXPECT_FALSE(tool_.Object().ActiveSelf());
  tool_.Object().SetActive(true);
  Step();
  std::vector<Vector2> points;
  // The order C, A, B differs from the layout, so the comparison at the end proves that clicks
  // follow the recorded order and not the position of the buttons.
  for (const char* name : {"C", "A", "B"}) points.push_back(*Testing::Robot::PointOf(name));

  robot_.Tap("StartEnd");
  ASSERT_TRUE(tool_.IsRecording());
  EXPECT_EQ(tool_.Object().Find("StartEnd/StartEndText")->Require<Engine::Label>().Text(), DebugMultipleTap::RecordingText);
  for (const Vector2 point : points) robot_.TapAt(point);
  // While recording, the cover takes the taps.
  EXPECT_TRUE(clicked_.empty());
  // Each tap has to leave at least one marker.
  EXPECT_GE(Markers(), 3U);

  robot_.Tap("StartEnd");
  Step();
  EXPECT_FALSE(tool_.IsRecording());
  EXPECT_EQ(clicked_, (std::vector<std::string>{"C", "A", "B"}));
  // Ending the recording also empties it, so a second recording starts without the old taps and
  // markers.
  EXPECT_EQ(tool_.RecordedCount(), 0U);
  EXPECT_EQ(Markers(), 0U);
  EXPECT_EQ(tool_.Object().Find("StartEnd/StartEndText")->Require<Engine::Label>().Text(), DebugMultipleTap::IdleText);
}

}  // namespace
}  // namespace Vorlan::Debug::Tools
