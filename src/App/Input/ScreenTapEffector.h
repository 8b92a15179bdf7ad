#pragma once

#include "App/Input/IInputModule.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::App::Input {

/// Shows a spark wherever the pointer goes down. There is one spark, so a new tap takes it over.
class ScreenTapEffector final : public Engine::Component {
 public:
  void Construct(const IInputModule& input, const FrameLoop& loop);

 private:
  void ShowAt(Vector2 screenPoint);

  Engine::Ref<Engine::SceneObject> tapEffect_{this, "tapEffect"};
};

}  // namespace Vorlan::App::Input
