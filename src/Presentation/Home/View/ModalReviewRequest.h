#pragma once

#include "Domain/Home/UseCase/ReviewRequest.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Home::View {

/// Asks the player to rate the game with one to five stars; a high rating leads to the store's own dialog. It cannot be closed
/// until it has opened.
class ModalReviewRequest final : public Modal::View::ModalView<Domain::Home::Model::ReviewRequestParameters> {
 private:
  void OnStart() override;
  void OnInitialize(Domain::Home::Model::ReviewRequestParameters& parameters) override { parameters_ = &parameters; }
  void Rate(int rank);

  Engine::RefList<Engine::Button> stars_{this, "stars"};
  Domain::Home::Model::ReviewRequestParameters* parameters_ = nullptr;
  bool isRated_ = false;
};

}  // namespace Vorlan::Presentation::Home::View
