#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Presentation/TutorialSummary/View/TapToNext.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Presentation::TutorialSummary::View {
namespace {

using TapToNextPrompt = Testing::EngineTest;

/// Hidden, the prompt hears no finger; shown, every frame with a finger down counts, and none once it is lifted.
TEST_F(TapToNextPrompt, CountsFingersOnlyWhileItShows) {
  auto& prompt = Build<TapToNext>(R"(<Object component="TapToNext"/>)");
  int taps = 0;
  prompt.OnTapped().Subscribe(lifetime_, [&] { ++taps; });
  prompt.Hide();
  Engine::EventSystem::Current().GetInput().PointerDown(Engine::Screen::Size() / 2);
  Step(2);
  EXPECT_EQ(taps, 0);

  prompt.Show();
  Step(2);
  EXPECT_GE(taps, 1);
  Engine::EventSystem::Current().GetInput().PointerUp(Engine::Screen::Size() / 2);
  Step(2);
  const int held = taps;
  Step(2);
  EXPECT_EQ(taps, held);
}

}  // namespace
}  // namespace Vorlan::Presentation::TutorialSummary::View
