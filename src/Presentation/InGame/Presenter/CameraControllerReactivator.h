/*
 * Switches the camera's pan and zoom off when the mode first becomes StartAnimation, and on again
 * when it leaves that mode.
 */
#pragma once

#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Presentation/InGame/Presenter/ViewPorts.h"

namespace Vorlan::Presentation::InGame::Presenter {

/// Forbids panning and zooming for the length of the battle's first start animation.
class CameraControllerReactivator final : public Subscriber {
 public:
  CameraControllerReactivator(const Battle::IReadOnlyInGameModeStatus& status, ICameraView& camera) {
    const auto isStarting =
        status.Mode().Select([](Battle::InGameMode mode) { return mode == Battle::InGameMode::StartAnimation; });
    isStarting.First(std::identity()).Subscribe(lifetime_, [this, isStarting, &camera] {
      camera.ChangePanAndZoomEnable(false);
      // Begun only inside the first callback, so that a mode seen before StartAnimation cannot
      // count as its end.
      isStarting.First(std::logical_not<bool>()).Subscribe(lifetime_, [&camera] { camera.ChangePanAndZoomEnable(true); });
    });
  }
};

}  // namespace Vorlan::Presentation::InGame::Presenter
