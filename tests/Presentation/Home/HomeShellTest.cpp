#include <gtest/gtest.h>

#include <map>

#include "Domain/User/Model/UserAttribute.h"
#include "Domain/User/Model/UserProfile.h"
#include "Domain/User/Model/Wallet.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Presentation/Home/Presenter/Header.h"
#include "Presentation/Home/View/GlobalMenu.h"
#include "Presentation/Home/View/Header.h"
#include "Support/Fakes/FixedGameTime.h"
#include "Support/Fakes/HeaderStub.h"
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

TEST_F(HomeShell, TheHeaderGoesBeforeAMenuWithoutItComesInAndComesBackOnceTheNextIsIn) {
  using App::MenuManager::IMenu;
  using App::MenuManager::TransitionMenu;
  // Stand-ins for the menus' screens, which are only ever compared.
  static char tags[3];
  IMenu* const home = reinterpret_cast<IMenu*>(&tags[0]);
  IMenu* const quest = reinterpret_cast<IMenu*>(&tags[1]);
  IMenu* const panels = reinterpret_cast<IMenu*>(&tags[2]);
  struct Menus final : App::MenuManager::IMenuSystemObservable {
    bool IsMatchMenu(App::Menu menu, const IMenu* instance) const override {
      return screens.contains(menu) && screens.at(menu) == instance;
    }
    Stream<App::MenuManager::MenuParameter> OnMenuParameterShowStarted() const override { return {}; }
    Stream<IMenu*> OnMenuShowStarted() const override { return {}; }
    Stream<IMenu*> OnMenuShowCompleted() const override { return {}; }
    Stream<IMenu*> OnMenuHideCompleted() const override { return {}; }
    Stream<TransitionMenu> OnMenuChangeStart() const override { return start; }
    Stream<TransitionMenu> OnMenuChanged() const override { return changed; }

    std::map<App::Menu, IMenu*> screens;
    Subject<TransitionMenu> start;
    Subject<TransitionMenu> changed;
  } menus;
  menus.screens = {{App::Menu::Home, home}, {App::Menu::Quest, quest}, {App::Menu::PanelMission, panels}};
  struct View final : Testing::HeaderStub {
    void Visible(bool visible) override { shown.push_back(visible); }
    std::vector<bool> shown;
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
  const Presenter::Header header(attribute, wallet, view, profile, levels, menus, units);
  const auto shownAfter = [&](Subject<TransitionMenu>& notice, IMenu* from, IMenu* to) {
    view.shown.clear();
    notice.OnNext({from, to});
    return view.shown;
  };

  EXPECT_EQ(shownAfter(menus.start, home, panels), std::vector{false});
  EXPECT_EQ(shownAfter(menus.changed, home, panels), std::vector{false});
  // On the way back it stays away while the panels leave.
  EXPECT_EQ(shownAfter(menus.start, panels, home), std::vector<bool>{});
  EXPECT_EQ(shownAfter(menus.changed, panels, home), std::vector{true});
  // Between two menus that have it, it never goes.
  EXPECT_EQ(shownAfter(menus.start, home, quest), std::vector<bool>{});
  EXPECT_EQ(shownAfter(menus.changed, home, quest), std::vector{true});
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View
