#include "Engine/Template/Assets.h"
#include "Support/Battle/BattleSceneTest.h"
#include "Support/Screen/Pictures.h"

namespace Vorlan::Testing {
namespace {

class StartAgainTest : public BattleSceneTest {};

// Starting a lost battle again loads it behind the loading screen, last shown before the battle: its backdrop, a picture of the
// whole screen, has been let go since. The continue screen readies it, so that the frames that show it do not wait for it.
TEST_F(StartAgainTest, TheLoadingScreenThatStartingALostBattleAgainShowsIsReadiedByTheContinueScreen) {
  auto handOver = MainQuest(1, 1);
  // With no hero placed, the time runs out.
  EditQuest(handOver).LimitTime = 3;
  Robot drawn(host_, [](Engine::Host& host) {
    host.Step();
    host.Show();
  });
  Load(handOver);
  ASSERT_TRUE(drawn.StepUntil([] { return IsIn("InGame") && Sight::FindAll("Connecting_Scene").empty(); }, 60));
  // As a battle long enough for its pixels to go idle does.
  Testing::Pictures::LetGo(*Engine::Assets::FindSprite("Sprites/Backdrops/City"));
  StepDrawnAndMade(1);
  robot_.Wait("最初からやり直す", 60);
  StepDrawnAndMade(3);
  robot_.Tap("最初からやり直す");
  ExpectNoFrameHeld(10, "the loading screen");
}

}  // namespace
}  // namespace Vorlan::Testing
