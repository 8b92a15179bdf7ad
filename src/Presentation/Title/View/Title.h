#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Title/Presenter/TitlePorts.h"

namespace Vorlan::Engine {
class ContentSystem;
class Preferences;
}  // namespace Vorlan::Engine

namespace Vorlan::Presentation::Title::View {

/// The title's picture, all of which is one button. Out of season it keeps the template's, which the splash has made ahead;
/// when the splash was skipped too soon for that, the title shows without it, rather than keep its first frames waiting, and
/// fades it in once it is made. In season the template's stays until the season's is made.
class Title final : public Engine::Component, public Presenter::ITitleRender {
 public:
  static constexpr float BackdropFadeSeconds = 0.3F;

  /// The season's picture comes from `content`.
  void Construct(const Engine::Preferences& store, Engine::ContentSystem& content) {
    store_ = &store;
    content_ = &content;
  }
  [[nodiscard]] Stream<> OnTapedNextScene() const override { return nextSceneButton_->OnClick(); }
  void Initialize(App::Sound::ISoundPlayer& sound) override;

 private:
  void Start() override;

  Engine::Ref<Engine::Button> nextSceneButton_{this, "nextSceneButton"};
  Engine::Ref<Engine::Image> titleImage_{this, "titleImage"};
  const Engine::Preferences* store_ = nullptr;
  Engine::ContentSystem* content_ = nullptr;
  bool isBackdropLate_ = false;
  Lifetime fading_;
};

/// The line with the player's id.
class UserId final : public Engine::Component, public Presenter::IUserIdRenderable {
 public:
  void Render(const std::string& userId) override;
};

/// The button that opens the title's menu.
class TitleMenuButton final : public Engine::Component, public Presenter::ITitleMenuButtonObservable {
 public:
  [[nodiscard]] Stream<> OnTapped() const override;
};

}  // namespace Vorlan::Presentation::Title::View
