/*
 * Closing runs in two halves: `TryClose` starts the animation, and a later call to
 * `FinishCloseAnimation` announces the end and destroys the object.
 */
#include "App/Modal/AbstractModal.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::App::Modal {

void AbstractModal::TryClose(bool isConfirm) {
  if (hasClosed_ || IsDuringCloseAnimation() || (parameters_ && !parameters_->CanClose())) return;
  DisableAllButtons();
  BeginClosing();
  OnPlayCloseAnimation(isConfirm);
}

void AbstractModal::FinishCloseAnimation() {
  // The flag is set before subscribers hear of the end, so a repeated call returns here.
  if (std::exchange(hasClosed_, true)) return;
  EndClosing();
  Object().Destroy();
}

void AbstractModal::DisableAllButtons() {
  if (auto* group = Object().GetComponent<Engine::CanvasGroup>()) group->SetBlocksRaycasts(false);
}

}  // namespace Vorlan::App::Modal
