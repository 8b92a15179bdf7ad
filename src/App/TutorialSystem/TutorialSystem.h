#pragma once

#include <functional>
#include <string>

#include "App/FrontCamera.h"
#include "App/TutorialSystem/ITutorialSystem.h"

namespace Vorlan::App::TutorialSystem {

/// The first object on show whose path ends in `path` ("OKButton", "Window/OKButton"), and failing that the first active one.
/// A menu under another keeps its objects active with its canvas off, and a lesson points only at what the player sees.
[[nodiscard]] Engine::SceneObject* FindShown(const Engine::Stage& stage, std::string_view path);
/// The first object on show whose path ends in `path` and that passes `test`; none if no such object is on show.
[[nodiscard]] Engine::SceneObject* FindShownIf(const Engine::Stage& stage, std::string_view path,
                                               const std::function<bool(const Engine::SceneObject&)>& test);

/// Whether a lesson may lift `target` over its shade now: it is clear of what the player opened (see
/// `IsClearOfThePlayersOverlays`), and the pictures that it shows are made, those not yet begun being begun here. Its copy then
/// shows whole from its first frame, rather than hold the screen while they are made, as a cell of a list that opens under the
/// lesson would.
[[nodiscard]] bool MayLift(Engine::SceneObject& target);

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
