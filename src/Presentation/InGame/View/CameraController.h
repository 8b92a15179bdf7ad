#pragma once

#include "Engine/Animation/CameraRig.h"
#include "Presentation/InGame/Presenter/ViewPorts.h"

namespace Vorlan::Presentation::InGame::View {

/// Keeps the battle's camera fixed: every map fits the screen, so panning and zooming stay off whatever is asked for.
class CameraController final : public Engine::Component, public Presenter::ICameraView {
 public:
  void ChangePanAndZoomEnable(bool enable) override { isEnable_ = enable; }
  /// What was last asked for.
  [[nodiscard]] bool IsEnable() const { return isEnable_; }

 private:
  void Awake() override;

  bool isEnable_ = true;
};

}  // namespace Vorlan::Presentation::InGame::View
