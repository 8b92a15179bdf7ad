#pragma once

#include <memory>

#include "App/Modal/IModalSystem.h"
#include "App/Modal/ParametersOf.h"
#include "App/ReviewRequest/ReviewRequest.h"
#include "Core/Callback.h"
#include "Domain/User/Model/UserPreferences.h"

namespace Vorlan::Domain::Home::Model {

struct ReviewQuestion {
  /// From this many stars on, the player is led to the store's own dialog.
  static constexpr int RequestRankBorder = 4;

  App::ReviewRequest::IReviewRequest& Review;

  /// The view runs it with the stars that the player gave. `closeCallback` may be empty.
  Routine RequestReview(int rank, Completion<> closeCallback) const {
    if (rank >= RequestRankBorder) co_await Review.RequestReview();
    CallIfPresent(closeCallback);
  }
};
using ReviewRequestParameters = App::Modal::HeldParametersOf<"ModalReviewRequest", ReviewQuestion>;

}  // namespace Vorlan::Domain::Home::Model

namespace Vorlan::Domain::Home::UseCase {

/// Asks the player to rate the game, once for each installation.
class ReviewRequestDsiplater {
 public:
  ReviewRequestDsiplater(App::Modal::IModalSystem& modals, App::ReviewRequest::IReviewRequest& review,
                         User::Model::IUserPreferences& preferences)
      : modals_(modals), review_(review), preferences_(preferences) {}

  /// Whether the modal was opened.
  bool ShowReviewRequest() {
    if (preferences_.RequestReview()) return false;
    preferences_.SetRequestReview(true);
    return modals_.Open(std::make_shared<Model::ReviewRequestParameters>(review_)) != nullptr;
  }

 private:
  App::Modal::IModalSystem& modals_;
  App::ReviewRequest::IReviewRequest& review_;
  User::Model::IUserPreferences& preferences_;
};
using IReviewRequestRenderable = ReviewRequestDsiplater;

}  // namespace Vorlan::Domain::Home::UseCase
