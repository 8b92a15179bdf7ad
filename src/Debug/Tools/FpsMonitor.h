#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Label.h"

namespace Vorlan::Debug::Tools {

/// A frame-rate and memory monitor for testing on devices, shown and hidden by a tap of five fingers. It lives through scene
/// changes, in screen pixels at the top left, right of what the safe area leaves at the sides.
class FpsMonitor final : public Engine::Component {
 public:
  static constexpr int GUI_WIDTH = 450;
  static constexpr int GUI_HEIGHT = 150;
  static constexpr int MARGIN_X = 10;
  static constexpr int MARGIN_Y = 10;
  static constexpr int INNER_X = 8;
  static constexpr int INNER_Y = 5;
  static constexpr float FontSize = 30;
  static constexpr float RefreshSeconds = 0.5f;

 private:
  void Start() override;
  void Update() override;
  void Place();
  void Toggle();
  void Refresh();

  Engine::Ref<Engine::SceneObject> outer_{this, "outer"};
  Engine::Ref<Engine::Label> inner_{this, "inner"};
  bool isDebug_ = false;
  bool isToggling_ = false;
  int tick_ = 0;
  float elapsed_ = 0;
  float fps_ = 0;
  std::string memo_;
};

}  // namespace Vorlan::Debug::Tools
