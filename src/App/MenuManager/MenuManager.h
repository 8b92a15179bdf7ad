#pragma once

#include <string>

#include "App/MenuManager/IMenuSystem.h"
#include "Core/Container.h"
#include "Engine/Scene/Component.h"
#include "ZqLibrary/MenuSystem/MenuSystem.h"

namespace Vorlan::App::MenuManager {

/// Marks the object of a scene that its menus are put under.
class MenuCamera final : public Engine::Component {};

/// The name of a menu's template in "Prefabs/Menu". It throws for a value that has no screen.
[[nodiscard]] std::string MenuTypeOf(Menu menu);

/// Makes menus through a container, so that each gets a child of it for its presenters, in the active scene of `stage`.
class ContainerMenuLoader final : public ZqLibrary::MenuSystem::IMenuLoader {
 public:
  ContainerMenuLoader(Container& container, Engine::Stage& stage) : container_(container), stage_(stage) {}
  Task<IMenu*> Load(std::string type) override;
  /// Parses its template, which is kept.
  Routine Prepare(const std::string& type, int objectsAFrame) override;

 private:
  Container& container_;
  Engine::Stage& stage_;
};

/// Switches the home scene's menus by their enumerators, through the menu system. That scene's container owns it.
class MenuManager final : public IMenuSystem, public IMenuSystemObservable, public IDisposable {
 public:
  MenuManager(MenuCamera& menuCamera, Container& container);

  [[nodiscard]] Stream<> InitialSettingMenu(Menu menu, std::any parameter = {}) override;
  [[nodiscard]] Stream<> TransitionToMenu(Menu menu, std::any parameter = {}) override;
  [[nodiscard]] Stream<> ReturnToPreviousMenu() override { return system_.ReturnToPreviousMenu(); }
  void ReadAhead(std::vector<Menu> menus) override;
  void ReadyToShow(Menu menu) override { system_.ReadyToShow(MenuTypeOf(menu)); }

  [[nodiscard]] bool IsMatchMenu(Menu menu, const IMenu* instance) const override;
  [[nodiscard]] Stream<TransitionMenu> OnMenuChangeStart() const override { return system_.OnMenuChangeStart(); }
  [[nodiscard]] Stream<TransitionMenu> OnMenuChanged() const override { return system_.OnMenuChanged(); }
  [[nodiscard]] Stream<IMenu*> OnMenuShowStarted() const override { return showStarted_; }
  [[nodiscard]] Stream<IMenu*> OnMenuShowCompleted() const override { return system_.OnMenuShowCompleted(); }
  [[nodiscard]] Stream<IMenu*> OnMenuHideCompleted() const override { return system_.OnMenuHideCompleted(); }
  [[nodiscard]] Stream<MenuParameter> OnMenuParameterShowStarted() const override { return parameterShowStarted_; }

  void Dispose() override;

 private:
  ZqLibrary::MenuSystem::MenuSystem system_;
  std::any parameter_;
  Subject<IMenu*> showStarted_;
  Subject<MenuParameter> parameterShowStarted_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::App::MenuManager
