#include <gtest/gtest.h>

#include "App/MenuManager/MenuManager.h"
#include "Core/Format.h"
#include "Engine/Template/Template.h"
#include "Presentation/Home/View/MenuBase.h"
#include "Presentation/Menu/SubSkillMixedMenu/View/SubSkillMixedViews.h"
#include "Presentation/Menu/UnitReinforceMenu/View/UnitSelect.h"
#include "Support/Samples/SampleUnits.h"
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

// The heroes to reinforce are the unit list's cells, which show what a hero is to be chosen by, its power and cost among it.
TEST_F(MenuViews, TheReinforcementListShowsEachHeroInAUnitListCell) {
  Show(R"(<Include src="Prefabs/Menu/UnitReinforceMenu"/>)");
  auto& list = *Engine::Stage::Current().FindComponent<Presentation::Menu::UnitReinforceMenu::View::UnitSelect>();
  const auto strong = Testing::MakeUnit({.id = 7, .rarity = {.Level = 12, .Cost = 9}});
  list.SetUnits({strong, Testing::MakeUnit({.id = 8})});
  list.Show();
  Step(30);
  auto& cell = Find("UnitListCell7");
  EXPECT_EQ(TextBelow(cell, "CellLevel"), "12");
  EXPECT_EQ(TextBelow(cell, "CellCost"), "9");
  EXPECT_EQ(TextBelow(cell, "CellTotalPower"), std::to_string(strong->TotalStatus().TotalPower()));
}

// The mix's list of rarities drops open at its trigger and closes at its flag; closing a closed one shows nothing meanwhile.
TEST_F(MenuViews, TheRarityListOpensAndClosesByItsAnimator) {
  Show(R"(<Include src="Prefabs/Menu/SubSkillMixedMenu"/>)");
  auto& rarity = *Engine::Stage::Current().FindComponent<Presentation::Menu::SubSkillMixedMenu::View::RaritySelect>();
  auto& list = Below(rarity.Object(), "PullDown");
  const auto shownAnyFrame = [this, &list] {
    bool shown = false;
    for (int frame = 0; frame < 20; ++frame) {
      Step();
      shown = shown || list.ActiveSelf();
    }
    return shown;
  };
  rarity.ClosePulldown();
  EXPECT_FALSE(shownAnyFrame());
  rarity.OpenPulldown();
  Step(20);
  EXPECT_TRUE(list.ActiveSelf());
  rarity.ClosePulldown();
  Step(20);
  EXPECT_FALSE(list.ActiveSelf());
  rarity.OpenPulldown();
  Step(20);
  EXPECT_TRUE(list.ActiveSelf());
}

}  // namespace
}  // namespace Vorlan::Installation
