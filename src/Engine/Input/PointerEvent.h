#pragma once

#include "Core/Math.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {

/// Something that lies under a point of the screen.
struct RaycastHit {
  Handle<SceneObject> object;
  int sortingOrder = 0;
  bool isUi = false;  ///< On a canvas, as opposed to a collider.
};

/// What a finger or the wheel did, in screen pixels from the bottom left.
struct PointerEvent {
  Vector2 position;
  Vector2 delta;  ///< Since the last frame.
  Vector2 pressPosition;
  Vector2 wheel;
  RaycastHit hit;  ///< The topmost thing under `position`; its object is empty when there is none.
  int finger = 0;
  int clickCount = 0;  ///< 2 in the second press of a double click.
};

/// The base of the interfaces below. An object with an enabled handler is hit within its rectangle even where it draws
/// nothing. An event goes to the hit object, or else to its nearest ancestor, that has a handler for it.
class IPointerHandler {
 public:
  /// While false, the pointer treats the component as absent.
  [[nodiscard]] virtual bool TakesPointer() const { return true; }

 protected:
  ~IPointerHandler() = default;
};

class IPressHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every `OnPointerDown`: on release, on cancel, or when another object's drag begins.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, when the finger is still over the object and has not dragged.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~IPressHandler() = default;
};

class IDragHandler : public virtual IPointerHandler {
 public:
  /// Asked as a drag begins. False leaves it to the ancestors, as a list does with a drag across its axis.
  [[nodiscard]] virtual bool WantsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

class IWheelHandler : public virtual IPointerHandler {
 public:
  virtual void OnWheel(const PointerEvent& event) = 0;

 protected:
  ~IWheelHandler() = default;
};

}  // namespace Vorlan::Engine
