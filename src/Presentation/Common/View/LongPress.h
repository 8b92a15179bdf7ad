#pragma once

#include "App/Behaviours/LongPressButton.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::Common::View {

/// Calls `open` when the view's object is held, if that has a long-press button. When `open` answers true the press ends, so that
/// one hold opens one detail.
template <std::predicate Open>
void OpenOnLongPress(Engine::Component& view, Open open) {
  auto* press = view.Object().GetComponent<App::Behaviours::RepeatingPress>();
  if (!press) return;
  press->OnLongPress().Subscribe(view.GetLifetime(), [press, open] {
    if (open()) press->OnPointerUp();
  });
}

}  // namespace Vorlan::Presentation::Common::View
