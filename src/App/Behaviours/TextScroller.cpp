/*
 * Scrolls a text that is too wide for its box in an endless loop. Requests to start over only
 * raise a flag, and the next `Update` stops the old scroll, measures afresh and starts a new one
 * if needed.
 */
#include "App/Behaviours/TextScroller.h"

#include "Engine/Animation/Tweens.h"

namespace Vorlan::App::Behaviours {

using namespace Engine;

VORLAN_COMPONENT(TextScroller);

void TextScroller::SetText(std::string text) {
  label_->SetText(std::move(text));
  SetReserveRestart();
}

void TextScroller::ChangeText(std::string text) { label_->SetText(std::move(text)); }

void TextScroller::Update() {
  if (!isReserveRestart_) return;
  scrolling_.Clear();
  label_->Object().SetAnchoredPosition(startPosition_);
  // The layout must be rebuilt before measuring, or the size could still be that of the old text.
  Layout::Rebuild(Object());
  isReserveRestart_ = false;
  // A label 300 wide at x 10 in a box of 200 exceeds it by 110, so with the default 50 added it
  // scrolls to -150. Requiring a positive speed also protects the division in `Scroll`.
  const float excess = label_->Object().Size().x + startPosition_.x - Object().Size().x;
  if (excess > 0 && scrollSpeed_ > 0) Core::Start(scrolling_, Scroll(startPosition_.x - excess - scrollFinishLineAddValue_));
}

Routine TextScroller::Scroll(float finishLine) {
  const float seconds = std::abs(startPosition_.x - finishLine) / scrollSpeed_;
  while (true) {
    co_await Next(Loop().Timer(waitTimeBeforeScroll_));
    co_await Tweens::AnchoredX(scrolling_, label_->Object(), finishLine, seconds).SetEase(Ease::Linear).Wait();
    co_await Next(Loop().Timer(waitTimeAfterScroll_));
    label_->Object().SetAnchoredPosition(startPosition_);
  }
}

}  // namespace Vorlan::App::Behaviours
