#pragma once

#include "Core/Routine.h"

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
  Routine RequestReview() override;
};

}  // namespace Vorlan::App::ReviewRequest
