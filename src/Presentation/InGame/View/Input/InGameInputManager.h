#pragma once

#include "App/Input/IInputModule.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Domain/InGame/Model/Flow/BattleControls.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/Presenter/InGameInput.h"

namespace Vorlan::Presentation::InGame::View {

// Components on the field that want a gesture first, before the streams hear of it. Only the hit object itself is asked.
class IInGameInputPointerDownHandler {
 public:
  virtual void OnPointerDown(const Engine::PointerEvent& event) = 0;

 protected:
  ~IInGameInputPointerDownHandler() = default;
};

class IInGameInputPointerUpHandler {
 public:
  virtual void OnPointerUp(const Engine::PointerEvent& event) = 0;

 protected:
  ~IInGameInputPointerUpHandler() = default;
};

class IInGameInputClickHandler {
 public:
  virtual void OnClick(const Engine::PointerEvent& event) = 0;

 protected:
  ~IInGameInputClickHandler() = default;
};

class IInGameInputLongTouchHandler {
 public:
  virtual void OnLongTouch(const Engine::PointerEvent& event) = 0;

 protected:
  ~IInGameInputLongTouchHandler() = default;
};

class IInGameDragHandler {
 public:
  virtual void OnBeginDrag(const Engine::PointerEvent& event) = 0;
  virtual void OnDrag(const Engine::PointerEvent& event) = 0;
  virtual void OnEndDrag(const Engine::PointerEvent& event) = 0;

 protected:
  ~IInGameDragHandler() = default;
};

/// Polls the first finger once a frame and tells the field's interactions what it does: down, up and click, a long touch, and a
/// drag. It lives in the battle's set-up scene and is also the battle's switch of field input, which is on only in play.
class InGameInputManager final : public Engine::Component,
                                 public Presenter::IInGameInputManager,
                                 public Domain::InGame::Model::IInputEnable {
 public:
  /// Seconds of holding after which a touch is long, and the longest hold that is still a click.
  static constexpr float LongTouchTime = 1.0F;
  /// Screen pixels that a touch must move, in x or in y, before it becomes a drag.
  static constexpr float DragThreshold = 25.0F;

  void Construct(const App::Input::IInputModule& inputModule);

  [[nodiscard]] Stream<Engine::PointerEvent> OnPointerDownAsObservable() const override { return onPointerDown_; }
  [[nodiscard]] Stream<Engine::PointerEvent> OnPointerUpAsObservable() const override { return onPointerUp_; }
  [[nodiscard]] Stream<Engine::PointerEvent> OnClickAsObservable() const override { return onClick_; }
  [[nodiscard]] Stream<Engine::PointerEvent> OnBeginDragAsObservable() const override { return onBeginDrag_; }
  [[nodiscard]] Stream<Engine::PointerEvent> OnDragAsObservable() const override { return onDrag_; }
  [[nodiscard]] Stream<Engine::PointerEvent> OnEndDragAsObservable() const override { return onEndDrag_; }
  [[nodiscard]] Stream<Engine::PointerEvent> OnLongTouchAsObservable() const override { return onLongTouch_; }
  [[nodiscard]] Stream<Engine::PointerEvent> OnUpdateAsObservable() const override { return onUpdate_; }
  [[nodiscard]] Stream<bool> OnOverUIAsObservable() const override { return onOverUI_; }

  [[nodiscard]] const ReactiveProperty<bool>& Enabled() const override { return enabled_; }
  void SetEnable(bool isEnabled) override { enabled_.SetValue(isEnabled); }

 private:
  void Poll();
  /// A gesture whose finger has gone without a release that was seen (a cancelled touch, or one lifted while input was off)
  /// ends here: with no click and no long touch, and a drag ends on nothing.
  void Abandon();
  [[nodiscard]] Engine::PointerEvent EventAt(Vector3 position) const;
  template <class Handler>
  void Dispatch(Subject<Engine::PointerEvent>& subject, const Engine::PointerEvent& event,
                void (Handler::*handle)(const Engine::PointerEvent&));

  Subject<Engine::PointerEvent> onPointerDown_;
  Subject<Engine::PointerEvent> onPointerUp_;
  Subject<Engine::PointerEvent> onBeginDrag_;
  Subject<Engine::PointerEvent> onDrag_;
  Subject<Engine::PointerEvent> onEndDrag_;
  Subject<Engine::PointerEvent> onClick_;
  Subject<Engine::PointerEvent> onLongTouch_;
  Subject<Engine::PointerEvent> onUpdate_;
  Subject<bool> onOverUI_;
  const App::Input::IInputModule* inputModule_ = nullptr;
  bool isPointerDown_ = false;
  bool isPointerDrag_ = false;
  Vector3 pointerDownPosition_;
  float pointerDownTime_ = 0;
  ReactiveProperty<bool> enabled_{true};
};

}  // namespace Vorlan::Presentation::InGame::View
