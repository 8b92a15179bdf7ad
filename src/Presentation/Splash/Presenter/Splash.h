#pragma once

#include "Domain/Splash/UseCase/NextScene.h"

namespace Vorlan::Presentation::Splash::Presenter {

class ISplashRender {
 public:
  virtual ~ISplashRender() = default;
  /// On every tap, and once when the logo has played out.
  [[nodiscard]] virtual Stream<> OnTapedNextScene() const = 0;
};

/// Moves on from the splash when its view asks to.
class Splash final : public Subscriber {
 public:
  Splash(Domain::Splash::UseCase::INextScene& nextScene, const ISplashRender& view) {
    view.OnTapedNextScene().Subscribe(lifetime_, [&nextScene] { nextScene.Do(); });
  }
};

}  // namespace Vorlan::Presentation::Splash::Presenter
