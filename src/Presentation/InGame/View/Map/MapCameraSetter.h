#pragma once

#include <vector>

#include "Engine/Animation/CameraRig.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/WorldRenderers.h"

namespace Vorlan::Presentation::InGame::View {

/// Centres the battle's camera on its own object, so that the whole field shows on a screen of any shape.
class MapCameraSetter final : public Engine::Component {
 public:
  static constexpr float BaseAspect = 1334.0f / 750;

  /// `cameras` get the same view. When the window changes its shape, all are fitted again.
  void Set(float aspect, std::vector<Engine::Camera*> cameras = {});
  [[nodiscard]] Rect MapBgBounds() const { return mapSize_->Bounds(); }

 private:
  void Update() override;
  [[nodiscard]] Engine::CameraBoundaries Boundaries(float size, float aspect) const;

  Engine::Ref<Engine::SpriteRenderer> mapSize_{this, "mapSize"};
  Engine::Field<float> screenSize_{this, "screenSize", 10};
  std::vector<Engine::Handle<Engine::Camera>> followers_;
  std::optional<float> fittedScreenAspect_;
};

}  // namespace Vorlan::Presentation::InGame::View
