#pragma once

#include <memory>

#include "App/Modal/AbstractModal.h"
#include "App/Modal/IModalSystem.h"
#include "App/Modal/ParametersOf.h"
#include "App/ReviewRequest/ReviewRequest.h"
#include "App/Sound/ISoundPlayer.h"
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

/// The rating modal, which sounds its stars with the game's sound player.
class IModalReviewRequestRenderer {
 public:
  virtual ~IModalReviewRequestRenderer() = default;
  virtual void SetUp(App::Sound::ISoundPlayer& soundPlayer) = 0;
};

/// Asks the player to rate the game, once for each installation.
class ReviewRequestDsiplater {
 public:
  ReviewRequestDsiplater(App::Modal::IModalSystem& modals, App::ReviewRequest::IReviewRequest& review,
                         User::Model::IUserPreferences& preferences, App::Sound::ISoundPlayer& sound)
      : modals_(modals), review_(review), preferences_(preferences), sound_(sound) {}

  /// Whether the modal was opened.
  bool ShowReviewRequest() {
    if (preferences_.RequestReview()) return false;
    preferences_.SetRequestReview(true);
    auto* modal = modals_.Open(std::make_shared<Model::ReviewRequestParameters>(review_));
    if (auto* renderer = dynamic_cast<IModalReviewRequestRenderer*>(modal)) renderer->SetUp(sound_);
    return modal != nullptr;
  }

 private:
  App::Modal::IModalSystem& modals_;
  App::ReviewRequest::IReviewRequest& review_;
  User::Model::IUserPreferences& preferences_;
  App::Sound::ISoundPlayer& sound_;
};
using IReviewRequestRenderable = ReviewRequestDsiplater;

}  // namespace Vorlan::Domain::Home::UseCase
