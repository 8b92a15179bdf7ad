/*
 * The interfaces between the title's presenter and its views: taps come out as streams, while the
 * user id and the sound player go in through plain calls, so the presenter needs no view class.
 */
#pragma once

#include <string>

#include "App/Sound/ISoundPlayer.h"

namespace Vorlan::Presentation::Title::Presenter {

class ITitleRender {
 public:
  virtual ~ITitleRender() = default;
  [[nodiscard]] virtual Stream<> OnTapedNextScene() const = 0;
  /// Shows the season's picture and plays its music.
  virtual void Initialize(App::Sound::ISoundPlayer& sound) = 0;
};

class IUserIdRenderable {
 public:
  virtual ~IUserIdRenderable() = default;
  virtual void Render(const std::string& userId) = 0;
};

class ITitleMenuButtonObservable {
 public:
  virtual ~ITitleMenuButtonObservable() = default;
  [[nodiscard]] virtual Stream<> OnTapped() const = 0;
};

}  // namespace Vorlan::Presentation::Title::Presenter
