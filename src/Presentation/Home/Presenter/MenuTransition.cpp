#include "Presentation/Home/Presenter/MenuTransition.h"

namespace Vorlan::Presentation::Home::Presenter {

MenuTransition::MenuTransition(App::MenuManager::IMenuSystem& menus, const App::MenuManager::IMenuSystemObservable& menuEvents,
                               App::TouchSystem::ITouchEnableManager& touch, View::ComingSoon& comingSoon)
    : menus_(menus), comingSoon_(comingSoon) {
  App::TouchSystem::LockBetween(lifetime_, menuEvents.OnMenuChangeStart(), menuEvents.OnMenuChanged(), touch, DisableKey);
}

void MenuTransition::Initialize(App::Menu menu, std::any argument) {
  menus_.InitialSettingMenu(menu, std::move(argument)).Subscribe(lifetime_, [] {});
}

void MenuTransition::Transition(App::Menu menu, std::any argument) {
  if (comingSoon_.Admits(menu)) menus_.TransitionToMenu(menu, std::move(argument)).Subscribe(lifetime_, [] {});
}

void MenuInitialSetting::Initialize() {
  if (static_cast<int>(handOver_.QuestType) >= 1 && View::ComingSoon::Exists(App::Menu::Quest)) {
    menus_.Initialize(App::Menu::Quest, handOver_);
  } else {
    menus_.Initialize(App::Menu::Home);
  }
}

}  // namespace Vorlan::Presentation::Home::Presenter
