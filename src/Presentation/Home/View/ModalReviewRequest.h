#pragma once

#include "Domain/Home/UseCase/ReviewRequest.h"
#include "Engine/Animation/Animator.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Home::View {

/// Asks the player to rate the game with stars; a high rating leads to the store's own dialog. It cannot be closed during its
/// first second, nor while the stars light up and the rating is sent. Its waits are in real seconds.
class ModalReviewRequest final : public Modal::View::ModalView<Domain::Home::Model::ReviewRequestParameters>,
                                 public Domain::Home::UseCase::IModalReviewRequestRenderer {
 public:
  void SetUp(App::Sound::ISoundPlayer& soundPlayer) override { soundPlayer_ = &soundPlayer; }

 private:
  void OnInitialize(Domain::Home::Model::ReviewRequestParameters& parameters) override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }
  Routine Opening();
  Routine LightStars(int star);
  Routine Review(int rating);
  void PlayPushButton();

  Engine::Ref<Engine::SceneObject> disableAreaObj_{this, "disableAreaObj"};
  Engine::RefList<Engine::Button> buttons_{this, "buttons"};
  std::vector<Engine::Animator*> animators_;
  Domain::Home::Model::ReviewRequestParameters* modalParameters_ = nullptr;
  App::Sound::ISoundPlayer* soundPlayer_ = nullptr;
  bool isRated_ = false;
};
using IModalReviewRequestRenderer = ModalReviewRequest;

}  // namespace Vorlan::Presentation::Home::View
