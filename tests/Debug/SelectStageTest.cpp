/*
 * Loads the stage selection scene with packed content, then checks its music and that picking a
 * stage without a quest leaves the player there.
 */
#include "App/SceneManager/ISceneSystem.h"
#include "App/Sound/ISoundPlayer.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Testing {
namespace {

class StageSelect : public GameTest {
 protected:
  StageSelect() {
    MountPackedContent();
    scenes_.LoadScene(App::Scene::SelectStage);
    EXPECT_TRUE(robot_.StepUntil([this] { return !scenes_.IsLoading(); }));
  }

  App::SceneManager::ISceneSystem& scenes_ = Get<App::SceneManager::ISceneSystem>();
};

TEST_F(StageSelect, PlaysItsMusicAndCannotStartABattleWithoutAQuest) {
  EXPECT_EQ(scenes_.SceneName(), "SelectStage");
  EXPECT_TRUE(robot_.StepUntil([this] { return Get<App::Sound::ISoundPlayer>().BgmName() == "Bgm/Selection_screen"; }));

  // The error is announced before the tap that causes it. The second that follows leaves time for
  // a wrongly started scene load to show.
  ExpectErrorLog("A battle cannot start without a quest.");
  robot_.Tap("StageA");
  StepSeconds(1);
  EXPECT_FALSE(scenes_.IsLoading());
  EXPECT_EQ(scenes_.SceneName(), "SelectStage");
}

}  // namespace
}  // namespace Vorlan::Testing
