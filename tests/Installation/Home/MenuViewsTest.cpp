#include <gtest/gtest.h>

#include "App/MenuManager/MenuManager.h"
#include "Core/Format.h"
#include "Engine/Template/Template.h"
#include "Presentation/Home/View/MenuBase.h"
#include "Support/Screen/UiTest.h"
#include "ZqLibrary/MenuSystem/MenuLoader.h"

namespace Vorlan::Installation {
namespace {

class MenuViews : public Testing::UiTest {};

// The tutorials compare the names of the menus that come in with their own texts, so each menu's template names the value it
// is loaded for: "Reinforce" for the unit reinforcement's, not its template's name.
TEST_F(MenuViews, EachMenusTemplateNamesTheMenuItIsLoadedFor) {
  int menus = 0;
  for (const App::Menu menu : EnumValues<App::Menu>()) {
    if (menu == App::Menu::CycleEvent || menu == App::Menu::ExchangeShop) continue;
    SCOPED_TRACE(EnumName(menu));
    const auto source = Engine::Template::Load(Format(ZqLibrary::MenuSystem::MenuPathFormat, App::MenuManager::MenuTypeOf(menu)));
    const auto* view = source->Root().GetComponent<Presentation::Home::View::MenuBase>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetMenuName(), EnumName(menu));
    ++menus;
  }
  EXPECT_EQ(menus, 14);
  EXPECT_EQ(App::MenuManager::MenuTypeOf(App::Menu::Reinforce), "UnitReinforceMenu");
}

}  // namespace
}  // namespace Vorlan::Installation
