#pragma once

#include "Core/Reactive/Stream.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Engine {

/// Offers an object's pointer events as streams. It takes drags only while someone listens to them, so that a list
/// around it still scrolls.
class EventTrigger final : public Component, public IPressHandler, public IDragHandler {
 public:
  [[nodiscard]] Stream<PointerEvent> OnDown() const { return down_; }
  [[nodiscard]] Stream<PointerEvent> OnUp() const { return up_; }
  /// Not after a long press that someone listened to.
  [[nodiscard]] Stream<PointerEvent> OnClick() const { return click_; }
  /// Once, when the finger has stayed down for `holdSeconds` without dragging.
  [[nodiscard]] Stream<PointerEvent> OnLongPress() const { return longPress_; }
  [[nodiscard]] Stream<PointerEvent> OnDragBegun() const { return dragBegun_; }
  [[nodiscard]] Stream<PointerEvent> OnDragged() const { return dragged_; }
  [[nodiscard]] Stream<PointerEvent> OnDragEnded() const { return dragEnded_; }

 private:
  void OnDisable() override { holding_.Clear(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  [[nodiscard]] bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { dragged_.OnNext(event); }
  void OnEndDrag(const PointerEvent& event) override { dragEnded_.OnNext(event); }

  Field<float> holdSeconds_{this, "holdSeconds", 0.5F};
  bool wasLongPress_ = false;
  Subject<PointerEvent> down_;
  Subject<PointerEvent> up_;
  Subject<PointerEvent> click_;
  Subject<PointerEvent> longPress_;
  Subject<PointerEvent> dragBegun_;
  Subject<PointerEvent> dragged_;
  Subject<PointerEvent> dragEnded_;
  Lifetime holding_;
};

}  // namespace Vorlan::Engine
