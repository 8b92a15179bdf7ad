#pragma once

#include "App/Menu.h"
#include "ZqLibrary/MenuSystem/Menu.h"

namespace Vorlan::Presentation::Home::View {

/// The root view of every menu of the home scene; they differ only in the attribute `menu`. What a menu shows is its presenters'
/// business. The widget `Menu` carries one.
class MenuBase final : public ZqLibrary::MenuSystem::Menu {
 public:
  [[nodiscard]] std::string GetMenuName() const override { return EnumName(*menu_); }

 private:
  void OnAwake() override;

  Engine::Field<App::Menu> menu_{this, "menu"};
};

}  // namespace Vorlan::Presentation::Home::View
