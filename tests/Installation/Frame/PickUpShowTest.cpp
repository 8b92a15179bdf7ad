#include "Engine/Scene/Stage.h"
#include "Installation/Frame/MenuFramesFixture.h"
#include "Presentation/InGame/View/SpecialSkill/SpecialSkillDirector.h"

namespace Vorlan::Testing {
namespace {

using PickUpShowTest = MenuFramesTest;

// The gacha's pick-up show opens with its first hero's cut-in, whose large pictures its first frames would otherwise wait for,
// keeping the frame before on the screen. They are begun as the cut-in comes and the show waits a few frames for them.
TEST_F(PickUpShowTest, TheFirstCutInIsMadeBeforeItPlays) {
  OpenHome();
  drawn_.Tap("GlobalMenuButton_Gacha");
  const auto playing = [] {
    const auto cutins = Engine::Stage::Current().FindComponents<Presentation::InGame::View::SpecialSkillCutinAnimator>();
    return std::ranges::any_of(cutins, [](const auto* cutin) { return cutin->IsPlaying(); });
  };
  int shown = 0;
  for (int frame = 0; frame < 600 && shown < 10; ++frame) {
    Step();
    const bool isPlaying = playing();
    host_.Show();
    if (!isPlaying) continue;
    EXPECT_FALSE(host_.IsHoldingFrame()) << "The first cut-in waited for its pictures, " << shown << " frames in.";
    ++shown;
  }
  EXPECT_EQ(shown, 10) << "no cut-in played";
}

}  // namespace
}  // namespace Vorlan::Testing
