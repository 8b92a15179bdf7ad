#pragma once

#include "Presentation/Common/View/Indicators.h"

namespace Vorlan::Presentation::Api::View {

/// The sign that the game waits for the server or a download. It keeps the pointer off the screen. Progress goes from 0 to 1.
class Connecting final : public Engine::Component {
 public:
  void SetMode(bool isMasterDownload, bool isBgTransparent);
  void Show(int loadMax, float progress);
  void ShowCount(int loadCount, int loadMax);
  void ShowProgress(float progress);
  void Hide();

 private:
  void SetPulse(bool running);

  Engine::Ref<Engine::Graphic> bgImage_{this, "bgImage"};
  Engine::Ref<Engine::Label> downloadText_{this, "downloadText"};
  Engine::Ref<Engine::Label> progressText_{this, "progressText"};
  Engine::Ref<Engine::Label> countText_{this, "countText"};
  /// The file under way.
  Engine::Ref<Common::View::Gauge> slider_{this, "slider"};
  /// The files done, beside their count.
  Engine::Ref<Common::View::Gauge> filesBar_{this, "filesBar"};
  /// The caption with the bar.
  Engine::Ref<Engine::SceneObject> progressObject_{this, "progressObject"};
};

}  // namespace Vorlan::Presentation::Api::View
