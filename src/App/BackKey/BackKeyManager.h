#pragma once

#include <vector>

#include "App/Api/IAPIStatus.h"
#include "App/BackKey/IBackKeyManager.h"
#include "App/Modal/IModalSystem.h"
#include "Core/FrameLoop.h"
#include "Engine/Input/Input.h"

namespace Vorlan::Engine {
class Stage;
}

namespace Vorlan::App::BackKey {

/// Publishes presses of the back key, at most one in half a second.
class BackKeyEventHandler final : public IBackKeyEventHandler, public Subscriber {
 public:
  BackKeyEventHandler(const FrameLoop& loop, const Engine::Input& input);
  [[nodiscard]] Stream<> OnBackKeyEvent() const override { return pressed_; }

 private:
  Subject<> pressed_;
};

/// Runs one action for each press, unless a server request is out. It registers one for each open modal, and a last resort.
class BackKeyManager final : public IBackKeyManager, public Subscriber {
 public:
  /// Its toast is shown on `stage`.
  BackKeyManager(IBackKeyEventHandler& key, Modal::IModalSystem& modals, Modal::IObservable& modalEvents, Api::IAPIStatus& api,
                 Engine::Stage& stage);
  ~BackKeyManager() override { Dispose(); }

  BackKeyActionPtr RegisterAction(Lifetime& lifetime, BackKeyActionType type, BackKeyAction::Callback callback) override;
  void UnRegisterAction(BackKeyActionType type) override;
  void UnRegisterAction(const BackKeyActionPtr& action) override;
  void ShowToast() override;

 private:
  void OnPressed();
  void OnModalOpened(Modal::AbstractModal& modal);

  Modal::IModalSystem& modals_;
  Api::IAPIStatus& api_;
  Engine::Stage& stage_;
  std::vector<BackKeyActionPtr> actions_;
};

}  // namespace Vorlan::App::BackKey
