/*
 * Turns menu enumerators into template names and leaves the switching to the menu system, which is
 * given a loader that makes menus through the container. The parameter of a request is also kept
 * here, to be paired with the menu once its showing starts. Subscribers get the plain notice first
 * and the one with the parameter right after it.
 */
#include "App/MenuManager/MenuManager.h"

#include "App/Context/Context.h"
#include "Core/Format.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Template/Template.h"

namespace Vorlan::App::MenuManager {

VORLAN_COMPONENT(MenuCamera);

std::string MenuTypeOf(Menu menu) {
  if (menu == Menu::CycleEvent || menu == Menu::ExchangeShop || !IsDefined(menu)) Fail("The menu {} has no screen.", menu);
  // Home gives "HomeMenu"; Reinforce is the one whose template does not follow its enumerator.
  return menu == Menu::Reinforce ? "UnitReinforceMenu" : EnumName(menu) + "Menu";
}

Task<IMenu*> ContainerMenuLoader::Load(std::string type) {
  const auto source = Engine::Template::Load(Format(ZqLibrary::MenuSystem::MenuPathFormat, type));
  co_return &Context::Context::Instantiate(*source, container_, stage_.ActiveScene()).Require<IMenu>();
}

Routine ContainerMenuLoader::Prepare(const std::string& type, int objectsAFrame) {
  return Engine::Template::ReadAhead(container_.Resolve<FrameLoop>(), Format(ZqLibrary::MenuSystem::MenuPathFormat, type),
                                     objectsAFrame);
}

MenuManager::MenuManager(MenuCamera& menuCamera, Container& container)
    : system_(menuCamera.Object(), std::make_unique<ContainerMenuLoader>(container, menuCamera.GetStage())) {
  system_.OnMenuShowStarted().Subscribe(lifetime_, [this](IMenu* menu) {
    // Taken first, since a subscriber's refused request would replace it.
    const MenuParameter shown{menu, parameter_};
    showStarted_.OnNext(menu);
    parameterShowStarted_.OnNext(shown);
  });
}

Stream<> MenuManager::InitialSettingMenu(Menu menu, std::any parameter) {
  // Copied, because the argument itself is moved into the menu system below. It is set when the
  // stream is asked for, not when it is subscribed.
  parameter_ = parameter;
  return system_.InitialSettingMenu(MenuTypeOf(menu), std::move(parameter));
}

void MenuManager::ReadAhead(std::vector<Menu> menus) {
  std::vector<std::string> types;
  // All names are resolved before any is passed on, so one menu without a screen throws and
  // nothing is prepared.
  for (const Menu menu : menus) types.push_back(MenuTypeOf(menu));
  system_.ReadAhead(std::move(types));
}

Stream<> MenuManager::TransitionToMenu(Menu menu, std::any parameter) {
  parameter_ = parameter;
  return system_.TransitionToMenu(MenuTypeOf(menu), std::move(parameter));
}

bool MenuManager::IsMatchMenu(Menu menu, const IMenu* instance) const {
  static_cast<void>(MenuTypeOf(menu));  // throws for a value without a screen
  // Compares with the enumerator's name, not the template's: the Reinforce menu has to call itself
  // "Reinforce", not "UnitReinforceMenu".
  return instance && instance->GetMenuName() == EnumName(menu);
}

void MenuManager::Dispose() {
  system_.Dispose();
  lifetime_.End();
}

}  // namespace Vorlan::App::MenuManager
