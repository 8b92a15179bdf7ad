#pragma once

#include <any>
#include <string>

#include "Core/Routine.h"

namespace Vorlan::Engine {
class Canvas;
class SceneObject;
}  // namespace Vorlan::Engine

namespace Vorlan::ZqLibrary::MenuSystem {

/// A full-screen menu, as the menu system drives it.
class IMenu {
 public:
  virtual ~IMenu() = default;

  [[nodiscard]] virtual std::string GetMenuName() const = 0;
  /// The player has asked to go back.
  [[nodiscard]] virtual Stream<> OnClose() const = 0;
  [[nodiscard]] virtual Engine::Canvas& Canvas() const = 0;
  [[nodiscard]] virtual bool InTransition() const = 0;
  [[nodiscard]] virtual bool IsActive() const = 0;

  virtual void SetEnterFirstFrame() = 0;
  virtual void SetEnterEndFrame() = 0;
  virtual void Initialize(Engine::SceneObject& parent) = 0;
  [[nodiscard]] virtual bool CanStartShowRoutine() const = 0;
  virtual void Refresh() = 0;
  virtual void Destroy() = 0;

  /// Shows it with no animation.
  virtual Routine ForceShowRoutine(std::any parameter) = 0;
  virtual Routine PreShowRoutine(std::any parameter) = 0;
  virtual Routine ShowRoutine(std::any parameter) = 0;
  virtual Routine HideRoutine() = 0;
};

/// One menu switch.
struct TransitionMenu {
  IMenu* PrevMenu = nullptr;  ///< None for a scene's first menu.
  IMenu* NextMenu = nullptr;
};

/// The notices of menu switches. A return publishes no "show" notices, and a scene's first menu only `OnMenuChanged`.
class IMenuNotices {
 public:
  virtual ~IMenuNotices() = default;
  [[nodiscard]] virtual Stream<TransitionMenu> OnMenuChangeStart() const = 0;
  [[nodiscard]] virtual Stream<TransitionMenu> OnMenuChanged() const = 0;
  [[nodiscard]] virtual Stream<IMenu*> OnMenuShowStarted() const = 0;
  [[nodiscard]] virtual Stream<IMenu*> OnMenuShowCompleted() const = 0;
  [[nodiscard]] virtual Stream<IMenu*> OnMenuHideCompleted() const = 0;
};

}  // namespace Vorlan::ZqLibrary::MenuSystem
