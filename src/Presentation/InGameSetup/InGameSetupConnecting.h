#pragma once

#include <string_view>

#include "App/Modal/ModalSystem.h"
#include "Engine/Scene/Handle.h"

namespace Vorlan::Engine {
class Stage;
}

namespace Vorlan::Presentation::InGameSetup {

class InGameSetupConnectingView;

/// Shows how much of the battle has loaded, on top of the loading screen.
class InGameSetupConnecting {
 public:
  InGameSetupConnecting(App::Modal::IModalCanvasLayer& canvases, const Engine::Stage& stage)
      : canvases_(canvases), stage_(stage) {}

  /// Makes the indicator when there is none. `progress` goes from 0 to 1.
  void UpdateDownloadProgress(int count, int max, float progress);
  void Destroy();

  static constexpr std::string_view Name = "InGameSetupConnecting";

 private:
  /// The indicator's object, made when there is none.
  Engine::SceneObject& Screen();

  App::Modal::IModalCanvasLayer& canvases_;
  const Engine::Stage& stage_;
  Engine::Handle<Engine::SceneObject> screen_;
  Engine::Handle<InGameSetupConnectingView> view_;
};
using IInGameSetupConnectingRenderable = InGameSetupConnecting;

}  // namespace Vorlan::Presentation::InGameSetup
