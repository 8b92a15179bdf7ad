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

/// From another scene the curtain closes, and opens again on the set-up: the battle's loads begin while it opens, and the battle
/// follows once the change has ended.
TEST_F(BattleSetUpTest, TheBattleLoadsWhileTheCurtainOpensOnItsSetUp) {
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
  EXPECT_TRUE(isCountedUnderTheCurtain) << "the loading screen counted nothing before the curtain had opened";
}

}  // namespace
}  // namespace Vorlan::Testing
