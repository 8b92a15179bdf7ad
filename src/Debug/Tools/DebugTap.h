#pragma once

#include <functional>

#include "Core/Math.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Debug::Tools {

/// The object's component of that kind that takes the pointer now, or null.
template <class Handler>
Handler* PointerHandlerOf(Engine::SceneObject& object) {
  for (const auto& component : object.Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled() && handler->TakesPointer()) return handler;
  }
  return nullptr;
}

/// Sends one pointer event to whatever lies at a point of the screen, as if a finger had done it, for testing without one.
class DebugTap {
 public:
  enum class EventType { Down = 0, Up = 1, BeginDrag = 2, Drag = 3, EndDrag = 4 };
  /// Whether an object may receive the event; the others are passed over.
  using Predicate = std::function<bool(const Engine::SceneObject&)>;

  DebugTap(const Engine::EventSystem& events, EventType eventType) : events_(events), eventType_(eventType) {}

  /// The event goes to the object hit, or else to its nearest ancestor that handles it. Whether one did.
  bool Tap(float x, float y, const Predicate& predicate = {}) const { return Tap(Vector2{x, y}, predicate); }
  bool Tap(Vector2 position, const Predicate& predicate = {}) const;

 private:
  const Engine::EventSystem& events_;
  EventType eventType_;
};

}  // namespace Vorlan::Debug::Tools
