#pragma once

#include "Domain/Load/Model/ConnectionModel.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Presentation/Common/View/Indicators.h"

namespace Vorlan::Engine {
class ContentSystem;
}

namespace Vorlan::Presentation::Load::View {

using Domain::Load::Model::ConnectionModel;

/// A banner of the loading screen: a picture, a title and a description.
class ConnectingBanner final : public Engine::Component {
 public:
  /// Ends when the picture is there, or known to be missing. One that is not built in comes from `content`.
  Routine Show(ConnectionModel model, Engine::ContentSystem& content);

 private:
  Engine::Ref<Engine::Image> picture_{this, "picture"};
  Engine::Ref<Engine::Label> title_{this, "title"};
  Engine::Ref<Engine::Label> description_{this, "description"};
};

/// A tip of the loading screen.
class ConnectingTips final : public Engine::Component {
 public:
  void Show(const ConnectionModel& model);

 private:
  Engine::Ref<Engine::Label> text_{this, "text"};
};

/// The loading screen. It goes round its banners and tips, and takes up the round where it left it.
class ConnectingScene final : public Engine::Component {
 public:
  /// The banners' pictures that are not built in come from `content`.
  void Initialize(Domain::Load::Model::ConnectionModels models, Engine::ContentSystem& content) {
    models_ = std::move(models);
    content_ = &content;
  }
  /// Restarts nothing while it shows.
  void Show();
  void Hide();
  /// `progress` goes from 0 to 1. The bar shows while `loadMax` is above 0.
  void UpdateProgress(int loadMax, float progress, const std::string& description);
  void HideProgress() { sliderParent_->SetActive(false); }

 private:
  Routine Rotate();
  Routine LoadEntry();
  Routine FadeInEntry();

  Engine::Ref<Engine::Label> progressText_{this, "progressText"};
  Engine::Ref<Engine::Label> sliderDescription_{this, "sliderDescription"};
  Engine::Ref<Common::View::Gauge> slider_{this, "slider"};
  Engine::Ref<Engine::SceneObject> sliderParent_{this, "sliderParent"};
  Engine::Ref<ConnectingBanner> banner_{this, "banner"};
  Engine::Ref<ConnectingTips> tips_{this, "tips"};
  Engine::Ref<Engine::CanvasGroup> entryArea_{this, "entryArea"};
  Engine::Field<float> switchIntervalSeconds_{this, "switchIntervalSeconds", 10};
  Domain::Load::Model::ConnectionModels models_;
  Engine::ContentSystem* content_ = nullptr;
  std::size_t playCount_ = 0;
  Subscription rotation_;
  Lifetime entry_;
};

}  // namespace Vorlan::Presentation::Load::View
