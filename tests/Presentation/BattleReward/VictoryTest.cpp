#include "Engine/Graphics/TextureCache.h"
#include "Presentation/BattleReward/View/Victory.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Presentation::BattleReward::View {
namespace {

class VictoryTest : public Testing::EngineTest {
 protected:
  Testing::RecordedSounds sounds_;
};

// The backdrop that darkens the battle after the banner covers the whole screen; its pixels are made while the banner plays,
// so the frames that fade it in are drawn at once.
TEST_F(VictoryTest, TheBackdropAfterTheBannerIsMadeWhileTheBannerPlays) {
  auto& victory = Build<Victory>(R"(<Canvas><Include src="Prefabs/InGame/Result/Victory"/></Canvas>)");
  victory.Construct(sounds_);
  host_.Show();
  const WonBattle won{.Battle = Domain::SceneDTO::ToInGameDTO::AsTutorial()};
  Start(lifetime_, victory.ShowInGameResult(won));
  const auto backdrop = [&victory] {
    return victory.Object().FindIf([](Engine::SceneObject& each) { return each.Name() == "Shade"; });
  };
  for (int frame = 0; frame < 600 && !backdrop(); ++frame) {
    Step();
    host_.Show();
    Engine::TextureCache::WaitForRasters();
  }
  ASSERT_NE(backdrop(), nullptr);
  // It fades in from nothing.
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame of the backdrop's fade waited for it.";
    Step();
    host_.Show();
  }
}

}  // namespace
}  // namespace Vorlan::Presentation::BattleReward::View
