#pragma once

#include "Core/Reactive/Stream.h"
#include "Engine/Input/PointerEvent.h"

namespace Vorlan::Presentation::InGame::Presenter {

/// The gestures of the first finger on the battle field, each with the topmost thing under it. Buttons and deck icons take
/// their own pointer events instead.
class IInGameInputManager {
 public:
  virtual ~IInGameInputManager() = default;

  [[nodiscard]] virtual Stream<Engine::PointerEvent> OnPointerDownAsObservable() const = 0;
  [[nodiscard]] virtual Stream<Engine::PointerEvent> OnPointerUpAsObservable() const = 0;
  [[nodiscard]] virtual Stream<Engine::PointerEvent> OnClickAsObservable() const = 0;
  [[nodiscard]] virtual Stream<Engine::PointerEvent> OnBeginDragAsObservable() const = 0;
  [[nodiscard]] virtual Stream<Engine::PointerEvent> OnDragAsObservable() const = 0;
  [[nodiscard]] virtual Stream<Engine::PointerEvent> OnEndDragAsObservable() const = 0;
  [[nodiscard]] virtual Stream<Engine::PointerEvent> OnLongTouchAsObservable() const = 0;
  /// Every frame while input is on, also when no finger touches.
  [[nodiscard]] virtual Stream<Engine::PointerEvent> OnUpdateAsObservable() const = 0;
  /// Every frame while input is on.
  [[nodiscard]] virtual Stream<bool> OnOverUIAsObservable() const = 0;
};

}  // namespace Vorlan::Presentation::InGame::Presenter
