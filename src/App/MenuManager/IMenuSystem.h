#pragma once

#include <any>
#include <vector>

#include "App/Menu.h"
#include "ZqLibrary/MenuSystem/IMenu.h"

namespace Vorlan::App::MenuManager {

using ZqLibrary::MenuSystem::IMenu;
using ZqLibrary::MenuSystem::TransitionMenu;

/// A menu that is about to show, and what it was asked for with.
struct MenuParameter {
  IMenu* Menu = nullptr;
  std::any Parameter;

  /// Null unless the parameter is exactly a `T`.
  template <class T>
  [[nodiscard]] const T* As() const {
    return std::any_cast<T>(&Parameter);
  }
};

/// Switches the menus of the home scene. Nothing happens until the returned stream is subscribed, and ending that subscription
/// stops the switch. The stream gives one event when the switch has ended, or at once when it is refused because another runs.
class IMenuSystem {
 public:
  virtual ~IMenuSystem() = default;
  /// Destroys all menus and shows this one with no animation.
  [[nodiscard]] virtual Stream<> InitialSettingMenu(Menu menu, std::any parameter = {}) = 0;
  [[nodiscard]] virtual Stream<> TransitionToMenu(Menu menu, std::any parameter = {}) = 0;
  [[nodiscard]] virtual Stream<> ReturnToPreviousMenu() = 0;
  /// Prepares these menus ahead, in frames when nothing else happens, so that each opens faster the first time.
  virtual void ReadAhead(std::vector<Menu> menus) = 0;
  /// Readies a made menu that is hidden and soon to come back, so that the frames that bring it in need not wait for it.
  virtual void ReadyToShow(Menu menu) = 0;
};

class IMenuSystemObservable : public ZqLibrary::MenuSystem::IMenuNotices {
 public:
  /// Whether `instance`, which may be none, is the screen of `menu`.
  [[nodiscard]] virtual bool IsMatchMenu(Menu menu, const IMenu* instance) const = 0;
  /// Follows each `OnMenuShowStarted`.
  [[nodiscard]] virtual Stream<MenuParameter> OnMenuParameterShowStarted() const = 0;

  /// `OnMenuParameterShowStarted` for one menu alone.
  [[nodiscard]] Stream<MenuParameter> OnShowStarted(Menu menu) const {
    return OnMenuParameterShowStarted().Where([this, menu](const MenuParameter& shown) { return IsMatchMenu(menu, shown.Menu); });
  }
};

}  // namespace Vorlan::App::MenuManager
