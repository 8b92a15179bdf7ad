/*
 * Raycasts at a point and climbs from the object hit towards the root until one object passes the
 * predicate and has a handler for the chosen event; that one alone receives it.
 */
#include "Debug/Tools/DebugTap.h"

#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Debug::Tools {

bool DebugTap::Tap(Vector2 position, const Predicate& predicate) const {
  const Engine::RaycastHit hit = events_.Raycast(position);
  if (!hit.object) return false;
  const Engine::PointerEvent event{.position = position, .pressPosition = position, .hit = hit};
  for (Engine::SceneObject* object = hit.object.Get(); object; object = object->Parent()) {
    // A refused object does not end the search; its parent is tried next.
    if (predicate && !predicate(*object)) continue;
    if (eventType_ == EventType::Down || eventType_ == EventType::Up) {
      auto* press = PointerHandlerOf<Engine::IPressHandler>(*object);
      if (!press) continue;
      eventType_ == EventType::Down ? press->OnPointerDown(event) : press->OnPointerUp(event);
      return true;
    }
    // Down and Up have returned or moved on above, so just the three drag events get here.
    auto* drag = PointerHandlerOf<Engine::IDragHandler>(*object);
    if (!drag) continue;
    if (eventType_ == EventType::BeginDrag) drag->OnBeginDrag(event);
    if (eventType_ == EventType::Drag) drag->OnDrag(event);
    if (eventType_ == EventType::EndDrag) drag->OnEndDrag(event);
    return true;
  }
  return false;
}

}  // namespace Vorlan::Debug::Tools
