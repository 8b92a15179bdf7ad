/*
 * Passes menu changes on to the menu system, locks the input while one runs, and picks the scene's
 * first menu. Later changes go through Transition, which asks the coming-soon view first.
 */
#include "Presentation/Home/Presenter/MenuTransition.h"

namespace Vorlan::Presentation::Home::Presenter {

MenuTransition::MenuTransition(App::MenuManager::IMenuSystem& menus, const App::MenuManager::IMenuSystemObservable& menuEvents,
                               App::TouchSystem::ITouchEnableManager& touch, View::ComingSoon& comingSoon)
    : menus_(menus), comingSoon_(comingSoon) {
  // Bound to the menu system's own events, so a change that did not start in this class locks the
  // input too.
  App::TouchSystem::LockBetween(lifetime_, menuEvents.OnMenuChangeStart(), menuEvents.OnMenuChanged(), touch, DisableKey);
}

void MenuTransition::Initialize(App::Menu menu, std::any argument) {
  menus_.InitialSettingMenu(menu, std::move(argument)).Subscribe(lifetime_, [] {});
  // The bar's menus are large, and a player soon opens one. The exchange is shown on the shop's screen.
  std::vector<App::Menu> ahead;
  for (const App::Menu other : View::MenusOfTheBar()) {
    if (other != menu && other != App::Menu::ExchangeShop && View::ComingSoon::Exists(other)) ahead.push_back(other);
  }
  menus_.ReadAhead(std::move(ahead));
}

void MenuTransition::Transition(App::Menu menu, std::any argument) {
  // A menu that is not admitted leaves the current one in place.
  if (comingSoon_.Admits(menu)) menus_.TransitionToMenu(menu, std::move(argument)).Subscribe(lifetime_, [] {});
}

void MenuInitialSetting::Initialize() {
  // A quest type of 0 or less leads home. With type 2 the quests open, if that menu exists, with a
  // copy of the hand-over in the std::any.
  if (static_cast<int>(handOver_.QuestType) >= 1 && View::ComingSoon::Exists(App::Menu::Quest)) {
    menus_.Initialize(App::Menu::Quest, handOver_);
  } else {
    menus_.Initialize(App::Menu::Home);
  }
}

}  // namespace Vorlan::Presentation::Home::Presenter
