/*
 * Judges by its template whether a menu can be opened, and shows the popup when it cannot.
 */
#include "Presentation/Home/View/ComingSoon.h"

#include "App/MenuManager/MenuManager.h"
#include "Core/Format.h"
#include "Engine/Template/Template.h"

namespace Vorlan::Presentation::Home::View {

VORLAN_COMPONENT(ComingSoon);

bool ComingSoon::Exists(App::Menu menu) {
  // Both are looked up under the menu they belong to, so ExchangeShop exists exactly when Shop
  // does.
  if (menu == App::Menu::ExchangeShop) menu = App::Menu::Shop;
  if (menu == App::Menu::CycleEvent) menu = App::Menu::Quest;
  return Engine::Template::Exists(Format(ZqLibrary::MenuSystem::MenuPathFormat, App::MenuManager::MenuTypeOf(menu)));
}

bool ComingSoon::Admits(App::Menu menu) {
  if (Exists(menu)) return true;
  Show();
  return false;
}

}  // namespace Vorlan::Presentation::Home::View
