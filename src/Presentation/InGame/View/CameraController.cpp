/*
 * Switches panning and zooming off on waking; later calls to ChangePanAndZoomEnable are recorded
 * but never reach the camera.
 */
#include "Presentation/InGame/View/CameraController.h"

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(CameraController);

void CameraController::Awake() { Object().Require<Engine::CameraPanAndZoom>().SetEnabled(false); }

}  // namespace Vorlan::Presentation::InGame::View
