#pragma once

#include "Domain/Team/Model/UnitsReplacement.h"
#include "Domain/Unit/Model/Unison.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Unit/View/UnitList.h"
#include "Presentation/Unit/View/UnitStatus.h"

namespace Vorlan::Presentation::Team::View {

/// One column of the comparison: a unit's cell, its unisons and its battle values.
class ReplacementUnit final : public Engine::Component {
 public:
  static constexpr float CriticalDamageRateBase = 1.0F;

  /// The slot's unit, without marks.
  void SetUnit(const Domain::Unit::Model::UnitPtr& unit);
  /// The picked unit, each value marked up or down against `differenceUnit`; every value is up when that is null.
  void SetUnit(const Domain::Unit::Model::UnitPtr& unit, const Domain::Unit::Model::UnitPtr& differenceUnit);
  void SetEmpty();

 private:
  void SetCommonParameters(const Domain::Unit::Model::UnitPtr& unit);
  [[nodiscard]] std::array<Unit::View::UnitStatusParam*, 11> NumericRows();

  Engine::Ref<Unit::View::UnitListCell> unitCell_{this, "unitCell"};
  /// Stands in the cell's place while the slot has no unit.
  Engine::OptionalRef<Engine::SceneObject> emptyObject_{this, "emptyObject"};
  Engine::RefList<Engine::Label> unisonTexts_{this, "unisonTexts"};
  Engine::Ref<Unit::View::UnitStatusParam> attack_{this, "attack"};
  Engine::Ref<Unit::View::UnitStatusParam> attackRange_{this, "attackRange"};
  Engine::Ref<Unit::View::UnitStatusParam> attackSpeed_{this, "attackSpeed"};
  Engine::Ref<Unit::View::UnitStatusParam> specialAttack_{this, "specialAttack"};
  Engine::Ref<Unit::View::UnitStatusParam> criticalRate_{this, "criticalRate"};
  Engine::Ref<Unit::View::UnitStatusParam> criticalAttackRate_{this, "criticalAttackRate"};
  Engine::Ref<Unit::View::UnitStatusParam> hp_{this, "hp"};
  Engine::Ref<Engine::Label> atkTypeText_{this, "atkTypeText"};
  Engine::Ref<Unit::View::UnitStatusParam> defense_{this, "defense"};
  Engine::Ref<Unit::View::UnitStatusParam> magicDefense_{this, "magicDefense"};
  Engine::Ref<Unit::View::UnitStatusParam> relocatePreparingTime_{this, "relocatePreparingTime"};
  Engine::Ref<Unit::View::UnitStatusParam> blockCount_{this, "blockCount"};
  Engine::Ref<Unit::View::UnitStatusParam> searchRange_{this, "searchRange"};
  Engine::Ref<Unit::View::UnitStatusParam> speed_{this, "speed"};
};

/// The panel that compares a slot's unit with the one picked for it.
class ReplacementUnits final : public Engine::Component {
 public:
  void SetUnits(const Domain::Team::Model::IUnitsReplacement& replacement);
  void Hide() { panel_->SetActive(false); }
  [[nodiscard]] Stream<> OnReplace() const { return replaceButton_->OnClick(); }
  [[nodiscard]] Stream<> OnClose() const { return backButton_->OnClick(); }

 private:
  Engine::Ref<Engine::SceneObject> panel_{this, "panel"};
  Engine::Ref<ReplacementUnit> beforeUnit_{this, "beforeUnit"};
  Engine::Ref<ReplacementUnit> afterUnit_{this, "afterUnit"};
  Engine::Ref<Engine::Button> replaceButton_{this, "replaceButton"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
};

using IReplacementUnitsRenderer = ReplacementUnits;
using IReplacementUnitsObservable = ReplacementUnits;

}  // namespace Vorlan::Presentation::Team::View
