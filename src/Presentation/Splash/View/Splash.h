#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Presentation/Splash/Presenter/Splash.h"

namespace Vorlan::Presentation::Splash::View {

/// The maker's logo, whose animation ends in the state "Exit". Meanwhile it has the title's backdrop made.
class Splash final : public Engine::Component, public Presenter::ISplashRender {
 public:
  [[nodiscard]] Stream<> OnTapedNextScene() const override {
    return Merge(nextSceneButton_->OnClick(), animator_->OnStateEnter("Exit").First().AsEvent());
  }

 private:
  void Start() override;

  Engine::Ref<Engine::Button> nextSceneButton_{this, "nextSceneButton"};
  Engine::Ref<Engine::Image> titleBackdrop_{this, "titleBackdrop"};
  Engine::Ref<Engine::Animator> animator_{this, "animator"};
};

}  // namespace Vorlan::Presentation::Splash::View
