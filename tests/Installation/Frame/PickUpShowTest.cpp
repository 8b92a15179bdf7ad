#include "Core/Lifetime.h"
#include "Engine/Scene/Stage.h"
#include "Installation/Frame/MenuFramesFixture.h"
#include "Presentation/InGame/View/SpecialSkill/SpecialSkillDirector.h"
#include "Presentation/Menu/GachaMenu/View/GachaTopBackground.h"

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

// A player who taps on to the next hero while the show still waits for its first cut-in's pixels is answered once the show
// has begun: a move meanwhile played a cut-in that the show then played again, announcing the same hero twice.
TEST_F(PickUpShowTest, TheButtonsWaitForTheShowToBegin) {
  OpenHome();
  drawn_.Tap("GlobalMenuButton_Gacha");
  using Presentation::Menu::GachaMenu::View::GachaTopPickupBg;
  GachaTopPickupBg* show = nullptr;
  ASSERT_TRUE(drawn_.StepUntil([&show] {
    const auto shows = Engine::Stage::Current().FindComponents<GachaTopPickupBg>();
    show = shows.empty() ? nullptr : shows.front();
    return show != nullptr;
  }));
  Lifetime watching;
  std::vector<int> announced;
  show->OnChangeUnit().Subscribe(watching, [&announced](const auto& change) { announced.push_back(change.first); });
  for (int frame = 0; frame < 600 && announced.size() < 4; ++frame) {
    show->NextPickup();
    Step();
    host_.Show();
  }
  ASSERT_GE(announced.size(), 4U) << "the show did not go on";
  EXPECT_EQ(announced.front(), 0) << "a move before the show began played another hero first";
  for (std::size_t at = 1; at < announced.size(); ++at) EXPECT_NE(announced[at], announced[at - 1]) << "announced twice, " << at;
}

}  // namespace
}  // namespace Vorlan::Testing
