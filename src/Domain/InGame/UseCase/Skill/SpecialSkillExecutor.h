#pragma once

#include "Domain/InGame/Model/Skill/SpecialPoint.h"
#include "Domain/InGame/Model/Skill/SpecialSkill.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Takes one use of a special skill through its stages: `AimStart`, `AimEnd`, `EffectStart` for the cut-in, and `Execute` at the
/// animation's attack moment.
class SpecialSkillExecutor {
 public:
  SpecialSkillExecutor(const ISpawnedUnitList& units, ISpecialPoint& gauge) : units_(units), gauge_(gauge) {}

  [[nodiscard]] const ReactiveProperty<bool>& IsAiming() const { return isAiming_; }
  [[nodiscard]] Stream<SpecialSkillRequest> OnSkillEffectStart() const { return onSkillEffectStart_; }
  [[nodiscard]] Stream<SpecialSkillRequest> OnSkillExecute() const { return onSkillExecute_; }

  /// The gauge shows `consumeCostForecast` points as about to be spent.
  void AimStart(int consumeCostForecast);
  void AimEnd();
  /// Also breaks off the unit's attack.
  void EffectStart(const SpecialSkillRequest& request);
  /// Pays, and strikes for the latest `EffectStart`. Fails when there was none.
  void Execute();

 private:
  const ISpawnedUnitList& units_;
  ISpecialPoint& gauge_;
  SpecialSkillRequest request_;
  ReactiveProperty<bool> isAiming_{false};
  Subject<SpecialSkillRequest> onSkillEffectStart_;
  Subject<SpecialSkillRequest> onSkillExecute_;
};
using ISpecialSkillExecutor = SpecialSkillExecutor;

/// Keeps every ally's special skill enabled exactly while the gauge covers its cost and its cool time does not run.
class SpecialSkillEnableChanger final : public Subscriber {
 public:
  SpecialSkillEnableChanger(const ISpecialPoint& gauge, const ISpawnedUnitList& units);
};

}  // namespace Vorlan::Domain::InGame::UseCase
