#include "Engine/Device/Review.h"

#include "Engine/Device/Toast.h"

namespace Vorlan::Engine {

Task<ReviewErrorCode> ReviewService::RequestReviewFlow() {
  co_await NextFrame();
  isRequested_ = isAvailable_;
  co_return isRequested_ ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorRequestingFlow;
}

Task<ReviewErrorCode> ReviewService::LaunchReviewFlow() {
  co_await NextFrame();
  if (!std::exchange(isRequested_, false)) co_return ReviewErrorCode::ErrorLaunchingFlow;
  Toast::Show("レビューありがとうございます！");
  co_return ReviewErrorCode::NoError;
}

}  // namespace Vorlan::Engine
