#pragma once

#include <string>

#include "App/FrontCamera.h"
#include "App/TutorialSystem/ITutorialSystem.h"

namespace Vorlan::App::TutorialSystem {

/// Makes the overlay's canvas on first use.
class TutorialCanvasLayer {
 public:
  explicit TutorialCanvasLayer(FrontCamera& frontCamera) : frontCamera_(frontCamera) {}

  /// Names another template than the game's own.
  void Initialize(std::string address) { address_ = std::move(address); }
  Engine::SceneObject& GetCanvas();

 private:
  FrontCamera& frontCamera_;
  std::string address_ = "Prefabs/App/TutorialCanvas/TutorialCanvas";
  Engine::Handle<Engine::SceneObject> canvas_;
};

using ITutorialCanvasLayer = TutorialCanvasLayer;
using ITutorialCanvasLayerInitializer = TutorialCanvasLayer;

/// The tutorial overlay. The project container owns it.
class TutorialSystem final : public ITutorialSystem {
 public:
  explicit TutorialSystem(ITutorialCanvasLayer& layer) : layer_(layer) {}

  Engine::SceneObject* Open(Engine::SceneObject* target, Engine::SceneObject* circleTarget, float circleSize) override;
  void Show() override;
  void Hide() override;

 private:
  ITutorialCanvasLayer& layer_;
};

}  // namespace Vorlan::App::TutorialSystem
