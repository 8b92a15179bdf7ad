#include "App/ReviewRequest/ReviewRequest.h"

#include "Engine/Device/Review.h"

namespace Vorlan::App::ReviewRequest {

Routine ReviewRequest::RequestReview() {
  using Engine::ReviewErrorCode;
  Engine::ReviewService& service = Engine::ReviewService::Current();
  ReviewErrorCode error = co_await service.RequestReviewFlow();
  if (error == ReviewErrorCode::NoError) error = co_await service.LaunchReviewFlow();
  if (error != ReviewErrorCode::NoError) co_return Log::Error("{}", error);
  co_await NextFrame();
}

}  // namespace Vorlan::App::ReviewRequest
