/*
 * Turns presses of the back key into actions. The handler thins out the presses, and the manager
 * picks the action with the lowest type from a list that is filled through `RegisterAction`.
 * Entries leave the list when they are unregistered or their lifetime ends.
 */
#include "App/BackKey/BackKeyManager.h"

#include <algorithm>

#include "App/Modal/AbstractModal.h"
#include "Engine/Device/Toast.h"
#include "Engine/Input/Input.h"

namespace Vorlan::App::BackKey {
namespace {

constexpr float GateSeconds = 0.5F;

}  // namespace

BackKeyEventHandler::BackKeyEventHandler(const FrameLoop& loop, const Engine::Input& input) {
  const auto presses = loop.OnUpdate().Where([&input] { return input.WasPressed(Engine::Key::Back); });
  // Unscaled time keeps the gate at half a second even when game time is slowed or stopped. Of
  // presses at 0, 0.3 and 0.6 seconds, the first and the last pass.
  loop.ThrottleFirst(presses, GateSeconds, TimeMode::Unscaled).Subscribe(lifetime_, [this] { pressed_.OnNext(); });
}

BackKeyManager::BackKeyManager(IBackKeyEventHandler& key, Modal::IModalSystem& modals, Modal::IObservable& modalEvents,
                               Api::IAPIStatus& api, Engine::Stage& stage)
    : modals_(modals), api_(api), stage_(stage) {
  key.OnBackKeyEvent().Subscribe(lifetime_, [this] { OnPressed(); });
  // `Empty` is the highest type, so the toast shows only when no action of another type is
  // registered.
  RegisterAction(lifetime_, BackKeyActionType::Empty, [this](const BackKeyActionPtr&) { ShowToast(); });
  modalEvents.OnOpenModal().Subscribe(lifetime_, [this](Modal::AbstractModal* modal) { OnModalOpened(*modal); });
}

void BackKeyManager::OnPressed() {
  if (api_.IsConnecting()) return Log::Info("===通信中のためバックキーは無効");
  if (actions_.empty()) return;
  // With `CloseModal` (3) and `Empty` (10) registered, the former runs; among equal types the
  // earliest does. The pointer is copied because an action may unregister itself while it runs,
  // and the copy keeps its callback alive.
  const BackKeyActionPtr action = *std::ranges::min_element(actions_, {}, &BackKeyAction::Type);
  action->Action(action);
}

void BackKeyManager::OnModalOpened(Modal::AbstractModal& modal) {
  if (modal.IsDuringCloseAnimation()) return;
  const BackKeyActionPtr action = RegisterAction(modal.GetLifetime(), BackKeyActionType::CloseModal,
                                                 [this](const BackKeyActionPtr&) { modals_.ClosePrevious(); });
  // Removed as soon as closing begins, so a press during the animation goes to the next action.
  // The guard covers a modal that outlives this manager.
  modal.OnCloseAnimationStart().Subscribe(modal.GetLifetime(), lifetime_.Guard([this, action] { UnRegisterAction(action); }));
}

BackKeyActionPtr BackKeyManager::RegisterAction(Lifetime& lifetime, BackKeyActionType type, BackKeyAction::Callback callback) {
  const auto action = std::make_shared<const BackKeyAction>(BackKeyAction{type, std::move(callback)});
  actions_.push_back(action);
  // The weak pointer keeps `lifetime` from holding the action. If the action is already gone,
  // `lock` gives null, which matches nothing in the list.
  lifetime.OnEnd(lifetime_.Guard([this, registered = std::weak_ptr(action)] { UnRegisterAction(registered.lock()); }));
  return action;
}

void BackKeyManager::UnRegisterAction(BackKeyActionType type) {
  if (const auto found = std::ranges::find(actions_, type, &BackKeyAction::Type); found != actions_.end()) actions_.erase(found);
}

void BackKeyManager::UnRegisterAction(const BackKeyActionPtr& action) { std::erase(actions_, action); }

void BackKeyManager::ShowToast() { Engine::Toast::Show(stage_, "バックキーは現在使用できません"); }

}  // namespace Vorlan::App::BackKey
