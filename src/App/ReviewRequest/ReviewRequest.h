#pragma once

#include "Core/Routine.h"

namespace Vorlan::Engine {
class ReviewService;
}

namespace Vorlan::App::ReviewRequest {

class IReviewRequest {
 public:
  virtual ~IReviewRequest() = default;
  /// Ends when the store's rating dialog has gone, or could not be shown; the caller is not told which.
  virtual Routine RequestReview() = 0;
};

/// Asks the platform's review service.
class ReviewRequest final : public IReviewRequest {
 public:
  ReviewRequest(Engine::ReviewService& service, const FrameLoop& loop) : service_(service), loop_(loop) {}

  Routine RequestReview() override;

 private:
  Engine::ReviewService& service_;
  const FrameLoop& loop_;
};

}  // namespace Vorlan::App::ReviewRequest
