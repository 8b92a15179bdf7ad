#pragma once

#include <array>
#include <initializer_list>
#include <map>

#include "App/MenuManager/IMenuSystem.h"

namespace Vorlan::Testing {

/// Stands in for the menu system's events. Each menu that it is made with has a screen of its own, which is only ever
/// compared; the test sends the changes between them.
class ScreenMenus final : public App::MenuManager::IMenuSystemObservable {
 public:
  using IMenu = App::MenuManager::IMenu;
  using TransitionMenu = App::MenuManager::TransitionMenu;

  ScreenMenus(std::initializer_list<App::Menu> menus) {
    std::size_t next = 0;
    for (const App::Menu menu : menus) screens_[menu] = reinterpret_cast<IMenu*>(&tags_.at(next++));
  }

  /// The stand-in screen of a menu that it was made with.
  [[nodiscard]] IMenu* Screen(App::Menu menu) const { return screens_.at(menu); }

  bool IsMatchMenu(App::Menu menu, const IMenu* instance) const override {
    return screens_.contains(menu) && screens_.at(menu) == instance;
  }
  Stream<App::MenuManager::MenuParameter> OnMenuParameterShowStarted() const override { return {}; }
  Stream<IMenu*> OnMenuShowStarted() const override { return {}; }
  Stream<IMenu*> OnMenuShowCompleted() const override { return {}; }
  Stream<IMenu*> OnMenuHideCompleted() const override { return {}; }
  Stream<TransitionMenu> OnMenuChangeStart() const override { return start; }
  Stream<TransitionMenu> OnMenuChanged() const override { return changed; }

  Subject<TransitionMenu> start;
  Subject<TransitionMenu> changed;

 private:
  std::array<char, 16> tags_{};
  std::map<App::Menu, IMenu*> screens_;
};

}  // namespace Vorlan::Testing
