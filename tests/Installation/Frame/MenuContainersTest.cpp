#include "App/Context/Context.h"
#include "Domain/Unit/UseCase/UnitDisplayers.h"
#include "Engine/Scene/Stage.h"
#include "Installation/Frame/MenuFramesFixture.h"
#include "Presentation/Menu/GachaMenu/View/GachaTopViews.h"

namespace Vorlan::Testing {
namespace {

using MenuContainersTest = MenuFramesTest;

// A unit's detail opened in the gacha menu lists a unison's units through the menu's own displayer.
TEST_F(MenuContainersTest, TheGachaMenuOpensUnisonsThroughItsOwnDisplayer) {
  OpenHome();
  drawn_.Tap("GlobalMenuButton_Gacha");
  Presentation::Menu::GachaMenu::View::GachaTop* top = nullptr;
  ASSERT_TRUE(drawn_.StepUntil([&top] {
    const auto tops = Engine::Stage::Current().FindComponents<Presentation::Menu::GachaMenu::View::GachaTop>();
    top = tops.empty() ? nullptr : tops.front();
    return top != nullptr;
  }));
  Container& menu = *App::Context::Context::ContainerOf(top->Object());
  using Domain::Unit::UseCase::IUnisonUnitListDisplayer;
  EXPECT_NE(&menu.Resolve<IUnisonUnitListDisplayer>(), &Get<IUnisonUnitListDisplayer>());
}

}  // namespace
}  // namespace Vorlan::Testing
