#include "App/Context/Context.h"
#include "Domain/Unit/UseCase/UnitDisplayers.h"
#include "Engine/Scene/Stage.h"
#include "Installation/Frame/MenuFramesFixture.h"
#include "Presentation/Menu/GachaMenu/View/GachaTopViews.h"
#include "Presentation/Menu/UnitReinforceMenu/View/UnitSelect.h"

namespace Vorlan::Testing {
namespace {

using MenuContainersTest = MenuFramesTest;
using namespace Domain::Unit::UseCase;

/// The container of the menu whose view `View` is, once the menu has come.
template <class View>
Container* MenuContainer(Robot& robot) {
  View* view = nullptr;
  if (!robot.StepUntil([&view] {
        const auto views = Engine::Stage::Current().FindComponents<View>();
        view = views.empty() ? nullptr : views.front();
        return view != nullptr;
      })) {
    return nullptr;
  }
  return App::Context::Context::ContainerOf(view->Object());
}

// The unisons of a unit shown in the gacha or the reinforcement menu open in the menu's own list, not in the game's.
TEST_F(MenuContainersTest, TheReinforcementMenuListsUnisonsItself) {
  OpenHome();
  drawn_.Tap("GlobalMenuButton_Unit");
  drawn_.Tap("GlobalMenuButton_Reinforce");
  Container* reinforce = MenuContainer<Presentation::Menu::UnitReinforceMenu::View::UnitSelect>(drawn_);
  ASSERT_NE(reinforce, nullptr);
  EXPECT_NE(&reinforce->Resolve<IUnisonUnitListRenderable>(), &Get<IUnisonUnitListRenderable>());
}

TEST_F(MenuContainersTest, TheGachaMenuShowsAUnitsDetailAndListsItsUnisonsItself) {
  OpenHome();
  drawn_.Tap("GlobalMenuButton_Gacha");
  Container* gacha = MenuContainer<Presentation::Menu::GachaMenu::View::GachaTop>(drawn_);
  ASSERT_NE(gacha, nullptr);
  EXPECT_NE(&gacha->Resolve<IUnisonUnitListDisplayer>(), &Get<IUnisonUnitListDisplayer>());
  EXPECT_NE(&gacha->Resolve<IUnisonUnitListRenderable>(), &Get<IUnisonUnitListRenderable>());
  EXPECT_NE(&gacha->Resolve<IUnitDetailUnisonInfoObservable>(), &Get<IUnitDetailUnisonInfoObservable>());
}

}  // namespace
}  // namespace Vorlan::Testing
