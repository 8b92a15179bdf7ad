#pragma once

#include <optional>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Presentation/Splash/Presenter/Splash.h"

namespace Vorlan::Presentation::Splash::View {

/// The maker's logo, whose animation ends in the state "Exit". Meanwhile it has the title's backdrop and logo made, for a later
/// screen: a tap that skips it leads on at once, and the change to the title waits for them behind its curtain, so that the
/// title's first frame does not.
class Splash final : public Engine::Component, public Presenter::ISplashRender {
 public:
  [[nodiscard]] Stream<> OnTapedNextScene() const override { return next_; }

 private:
  void Start() override;

  Engine::Ref<Engine::Button> nextSceneButton_{this, "nextSceneButton"};
  Engine::Ref<Engine::Image> titleBackdrop_{this, "titleBackdrop"};
  Engine::Ref<Engine::Image> titleEmblem_{this, "titleEmblem"};
  Engine::Ref<Engine::Image> titleName_{this, "titleName"};
  Engine::Ref<Engine::Animator> animator_{this, "animator"};
  std::vector<Engine::SpritePtr> made_;
  std::optional<Engine::PicturesAhead> later_;  ///< The title's, which comes after the splash.
  Subject<> next_;
};

}  // namespace Vorlan::Presentation::Splash::View
