/*
 * Drives the in-battle debug tools as a player would and reads back what they show. The Overlay
 * fixture feeds raw pointer input to the event system and lets frames pass until the tools column
 * appears or stays hidden. Apart from it, the frame rate rule is checked through a plain static
 * call, and the disorder panel is built from markup and its buttons' methods are called directly.
 */
#include <utility>

#include "Debug/InGame/Debugger/Debugger.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Debug::InGame::Debugger {
namespace {

class Overlay : public Testing::EngineTest {
 protected:
  Overlay() {
    // The on and off state is reached through static calls, so it is reset before the build and
    // again in the destructor; otherwise one test could start with the tools that another left
    // showing.
    DebugViewChanger::Reset();
    tools_ = Build(R"(<Canvas component="DebugViewChanger">
               <Column name="Tools"><IconButton id="closeButton" name="Close" icon="Close"/></Column>
             </Canvas>)")
                 .Children()
                 .front();
    Step();
  }
  ~Overlay() override { DebugViewChanger::Reset(); }

  static void Fingers(int count, bool down) {
    for (int finger = 0; finger < count; ++finger) {
      // Fingers 0, 1 and 2 land at x = 400, 460 and 520.
      const Vector2 point{400 + 60 * static_cast<float>(finger), 600};
      down ? Engine::EventSystem::Current().GetInput().PointerDown(point, finger)
           : Engine::EventSystem::Current().GetInput().PointerUp(point, finger);
    }
  }
  [[nodiscard]] bool IsShown() const { return tools_->ActiveSelf(); }

  Engine::SceneObject* tools_ = nullptr;
};

TEST_F(Overlay, ShowsAfterThreeFingersHeldForMoreThanTwoSeconds) {
  EXPECT_FALSE(IsShown());
  Fingers(3, true);
  StepSeconds(1.9f);
  EXPECT_FALSE(IsShown());
  // 1.9 + 0.2 = 2.1 seconds, just past the two that are needed.
  StepSeconds(0.2f);
  EXPECT_TRUE(IsShown());
  Fingers(3, false);
  Step();
  robot_.Tap("Close");
  EXPECT_FALSE(IsShown());
  EXPECT_FALSE(DebugViewChanger::IsOn());
}

TEST_F(Overlay, LiftingAFingerStartsTheCountAgain) {
  Fingers(3, true);
  StepSeconds(1.5f);
  // Finger 2 must be lifted where Fingers put it, at 400 + 60 * 2 = 520.
  Engine::EventSystem::Current().GetInput().PointerUp({520, 600}, 2);
  Step();
  Engine::EventSystem::Current().GetInput().PointerDown({520, 600}, 2);
  StepSeconds(1.5f);
  EXPECT_FALSE(IsShown());
  // The time before the lift is not added: only 1.5 + 0.6 = 2.1 seconds since the finger came back
  // count.
  StepSeconds(0.6f);
  EXPECT_TRUE(IsShown());
  Fingers(3, false);
}

TEST(FpsChanger, GoesToThirtyFromAnyRateButThirty) {
  for (const auto& [now, next] : {std::pair{30, 60}, {60, 30}, {45, 30}, {0, 30}}) {
    EXPECT_EQ(FpsChangerButton::NextFrameRate(now), next) << now;
  }
}

using DisorderPanel = Testing::EngineTest;

TEST_F(DisorderPanel, CyclesTheAmountAndTheAilmentToAddAndAddsNothingWithNoUnitShown) {
  auto& panel = Build<DebugSummaryDetailDisorderView>(R"(
      <Column component="DebugSummaryDetailDisorderView">
        <Toggle id="toggle" name="Toggle"/>
        <Object id="view" name="View"><Label id="disorderText" name="DisorderText"/></Object>
        <Object id="affectButtonsView" name="Buttons"><Label id="affectOnsetPointText" name="PointText"/>
          <Button id="typeButton"/><Button id="valueButton"/><Button id="affectButton"/></Object>
      </Column>)");
  Step();
  std::vector<int> values;
  // The first press already moves on to 2000, and the tenth wraps from 10000 to 1000, the amount
  // that the button's text shows below.
  for (int press = 0; press < 10; ++press) {
    panel.NextAffectOnsetValue();
    values.push_back(panel.AffectOnsetValue());
  }
  EXPECT_EQ(values, (std::vector{2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 1000}));
  EXPECT_EQ(panel.AffectOnsetType(), Domain::InGame::Model::DisorderType::Stun);
  // Seven presses lead from Stun to Laceration, and the eighth comes round to Stun again.
  for (int press = 0; press < 7; ++press) panel.NextAffectOnsetType();
  EXPECT_EQ(panel.AffectOnsetType(), Domain::InGame::Model::DisorderType::Laceration);
  panel.NextAffectOnsetType();
  EXPECT_EQ(panel.AffectOnsetType(), Domain::InGame::Model::DisorderType::Stun);
  EXPECT_EQ(panel.Object().Find("Buttons/PointText")->Require<Engine::Label>().Text(), "スタン\n1,000付与");

  panel.Affect();
  Step();
  EXPECT_EQ(panel.Object().Find("View/DisorderText")->Require<Engine::Label>().Text(), "");
}

}  // namespace
}  // namespace Vorlan::Debug::InGame::Debugger
