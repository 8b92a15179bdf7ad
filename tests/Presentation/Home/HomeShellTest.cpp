#include <gtest/gtest.h>

#include "Engine/Graphics/TextureCache.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Presentation/Home/View/GlobalMenu.h"
#include "Presentation/Home/View/Header.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Home::View {
namespace {

/// The home scene's own bar and header templates.
class HomeShell : public Testing::UiTest {
 protected:
  /// Whether the unit group's sub-menu is open: its team button can be reached.
  static bool IsUnitGroupOpen() { return Testing::Robot::PointOf("GlobalMenuButton_Team").has_value(); }
};

TEST_F(HomeShell, AGroupOpenWhenTheBarIsDrawnAgainOpensAtTheNextTap) {
  Show(R"(<Include src="Home/GlobalMenu"/>)");
  auto& bar = *Engine::Stage::Current().FindComponent<GlobalMenu>();
  bar.Render(false);
  StepSeconds(1);
  robot_.Tap("GlobalMenuButton_Unit");
  StepSeconds(0.5F);
  ASSERT_TRUE(IsUnitGroupOpen());

  bar.Render(false);
  StepSeconds(0.5F);
  EXPECT_FALSE(IsUnitGroupOpen());
  robot_.Tap("GlobalMenuButton_Unit");
  StepSeconds(0.5F);
  EXPECT_TRUE(IsUnitGroupOpen());
}

// An event's picture that comes while the bar is hidden, as under the curtain before Home, is made before the bar shows.
TEST_F(HomeShell, AnEventPictureSetWhileTheBarIsHiddenIsMadeBeforeItShows) {
  Testing::MountPackedContent();
  Show(R"(<Include src="Home/GlobalMenu"/>)");
  auto& bar = *Engine::Stage::Current().FindComponent<GlobalMenu>();
  // The bar's own pictures are made already.
  bar.Render(false);
  Step();
  for (int frame = 0; frame < 2; ++frame) {
    host_.Show();
    Engine::TextureCache::WaitForRasters();
  }
  bar.Object().SetActive(false);
  bar.SetQuestButtonEventView("event_footer_star");
  StepSeconds(0.5F);
  Engine::TextureCache::WaitForRasters();

  bar.Render(false);
  Step();
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The bar's first frame waited for the event's picture.";
  const auto* picture = bar.Object().FindIf([](Engine::SceneObject& each) { return each.Name() == "EventImage"; });
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(picture->Require<Engine::Image>().GetSprite(), nullptr);
}

TEST_F(HomeShell, ASpanOfNothingShowsAnEmptyGauge) {
  Show(R"(<Include src="Home/Header"/>)");
  auto& header = *Engine::Stage::Current().FindComponent<Header>();
  const auto values = [&header] {
    std::vector<float> shown;
    for (const Engine::Slider* gauge : header.Object().GetComponentsInChildren<Engine::Slider>(Engine::Inactive::Include))
      shown.push_back(gauge->Value());
    return shown;
  };
  header.SetPlayerRank(3, 5, 10);
  header.SetMaxStamina(10);
  header.SetStamina(5);
  ASSERT_EQ(values(), std::vector<float>(2, 0.5F));
  // The first redraw may come before the maximum is known.
  header.SetPlayerRank(3, 5, 0);
  header.SetMaxStamina(0);
  EXPECT_EQ(values(), std::vector<float>(2, 0.0F));
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View
