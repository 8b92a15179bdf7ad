/*
 * Tests small screen behaviours by building each screen from markup and then pressing, tapping and
 * stepping time by hand. Record keeps what a stream raises from then on, so it comes before the
 * input that it is to hear. Other effects are read back from the objects, as colours, positions or
 * whether an object can still be found.
 */
#include "App/Behaviours/LongPressButton.h"
#include "App/Behaviours/Tabs.h"
#include "App/Behaviours/TextScroller.h"
#include "Support/Screen/Roots.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::App::Behaviours {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Behaviours = Testing::UiTest;

TEST_F(Behaviours, AHeldButtonRepeatsAfterHalfASecondUnlessItMovesTooFar) {
  Show(R"(<Row><Object name="Plain" component="LongPressButton" size="100"/>
               <Object name="Cell" component="LoopScrollLongPressButton" size="100"/></Row>)");
  // A press of 0.3 s is too short to repeat but still ends. A plain button held for 1 s repeats
  // some 30 times in the half second after its delay, and puts up with a slip of 15 pixels but not
  // 25. The button for scrolled cells repeats some 52 times, and a slip of 15 stops it without
  // even an end.
  const struct {
    const char* button;
    float seconds, slip, repeats;
    std::size_t ends;
  } cases[] = {
      {"Plain", 0.3F, 0, 0, 1}, {"Plain", 1, 15, 30, 1}, {"Plain", 1, 25, 0, 1}, {"Cell", 1, 0, 52, 1}, {"Cell", 1, 15, 0, 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", each.button, each.seconds, each.slip));
    const auto& repeats = Record(Find<RepeatingPress>(each.button).OnLongPress());
    const auto& ends = Record(Find<RepeatingPress>(each.button).OnLongPressEnd());
    const Vector2 end = CenterOf(each.button) + Vector2{each.slip, 0};
    input_.PointerDown(CenterOf(each.button));
    input_.PointerMove(end);
    StepSeconds(each.seconds);
    input_.PointerUp(end);
    // Frames after the release would add any repeat that went on past it.
    Step(10);
    // The tolerance grows with the number: 30 may be off by 2, and 0 must be exact.
    EXPECT_NEAR(repeats.size(), each.repeats, each.repeats / 15);
    EXPECT_EQ(ends.size(), each.ends);
  }
}

TEST_F(Behaviours, EndingAPressFromItsHandlerStopsTheRepeatsAtOnce) {
  Show(R"(<Object name="Cell" component="LoopScrollLongPressButton" size="100"/>)");
  auto& button = Find<RepeatingPress>("Cell");
  const auto& repeats = Record(button.OnLongPress());
  button.OnLongPress().Subscribe(lifetime_, [&] { button.OnPointerUp(); });
  input_.PointerDown(CenterOf("Cell"));
  // Each frame lasts 0.1 s, long enough for several repeats, so a count of one shows that the rest
  // of the same frame was called off too.
  for (int i = 0; i < 10; ++i) FrameLoop::Current().Step(0.1F);
  EXPECT_EQ(repeats.size(), 1U);
}

TEST_F(Behaviours, PlainTabsReportAndRecolourOnlyOnAChange) {
  Show(
      R"(<Row name="Tabs" component="PlainTabGroup TabGroupBaseColorChanger TabGroupTextColorChanger" onColor="#f00" offColor="#00f"
               onTextColor="#0f0">
            <Repeat count="2">
              <Panel name="Tab$index" component="Button PlainTab TabActiveChanger" size="100">
                <Object name="Shade$index"/><Object id="onImage" name="On$index"/><Object id="offImage"/><Label id="label"/>
              </Panel>
            </Repeat>
          </Row>)");
  const auto& tapped = Record(Find<TabGroup>("Tabs").OnTapped());
  const auto& changed = Record(Find<TabGroup>("Tabs").OnSelectChanged());
  robot_.Tap("Tab0");
  robot_.Tap("Tab1");
  // Tab0 is selected from the start, so only the tap on Tab1 is reported.
  EXPECT_THAT(tapped, ElementsAre(1));
  EXPECT_EQ(changed.size(), 2U);
  EXPECT_EQ(Find<Graphic>("Tab0").GetColor(), (Color{0, 0, 1}));
  EXPECT_EQ(Find<Graphic>("Tab1").GetColor(), (Color{1, 0, 0}));
  EXPECT_EQ(Find<Tab>("Tab1").TextLabel().GetColor(), (Color{0, 1, 0}));
  const Stage& stage = Stage::Current();
  // Find passes over hidden objects: the unselected tab shows its shade and the selected one its
  // on image.
  EXPECT_TRUE(stage.Find("Shade0") && !stage.Find("On0") && stage.Find("On1") && !stage.Find("Shade1"));
}

// As it starts, the changer colours the selected tab alone; the group's next selection colours them all.
TEST_F(Behaviours, ABaseColourChangerStartsWithTheSelectedTab) {
  Show(R"(<Row name="Tabs" component="PlainTabGroup TabGroupBaseColorChanger" onColor="#f00" offColor="#00f">
            <Repeat count="2"><Panel name="Tab$index" component="Button PlainTab" size="100" color="#fff"/></Repeat>
          </Row>)");
  Step();
  EXPECT_EQ(Find<Graphic>("Tab0").GetColor(), (Color{1, 0, 0}));
  EXPECT_EQ(Find<Graphic>("Tab1").GetColor(), Color::White());
  Find<TabGroup>("Tabs").UpdateStatus();
  EXPECT_EQ(Find<Graphic>("Tab1").GetColor(), (Color{0, 0, 1}));
}

TEST_F(Behaviours, OnlyATextThatOverflowsScrolls) {
  Show(R"(<Object name="Frame" component="TextScroller" size="200 40"><Label id="label" anchor="left" width="250"/></Object>)");
  // Steps time first, then reads the position. Time adds up over the calls: at 1.9 s the label
  // still rests, at 2.5 s it is near -50, at 4.5 s it stands at -100, at 5.5 s it is back at 0,
  // and by 7.5 s it has moved again.
  const auto xAfter = [&](float seconds) { return StepSeconds(seconds), Find("Label").AnchoredPosition().x; };
  EXPECT_EQ(xAfter(1.9F), 0);
  EXPECT_NEAR(xAfter(0.6F), -50, 4);
  EXPECT_EQ(xAfter(2), -100);
  EXPECT_EQ(xAfter(1), 0);
  EXPECT_LT(xAfter(2), 0);

  // At 200 the label just fits the frame, so it still rests after 2.5 s, by which time the wider
  // one had moved.
  Find("Label").SetWidth(200);
  Find<TextScroller>("Frame").SetReserveRestart();
  EXPECT_EQ(xAfter(2.5F), 0);
}

TEST_F(Behaviours, AChangedTextKeepsItsScrollWhereASetTextStartsOver) {
  Show(R"(<Object name="Frame" component="TextScroller" size="200 40"><Label id="label" anchor="left" width="250"/></Object>)");
  const auto xAfter = [&](float seconds) { return StepSeconds(seconds), Find("Label").AnchoredPosition().x; };
  ASSERT_NEAR(xAfter(2.5F), -50, 4);
  // The new text goes on from about -50 and is further left 0.1 s later, whereas SetText puts the
  // label back to 0.
  Find<TextScroller>("Frame").ChangeText("その次");
  EXPECT_LT(xAfter(0.1F), -50);
  Find<TextScroller>("Frame").SetText("その次");
  EXPECT_EQ(xAfter(0.1F), 0);
}

TEST_F(Behaviours, TheSmallOnesDoTheirOneThing) {
  Show(R"(<Panel name="Base" component="GraphicColorSyncronizer CanvasRendererColorSynchronizer" color="#f00" tint="#0f0">
            <Panel id="targets" name="Gone"/><Panel id="targets" name="Copy"/><Object name="Hidden" component="AutoHide"/>
          </Panel>)");
  // A target that is gone must not stop the colours from reaching the next one.
  Find("Gone").DestroyNow();
  // Two keepers are made, but only one is left in the scene that survives loads.
  for (int i = 0; i < 2; ++i)
    Template::Parse(R"(<Object component="DontDestroyObject"/>)", "Keeper")->Instantiate(Testing::AtRoot());
  Step();
  EXPECT_EQ(Find<Graphic>("Copy").GetColor(), (Color{1, 0, 0}));
  EXPECT_EQ(Find<Graphic>("Copy").Tint(), (Color{0, 1, 0}));
  EXPECT_EQ(Stage::Current().Find("Hidden"), nullptr);
  EXPECT_EQ(Stage::Current().PersistentScene().Roots().size(), 1U);
}

}  // namespace
}  // namespace Vorlan::App::Behaviours
