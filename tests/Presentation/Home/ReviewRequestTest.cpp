/*
 * Taps a star in the review modal and checks that the lights up to it come on, with their sounds.
 * The platform's review request is replaced by a counter and the sounds by a recorder; both are
 * handed to the modal before its opening time passes.
 */
#include <gtest/gtest.h>

#include "Presentation/Home/View/ModalReviewRequest.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Home::View {
namespace {

struct NoReview final : App::ReviewRequest::IReviewRequest {
  Routine RequestReview() override {
    ++asked;
    co_return;
  }
  int asked = 0;
};

/// The real modal: each star lights by its own animation, up to the one tapped.
class ReviewRequestView : public Testing::UiTest {
 protected:
  ReviewRequestView() {
    Show(R"(<Include src="Prefabs/App/Modal/ModalReviewRequest"/>)");
    modal_ = Engine::Stage::Current().FindComponent<ModalReviewRequest>();
    modal_->Initialize(std::make_shared<Domain::Home::Model::ReviewRequestParameters>(review_));
    modal_->SetUp(sounds_);
    StepSeconds(1.2F);
  }
  // Alpha of each light from left to right; the objects are numbered from 1, the result from 0.
  std::vector<float> Lights() const {
    std::vector<float> alphas;
    for (int i = 1; i <= 5; ++i)
      alphas.push_back(Find(fmt::format("Star{}/StarButton/Light", i)).Require<Engine::CanvasGroup>().Alpha());
    return alphas;
  }

  NoReview review_;
  Testing::RecordedSounds sounds_;
  ModalReviewRequest* modal_ = nullptr;
};

TEST_F(ReviewRequestView, TheStarsUpToTheTappedOneLightEachByItsOwnAnimation) {
  robot_.Tap("Star3/StarButton");
  StepSeconds(1.0F);
  // Compared exactly, so a second must be enough for all three animations to finish.
  EXPECT_EQ(Lights(), (std::vector<float>{1, 1, 1, 0, 0}));
  EXPECT_EQ(sounds_.effects.size(), 4U) << "at the tap, with stars two and three, and once after";
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::View
