#pragma once

#include <functional>
#include <memory>

#include "Core/Enum.h"
#include "Core/Reactive/Stream.h"

namespace Vorlan::App::BackKey {

/// What the back key can mean. Of the registered actions, the one with the lowest type runs.
VORLAN_ENUM(BackKeyActionType, OtherAction, Tutorial, AdditionalTutorial, CloseModal, ShowModal, ShowMenu, CloseMenu, Pause,
            LoadScene, AppQuit, Empty);

struct BackKeyAction;
using BackKeyActionPtr = std::shared_ptr<const BackKeyAction>;

/// One registered meaning of the key. Its callback receives the action itself.
struct BackKeyAction {
  using Callback = std::function<void(const BackKeyActionPtr&)>;

  BackKeyActionType Type;
  Callback Action;
};

/// Decides what the back key does.
class IBackKeyManager {
 public:
  virtual ~IBackKeyManager() = default;

  /// The action stays registered, however often it runs, until it is unregistered or `lifetime` ends.
  virtual BackKeyActionPtr RegisterAction(Lifetime& lifetime, BackKeyActionType type, BackKeyAction::Callback callback) = 0;
  /// Removes the earliest action of that type, if any.
  virtual void UnRegisterAction(BackKeyActionType type) = 0;
  virtual void UnRegisterAction(const BackKeyActionPtr& action) = 0;
  /// Tells the player that the key does nothing now.
  virtual void ShowToast() = 0;
};

class IBackKeyEventHandler {
 public:
  virtual ~IBackKeyEventHandler() = default;
  [[nodiscard]] virtual Stream<> OnBackKeyEvent() const = 0;
};

}  // namespace Vorlan::App::BackKey
