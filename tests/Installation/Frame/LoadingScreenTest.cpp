#include "Domain/Load/UseCase/ConnectingScene.h"
#include "Support/Screen/GameTest.h"
#include "Support/Screen/Pictures.h"

namespace Vorlan::Installation {
namespace {

using Domain::Load::UseCase::IConnectingSceneObserver;

class LoadingScreen : public Testing::GameTest {
 protected:
  LoadingScreen() { Build("<Canvas/>"); }

  void DrawAndWait(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      host_.Show();
      Engine::RasterJobs::WaitUntilIdle();
    }
  }
};

// A load that a request comes before, such as a retreat's, readies the screen while the request is out: shown long before, its
// backdrop, a picture of the whole screen, has been let go since. The frame that then shows it may still wait for an entry of
// its rotation, whose pictures come with it.
TEST_F(LoadingScreen, AScreenReadiedBeforeALoadBeginsItsPicturesAhead) {
  auto& screen = Get<IConnectingSceneObserver>();
  screen.OnShowConnectingScene();
  DrawAndWait(3);
  screen.OnHideConnectingScene();
  DrawAndWait(static_cast<int>(Testing::Pictures::KeptUndrawnFrames) + 2);

  // Nothing else is being made now, and the backdrop takes far longer than this to make.
  ASSERT_FALSE(Testing::Pictures::IsMakingAny());
  screen.OnReadyConnectingScene();
  EXPECT_TRUE(Testing::Pictures::IsMakingAny()) << "Nothing of the loading screen was begun ahead.";
}

}  // namespace
}  // namespace Vorlan::Installation
