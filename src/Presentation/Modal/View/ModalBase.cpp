/*
 * Turns button clicks into modal callbacks and runs the opening and closing animations. `Play`
 * starts a named state, and when the animator reports that it stopped, `OnStopped` finishes the
 * matching phase.
 */
#include "Presentation/Modal/View/ModalBase.h"

#include "Engine/Scene/SceneObject.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::Presentation::Modal::View {

void ModalBase::OnStart() {
  if (outArea_) outArea_->OnClick().Subscribe(lifetime_, [this] { OnTouchOutArea(); });
  if (close_) close_->OnClick().Subscribe(lifetime_, [this] { OnTouchCloseButton(); });
  for (Engine::Button& button : dismiss_) button.OnClick().Subscribe(lifetime_, [this] { OnTouchCloseButton(); });
}

void ModalBase::OnPlayOpenAnimation() { Play(openStateName_); }

void ModalBase::OnPlayCloseAnimation(bool isConfirm) { Play(isConfirm ? confirmStateName_ : cancelStateName_); }

void ModalBase::Play(const std::string& state) {
  auto& animation = Object().Require<ZqLibrary::Utilities::AnimatorHelper>();
  // The handler is added on the first play only; a second one would finish each phase twice.
  if (!std::exchange(isListening_, true)) animation.AddStoppedEvent([this](const std::string& stopped) { OnStopped(stopped); });
  animation.Play(state);
}

void ModalBase::OnStopped(const std::string& state) {
  if (state == *openStateName_) {
    FinishOpenAnimation();
  } else if (state == *cancelStateName_ || state == *confirmStateName_) {
    // Cancel and confirm differ only in their animation here; other states are ignored.
    FinishCloseAnimation();
  }
}

}  // namespace Vorlan::Presentation::Modal::View
