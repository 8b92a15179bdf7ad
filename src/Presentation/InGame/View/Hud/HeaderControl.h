#pragma once

#include <vector>

#include "Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Presentation::InGame::View {

/// A counter or a button of the battle's header. What floats up from the field keeps below the ones that it would pass, so
/// that no number lies behind them.
class HeaderControl final : public Engine::Component {
 public:
  ~HeaderControl() override;

  /// Those that are switched on.
  static const std::vector<const HeaderControl*>& Shown();
  /// The part of the world that it covers, through the main camera.
  [[nodiscard]] Rect WorldRect() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Vorlan::Presentation::InGame::View
