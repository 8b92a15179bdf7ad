#include "App/SceneManager/ISceneSystem.h"
#include "Engine/Template/Assets.h"
#include "Support/Battle/BattleSceneTest.h"

namespace Vorlan::Testing {
namespace {

class BattleSetUpTest : public BattleSceneTest {
 protected:
  /// A scene to come from, as the set-up's curtain plays only after another.
  Engine::Assets::Overlay before_{
      [](std::string_view path) { return path == "Scenes/Splash.xml" ? std::optional<std::string>("<Scene/>") : std::nullopt; }};
};

/// From another scene the curtain closes, and opens again on the set-up: the battle's loads begin only once it has opened and the
/// set-up scene is fully shown, and the battle follows them.
TEST_F(BattleSetUpTest, TheBattleLoadsOnceTheCurtainHasOpenedOnItsSetUp) {
  auto& scenes = Get<App::SceneManager::ISceneSystem>();
  scenes.LoadScene(App::Scene::Splash);
  ASSERT_TRUE(robot_.StepUntil([&] { return IsIn("Splash") && !scenes.IsLoading(); }));
  Load(MainQuest(1, 1));
  bool isCountedUnderTheCurtain = false;
  ASSERT_TRUE(robot_.StepUntil(
      [&] {
        if (IsIn("InGameSetup") && scenes.IsLoading() && !Sight::FindAll("InGameSetupConnecting").empty())
          isCountedUnderTheCurtain = true;
        return IsIn("InGame");
      },
      60));
  EXPECT_FALSE(isCountedUnderTheCurtain) << "the set-up began its loads while the curtain still opened on it";
}

}  // namespace
}  // namespace Vorlan::Testing
