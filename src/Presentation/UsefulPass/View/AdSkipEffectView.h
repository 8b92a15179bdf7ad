/*
 * Switches a widget between its advert look and its skip look, and offers the taps of both buttons
 * as streams. Initialize picks the look, and SetButtonInteractable then enables or disables the
 * buttons without changing which is shown.
 */
#pragma once

#include "Engine/Ui/Button.h"

namespace Vorlan::Presentation::UsefulPass::View {

/// Where something is offered for watching an advert, shows either the advert's button or, with a pass, the one that skips it.
class AdSkipEffectView final : public Engine::Component {
 public:
  // With true, the skip button and adSkipGroup_ are active and the play side is inactive; with
  // false, the reverse.
  void Initialize(bool isAdSkipAvailable) {
    if (adSkipButton_) adSkipButton_->Object().SetActive(isAdSkipAvailable);
    if (adPlayButton_) adPlayButton_->Object().SetActive(!isAdSkipAvailable);
    for (Engine::SceneObject& object : adSkipGroup_) object.SetActive(isAdSkipAvailable);
    for (Engine::SceneObject& object : adPlayGroup_) object.SetActive(!isAdSkipAvailable);
  }

  void SetButtonInteractable(bool interactable) {
    if (adSkipButton_) adSkipButton_->SetInteractable(interactable);
    if (adPlayButton_) adPlayButton_->SetInteractable(interactable);
  }

  // A layout without the button gives a default Stream, so callers can ask without checking.
  [[nodiscard]] Stream<> OnAdSkipButtonClicked() const { return adSkipButton_ ? adSkipButton_->OnClick() : Stream<>(); }
  [[nodiscard]] Stream<> OnAdPlayButtonClicked() const { return adPlayButton_ ? adPlayButton_->OnClick() : Stream<>(); }

 private:
  // Optional: a layout may lack either button, hence the test before each use.
  Engine::OptionalRef<Engine::Button> adSkipButton_{this, "adSkipButton"};
  Engine::OptionalRef<Engine::Button> adPlayButton_{this, "adPlayButton"};
  Engine::RefList<Engine::SceneObject> adSkipGroup_{this, "adSkipGroup"};
  Engine::RefList<Engine::SceneObject> adPlayGroup_{this, "adPlayGroup"};
};

}  // namespace Vorlan::Presentation::UsefulPass::View
