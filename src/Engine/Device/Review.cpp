/*
 * Both steps resume after a wait on the frame loop, and share one flag: the request sets it and
 * the launch uses it up.
 */
#include "Engine/Device/Review.h"

#include "Core/Log.h"
#include "Engine/Device/Toast.h"

namespace Vorlan::Engine {

Task<ReviewErrorCode> ReviewService::RequestReviewFlow() {
  co_await Next(loop_.After());
  // Read after the wait, so a change of availability during that frame still counts.
  isRequested_ = isAvailable_;
  co_return isRequested_ ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorRequestingFlow;
}

Task<ReviewErrorCode> ReviewService::LaunchReviewFlow() {
  co_await Next(loop_.After());
  if (!std::exchange(isRequested_, false)) co_return ReviewErrorCode::ErrorLaunchingFlow;
  if (!stage_) Fail("There is no stage to show the review's thanks on.");
  Toast::Show(*stage_, "レビューありがとうございます！");
  co_return ReviewErrorCode::NoError;
}

}  // namespace Vorlan::Engine
