#pragma once

#include "Domain/InGame/Model/Flow/BattleControls.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// Whether a detail panel is open, which stops the battle's clock. The panel sets it as it shows and hides.
template <class Observable>
class PanelVisibility final : public Observable {
 public:
  [[nodiscard]] const ReactiveProperty<bool>& Visible() const override { return visible_; }
  void SetVisible(bool visible) { visible_.SetValue(visible); }

 private:
  ReactiveProperty<bool> visible_{false};
};
using UnitDetailVisibility = PanelVisibility<Battle::IUnitDetailObservable>;
using EnemyDetailVisibility = PanelVisibility<Battle::IEnemyDetailObservable>;

}  // namespace Vorlan::Presentation::InGame::View
