#pragma once

#include <string>

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// The hit-point bar of a summary panel: a filling bar, a second one for the points above the maximum, and both numbers. It is
/// rebound to another unit's hit points as often as the panel shows another unit.
class HpGaugeUI final : public Engine::Component {
 public:
  static constexpr Color AllyColor = Color::FromBytes(18, 109, 37);
  static constexpr Color EnemyColor = Color::FromBytes(83, 65, 161);
  static constexpr Color AllyPinchColor = Color::FromBytes(182, 35, 35);

  /// Follows `hp` until the next call or `ClearDisposable`.
  void SetHp(const Battle::IGameHp& hp, bool isAlly);
  /// A full bar with `maxHp` for both numbers, following nothing.
  void SetFull(const std::string& maxHp, bool isAlly);
  /// Stops following; the bar keeps its last picture.
  void ClearDisposable() { showDisposables_.Clear(); }

 private:
  void Draw(const Battle::IGameHp& hp);
  void OnDestroy() override { showDisposables_.End(); }

  Engine::Ref<Engine::Graphic> gauge_{this, "gauge"};
  Engine::Ref<Engine::Graphic> overGauge_{this, "overGauge"};
  Engine::Ref<Engine::Label> currentHp_{this, "currentHp"};
  Engine::Ref<Engine::Label> maxHp_{this, "maxHp"};
  bool isAlly_ = false;
  Lifetime showDisposables_;
};

}  // namespace Vorlan::Presentation::InGame::View
