#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "App/Modal/Parameters.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::App {

/// The root of all that is drawn in front of the scenes and outlives them: the curtain, and the canvases of modals, banners and
/// the tutorial. Canvases draw over every camera, in the order that their templates give.
class FrontCamera final : public Engine::Component {
 public:
  /// Makes the one that the project container binds, on `stage`.
  static FrontCamera& Create(Engine::Stage& stage);

  /// Adds a copy of a built-in template, under the template's own name.
  Engine::SceneObject& AddCanvas(std::string_view address);
};

/// Numbered front canvases, each made on first use from its registered template.
class CanvasLayers {
 public:
  using Registration = std::map<Modal::Layer, std::string>;

  explicit CanvasLayers(FrontCamera& frontCamera) : frontCamera_(frontCamera) {}

  /// Replaces the registration. Canvases that exist stay.
  void Initialize(Registration templates) { templates_ = std::move(templates); }
  /// The canvas's child "Panel". It throws for a layer that is not registered.
  Engine::SceneObject& GetCanvasPanel(Modal::Layer layer);
  /// Of the canvases made so far.
  [[nodiscard]] std::vector<Engine::SceneObject*> GetCanvasPanels() const;

 private:
  FrontCamera& frontCamera_;
  Registration templates_;
  std::map<Modal::Layer, Engine::Handle<Engine::SceneObject>> panels_;
};

}  // namespace Vorlan::App
