/*
 * Checks the home scene's bar and header, partly from their templates on a stage and partly
 * through the header's presenter with a recording view. The bar cases tap or redraw the bar and
 * look at what can be reached or drawn afterwards. The gauge case reads slider values, and the
 * last case feeds menu changes to the presenter and compares the calls it makes on the view.
 */
#include <gtest/gtest.h>

#include <map>

#include "Domain/User/Model/UserAttribute.h"
#include "Domain/User/Model/UserProfile.h"
#include "Domain/User/Model/Wallet.h"
#include "Engine/Graphics/RasterJobs.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Presentation/Home/Presenter/Header.h"
#include "Presentation/Home/View/GlobalMenu.h"
#include "Presentation/Home/View/Header.h"
#include "Support/Fakes/FixedGameTime.h"
#include "Support/Fakes/HeaderStub.h"
#include "Support/Fakes/ScreenMenus.h"
#include "Support/Fakes/UnitServiceStub.h"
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

  // Drawing again closes the group. The bar has to forget that it was open as well, or the next
  // tap would be taken as closing it and a second would be needed.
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
  // Each round draws a frame and waits for the raster jobs, so the bar's own pictures do not hold
  // up the frame checked below.
  for (int frame = 0; frame < 2; ++frame) {
    host_.Show();
    Engine::RasterJobs::WaitUntilIdle();
  }
  bar.Object().SetActive(false);
  bar.SetQuestButtonEventView("event_footer_star");
  // The picture must be loaded and its jobs done while the bar is still inactive; otherwise the
  // frame below would be held for it.
  StepSeconds(0.5F);
  Engine::RasterJobs::WaitUntilIdle();

  bar.Render(false);
  Step();
  host_.Show();
  EXPECT_FALSE(host_.IsHoldingFrame()) << "The bar's first frame waited for the event's picture.";
  // A frame that is not held could also mean that no picture was set, so the sprite itself is
  // checked too.
  const auto* picture = bar.Object().FindIf([](Engine::SceneObject& each) { return each.Name() == "EventImage"; });
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(picture->Require<Engine::Image>().GetSprite(), nullptr);
}

TEST_F(HomeShell, ASpanOfNothingShowsAnEmptyGauge) {
  Show(R"(<Include src="Home/Header"/>)");
  auto& header = *Engine::Stage::Current().FindComponent<Header>();
  // Reads the sliders anew at each call. Comparing with a vector of two also checks that the
  // header has just two gauges, rank and stamina.
  const auto values = [&header] {
    std::vector<float> shown;
    for (const Engine::Slider* gauge : header.Object().GetComponentsInChildren<Engine::Slider>(Engine::Inactive::Include))
      shown.push_back(gauge->Value());
    return shown;
  };
  header.SetPlayerRank(3, 5, 10);
  header.SetMaxStamina(10);
  header.SetStamina(5);
  // Both are 5 of 10. This has to hold first, so that the zeros below come from the change and not
  // from gauges that were never set.
  ASSERT_EQ(values(), std::vector<float>(2, 0.5F));
  // The first redraw may come before the maximum is known.
  header.SetPlayerRank(3, 5, 0);
  // Only the maximum changes here, so setting it must redraw the gauge by itself. The stamina is
  // still 5, and a plain float division of 5 by 0 would give infinity instead of the expected 0.
  header.SetMaxStamina(0);
  EXPECT_EQ(values(), std::vector<float>(2, 0.0F));
}

// The header follows the menu that has come in, never one that is still coming: a switch's start leaves it as it is.
TEST_F(HomeShell, TheHeaderAndItsProfileFollowEachMenuOnceItIsIn) {
  using App::MenuManager::IMenu;
  using App::MenuManager::TransitionMenu;
  Testing::ScreenMenus menus{App::Menu::Home, App::Menu::Quest, App::Menu::PanelMission, App::Menu::Team};
  IMenu* const home = menus.Screen(App::Menu::Home);
  IMenu* const quest = menus.Screen(App::Menu::Quest);
  IMenu* const panels = menus.Screen(App::Menu::PanelMission);
  IMenu* const team = menus.Screen(App::Menu::Team);
  struct View final : Testing::HeaderStub {
    void Visible(bool visible) override { shown.push_back(visible ? "shown" : "hidden"); }
    void VisibleProfile(bool visible) override { shown.push_back(visible ? "profile" : "no profile"); }
    std::vector<std::string> shown;
  } view;
  struct Levels final : Domain::User::UseCase::IPlayerLevelExpSettingsService {
    int GetPrevNeedNextLevelExp() const override { return 0; }
    int GetNeedNextLevelExp() const override { return 10; }
    int GetNowMaxExp() const override { return 0; }
  } levels;
  Testing::FixedGameTime time;
  const Domain::User::Model::UserAttribute attribute{time};
  const Domain::User::Model::Wallet wallet;
  const Domain::User::Model::UserProfile profile;
  const Testing::UnitServiceStub units;
  const Presenter::Header header(attribute, wallet, view, profile, levels, menus, units, FrameLoop::Current());
  using Shown = std::vector<std::string>;
  // Plays a switch in its two stages. The list is cleared first, so calls from building the
  // presenter or from an earlier switch do not count, and it must still be empty after the start.
  const auto shownAfter = [&](IMenu* from, IMenu* to) {
    view.shown.clear();
    menus.start.OnNext({from, to});
    EXPECT_EQ(view.shown, Shown{}) << "at the start of a switch";
    menus.changed.OnNext({from, to});
    return view.shown;
  };

  // Each switch begins at the menu where the one before ended. Panel missions hide the header as
  // well as the profile, the team menu keeps the header without the profile, and home and quest
  // show both.
  EXPECT_EQ(shownAfter(home, panels), (Shown{"hidden", "no profile"}));
  EXPECT_EQ(shownAfter(panels, home), (Shown{"shown", "profile"}));
  EXPECT_EQ(shownAfter(home, team), (Shown{"shown", "no profile"}));
  EXPECT_EQ(shownAfter(team, quest), (Shown{"shown", "profile"}));
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View
