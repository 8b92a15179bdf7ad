#include "App/SceneManager/ISceneSystem.h"
#include "Engine/Template/Assets.h"
#include "Installation/Frame/MenuFramesFixture.h"
#include "Support/Screen/Pictures.h"

namespace Vorlan::Testing {
namespace {

class LoginBonusReturnTest : public MenuFramesTest {
 protected:
  LoginBonusReturnTest() : MenuFramesTest(true) {}
};

// The day's login bonus hides home for as long as the player reads its sheets, and the pixels of home's pictures go once they
// have not been drawn for a while. Its backdrop alone took longer to make again than home's coming in, whose frames waited for
// it; it is made while the last sheet shows.
TEST_F(LoginBonusReturnTest, HomeComesBackWithItsBackdropMade) {
  Get<App::SceneManager::ISceneSystem>().LoadScene(App::Scene::Home);
  ASSERT_TRUE(drawn_.StepUntil([] { return Robot::PointOf("OK").has_value(); }));
  // The first sheet is read for longer than the pixels of what is not drawn are kept.
  drawn_.Step(static_cast<int>(Testing::Pictures::KeptUndrawnFrames) + 30);
  drawn_.Tap("OK");
  drawn_.Wait("ModalAcquireReward", 30);
  // The player reads the last sheet for longer than its pictures take.
  Engine::RasterJobs::WaitUntilIdle();
  drawn_.Tap("Window/Buttons/CloseButton");
  drawn_.WaitGone("ModalAcquireReward");
  drawn_.Tap("OK");
  const Engine::SpritePtr backdrop = Engine::Assets::FindSprite("Sprites/Backdrops/Home");
  for (int frame = 0; frame < 30; ++frame) {
    drawn_.Step();
    EXPECT_FALSE(Testing::Pictures::IsMaking(*backdrop))
        << "Home's backdrop was being made " << frame << " frames into its coming in.";
  }
  drawn_.Wait("HomeMenuChanged");
}

}  // namespace
}  // namespace Vorlan::Testing
