/*
 * Runs a menu through its life: awake, initialised, shown, hidden, destroyed. Whether it is shown
 * is kept in the canvas's enabled flag alone, and the public routines set that flag and the
 * transition flag around overridable hooks. A usual show is PreShowRoutine, which prepares the
 * menu unseen, and then ShowRoutine, which animates it in view; ForceShowRoutine does without the
 * animation. By default the show and hide hooks play the transition system, if there is one.
 */
#include "ZqLibrary/MenuSystem/Menu.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::ZqLibrary::MenuSystem {

void Menu::Awake() {
  Canvas().SetReceivesPointer(false);
  OverwriteCloseButtonSettings([this] { CloseMenu(); });
  // Last, so that a derived menu can replace the close action set above.
  OnAwake();
}

void Menu::Update() {
  if (IsActive()) OnUpdate(Loop().UnscaledDeltaTime());
}

Engine::Canvas& Menu::Canvas() const { return Object().Require<Engine::Canvas>(); }

bool Menu::IsActive() const { return Canvas().Enabled(); }

// The former action is dropped first, or one click would run both. A menu without the button
// ignores the call.
void Menu::OverwriteCloseButtonSettings(std::function<void()> action) {
  closeAction_.Dispose();
  if (closeButton_) closeAction_ = closeButton_->OnClick().Subscribe(lifetime_, std::move(action));
}

void Menu::SetEnterFirstFrame() {
  if (transitionSystem_) transitionSystem_->SetEnterFirstFrame();
}

void Menu::SetEnterEndFrame() {
  if (transitionSystem_) transitionSystem_->SetEnterEndFrame();
}

void Menu::Initialize(Engine::SceneObject& parent) {
  Object().SetParent(&parent);
  OnInitialize();
}

void Menu::Destroy() { Object().Destroy(); }

Routine Menu::ForceShowRoutine(std::any parameter) {
  SetShown(false);
  Object().SetLocalScale(1);
  // The menu stays hidden while the hook runs and appears when it ends.
  co_await Settle(OnForceShowRoutine(std::move(parameter)), true);
}

Routine Menu::PreShowRoutine(std::any parameter) {
  SetShown(false);
  Object().SetLocalScale(1);
  co_await OnPreShowRoutine(std::move(parameter));
}

Routine Menu::ShowRoutine(std::any parameter) {
  inTransition_ = true;
  SetShown(true);
  co_await Settle(OnShowRoutine(std::move(parameter)), true);
}

Routine Menu::HideRoutine() {
  inTransition_ = true;
  // Input stops at once, but the canvas stays on so that the animation can be seen. IsActive
  // therefore holds until the hide has ended.
  Canvas().SetReceivesPointer(false);
  co_await Settle(OnHideRoutine(), false);
}

Routine Menu::Settle(Routine body, bool shown) {
  // The scope ends with this routine, whether the body finishes, throws or is abandoned, so the
  // flags cannot stay in mid-transition. The guard skips the step if the menu itself is gone by
  // then.
  Lifetime scope;
  scope.OnEnd(lifetime_.Guard([this, shown] {
    SetShown(shown);
    inTransition_ = false;
  }));
  co_await body;
}

void Menu::SetShown(bool shown) {
  Canvas().SetEnabled(shown);
  Canvas().SetReceivesPointer(shown);
}

Routine Menu::OnForceShowRoutine(std::any) { co_await Next(Loop().After()); }

Routine Menu::OnPreShowRoutine(std::any) { co_await Next(Loop().After()); }

Routine Menu::OnShowRoutine(std::any) { return Animate(&ITransitionSystem::ShowTransition); }

Routine Menu::OnHideRoutine() { return Animate(&ITransitionSystem::HideTransition); }

// Without a transition system it still waits on the loop rather than ending at once.
Routine Menu::Animate(Routine (ITransitionSystem::*transition)()) {
  if (transitionSystem_) {
    co_await (*transitionSystem_.*transition)();
  } else {
    co_await Next(Loop().After());
  }
}

}  // namespace Vorlan::ZqLibrary::MenuSystem
