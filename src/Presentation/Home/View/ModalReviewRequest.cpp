#include "Presentation/Home/View/ModalReviewRequest.h"

namespace Vorlan::Presentation::Home::View {

VORLAN_COMPONENT(ModalReviewRequest);

void ModalReviewRequest::OnStart() {
  ModalView::OnStart();
  OnOpened().Subscribe(lifetime_, [this] {
    if (parameters_) parameters_->IsClose = true;
  });
  for (int i = 0; i < std::ssize(stars_); ++i) stars_[i].OnClick().Subscribe(lifetime_, [this, i] { Rate(i + 1); });
}

void ModalReviewRequest::Rate(int rank) {
  if (!parameters_ || !parameters_->IsClose || isRated_) return;
  isRated_ = true;
  StartRoutine(parameters_->RequestReview(rank, [this] { Close(); }));
}

}  // namespace Vorlan::Presentation::Home::View
