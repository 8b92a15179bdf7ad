/*
 * Runs the rating dialog as a chain of routines: Opening blocks input for a second, a tap on a
 * star starts LightStars, and that ends by awaiting Review, which sends the rating. The IsClose
 * flag in the parameters also decides whether a star tap counts.
 */
#include "Presentation/Home/View/ModalReviewRequest.h"

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::Home::View {

VORLAN_COMPONENT(ModalReviewRequest);

void ModalReviewRequest::OnInitialize(Domain::Home::Model::ReviewRequestParameters& parameters) {
  // The routines use this pointer long after the method has returned, so the parameters must
  // outlive them.
  modalParameters_ = &parameters;
  for (int i = 0; i < std::ssize(buttons_); ++i) {
    Engine::Button& star = buttons_[static_cast<std::size_t>(i)];
    // Added even when null, so that an animator's index stays that of its star; LightStars skips
    // the null ones.
    animators_.push_back(star.Object().GetComponent<Engine::Animator>());
    star.OnClick().Subscribe(lifetime_, [this, i] {
      // One rating a modal: further taps while the stars light up are ignored.
      if (isRated_ || !modalParameters_->IsClose) return;
      isRated_ = true;
      StartRoutine(LightStars(i));
    });
  }
  StartRoutine(Opening());
}

Routine ModalReviewRequest::Opening() {
  disableAreaObj_->SetActive(true);
  co_await Next(Loop().Timer(1, TimeMode::Unscaled));
  modalParameters_->IsClose = true;
  disableAreaObj_->SetActive(false);
}

void ModalReviewRequest::PlayPushButton() {
  if (soundPlayer_) soundPlayer_->PlaySe(App::Sound::Se::PushButton, false);
}

Routine ModalReviewRequest::LightStars(int star) {
  const auto light = [this](std::size_t i) {
    if (i < animators_.size() && animators_[i]) animators_[i]->SetTrigger("Play");
  };
  PlayPushButton();
  co_await Next(Loop().Timer(0.1F, TimeMode::Unscaled));
  light(0);
  co_await Next(Loop().Timer(0.2F, TimeMode::Unscaled));
  // For star 2 this lights 1 and 2 after the 0 above, plays one more sound at 3 and leaves; the
  // rating sent is then 3.
  for (int i = 1;; ++i) {
    PlayPushButton();
    if (i > star) {
      co_await Next(Loop().Timer(0.2F, TimeMode::Unscaled));
      break;
    }
    light(static_cast<std::size_t>(i));
    co_await Next(Loop().Timer(0.2F, TimeMode::Unscaled));
  }
  co_await Review(star + 1);
}

Routine ModalReviewRequest::Review(int rating) {
  modalParameters_->IsClose = false;
  disableAreaObj_->SetActive(true);
  co_await Next(Loop().Timer(1, TimeMode::Unscaled));
  // The callback lifts the lock before it calls Close.
  co_await modalParameters_->RequestReview(rating, [this] {
    modalParameters_->IsClose = true;
    Close();
  });
}

}  // namespace Vorlan::Presentation::Home::View
