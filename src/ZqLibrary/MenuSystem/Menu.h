#pragma once

#include <functional>
#include <memory>

#include "Engine/Ui/Button.h"
#include "ZqLibrary/MenuSystem/IMenu.h"

namespace Vorlan::ZqLibrary::MenuSystem {

/// The animation with which a menu comes and goes. Each routine ends with its animation.
class ITransitionSystem {
 public:
  virtual ~ITransitionSystem() = default;
  virtual void SetEnterFirstFrame() = 0;
  virtual void SetEnterEndFrame() = 0;
  virtual Routine ShowTransition() = 0;
  virtual Routine HideTransition() = 0;
};

/// The base component of a menu, on the object of its canvas. A hidden menu stays active with its canvas switched off.
class Menu : public Engine::Component, public IMenu {
 public:
  [[nodiscard]] Stream<> OnClose() const final { return closed_; }
  [[nodiscard]] Engine::Canvas& Canvas() const final;
  [[nodiscard]] bool InTransition() const final { return inTransition_; }
  [[nodiscard]] bool IsActive() const final;
  [[nodiscard]] bool CanStartShowRoutine() const override { return true; }

  void SetTransitionSystem(std::unique_ptr<ITransitionSystem> system) { transitionSystem_ = std::move(system); }
  /// Replaces what the button with the id "closeButton" does.
  void OverwriteCloseButtonSettings(std::function<void()> action);

  void SetEnterFirstFrame() final;
  void SetEnterEndFrame() final;
  void Initialize(Engine::SceneObject& parent) final;
  void Refresh() final { OnRefresh(); }
  void Destroy() final;

  Routine ForceShowRoutine(std::any parameter) final;
  Routine PreShowRoutine(std::any parameter) final;
  Routine ShowRoutine(std::any parameter) final;
  Routine HideRoutine() final;

 protected:
  virtual void OnInitialize() {}
  virtual void OnRefresh() {}
  virtual void OnAwake() {}
  /// Each frame while it is shown, with real seconds.
  virtual void OnUpdate(float) {}
  virtual Routine OnForceShowRoutine(std::any parameter);
  virtual Routine OnPreShowRoutine(std::any parameter);
  virtual Routine OnShowRoutine(std::any parameter);
  virtual Routine OnHideRoutine();
  virtual void CloseMenu() { closed_.OnNext(); }

 private:
  void Awake() final;
  void Update() final;

  void SetShown(bool shown);
  /// Runs `body`, and leaves the menu shown or hidden however that ends.
  Routine Settle(Routine body, bool shown);
  Routine Animate(Routine (ITransitionSystem::*transition)());

  Engine::OptionalRef<Engine::Button> closeButton_{this, "closeButton"};
  std::unique_ptr<ITransitionSystem> transitionSystem_;
  bool inTransition_ = false;
  Subject<> closed_;
  Subscription closeAction_;
};

}  // namespace Vorlan::ZqLibrary::MenuSystem
