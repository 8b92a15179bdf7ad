/*
 * Asks the review service for a flow and launches it only if that succeeded; an error from either
 * step is logged and ends the routine.
 */
#include "App/ReviewRequest/ReviewRequest.h"

#include "Engine/Device/Review.h"

namespace Vorlan::App::ReviewRequest {

Routine ReviewRequest::RequestReview() {
  using Engine::ReviewErrorCode;
  ReviewErrorCode error = co_await service_.RequestReviewFlow();
  if (error == ReviewErrorCode::NoError) error = co_await service_.LaunchReviewFlow();
  if (error != ReviewErrorCode::NoError) co_return Log::Error("{}", error);
  co_await Next(loop_.After());
}

}  // namespace Vorlan::App::ReviewRequest
