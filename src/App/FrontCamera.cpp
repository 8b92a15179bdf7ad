/*
 * Builds the front camera from its prefab, keeps it across scene loads, and hangs canvases under
 * it. The layers ask the camera for a canvas once, then answer from their own map.
 */
#include "App/FrontCamera.h"

#include "Engine/Scene/Stage.h"
#include "Engine/Template/Template.h"

namespace Vorlan::App {

using Engine::SceneObject;

VORLAN_COMPONENT(FrontCamera);

FrontCamera& FrontCamera::Create(Engine::Stage& stage) {
  SceneObject& object = Engine::Template::Load("Prefabs/App/FrontCamera")->InstantiateNamed({.scene = &stage.ActiveScene()});
  object.SurviveLoads();
  return object.Require<FrontCamera>();
}

SceneObject& FrontCamera::AddCanvas(std::string_view address) {
  return Engine::Template::Load(address)->InstantiateNamed({.parent = &Object()});
}

SceneObject& CanvasLayers::GetCanvasPanel(Modal::Layer layer) {
  // Checked before the registration, so a panel already made is still returned after Initialize
  // has dropped its layer.
  if (const auto cached = panels_.find(layer); cached != panels_.end()) return *cached->second;
  const auto address = templates_.find(layer);
  if (address == templates_.end()) Fail("No canvas is registered for layer {}.", layer.No);
  SceneObject* panel = frontCamera_.AddCanvas(address->second).Find("Panel");
  if (!panel) Fail("{} has no child named Panel.", address->second);
  panels_.emplace(layer, panel);
  return *panel;
}

std::vector<SceneObject*> CanvasLayers::GetCanvasPanels() const {
  std::vector<SceneObject*> panels;
  // The map is sorted, so the panels come in the order of their layers, not of their creation.
  for (const auto& [layer, panel] : panels_) panels.push_back(&*panel);
  return panels;
}

}  // namespace Vorlan::App
