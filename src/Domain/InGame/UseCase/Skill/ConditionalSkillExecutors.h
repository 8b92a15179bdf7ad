#pragma once

#include <memory>
#include <vector>

#include "Domain/InGame/Model/Skill/AutoSkill.h"
#include "Domain/InGame/Model/Skill/SkillTargeting.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Domain/InGame/UseCase/Spawn/EnemySpawner.h"
#include "Domain/InGame/UseCase/Spawn/GimmickSpawner.h"

namespace Vorlan::Domain::InGame::UseCase {

// The automatic skills of units and the gimmicks of the stage fire by their conditions, which these systems advance on every tick
// of the battle clock, in any mode. A unit's conditions stop when it leaves the field.

/// Executes the automatic skills that fire once for each activation, on the targets of that moment.
class AutoSkillExecutor final : public Subscriber {
 public:
  AutoSkillExecutor(const IInGameTime& time, const IAllySpawner& allies, const IEnemySpawner& enemies,
                    const PassiveSkillTargeting& targeting);

  [[nodiscard]] Stream<> OnSkillExecute() const { return onSkillExecute_; }

 private:
  Subject<> onSkillExecute_;
};
using IAutoSkillExecutor = AutoSkillExecutor;

/// The same for gimmicks.
class GimmickExecutor final : public Subscriber {
 public:
  GimmickExecutor(const IInGameTime& time, const IGimmickSpawner& spawner, const GimmickTargeting& targeting);

  [[nodiscard]] Stream<> OnGimmickExecute() const { return onGimmickExecute_; }

 private:
  Subject<> onGimmickExecute_;
};

class Aura;

/// Keeps the effects of the skills that last on exactly the units that they select. It does so after each frame, when every
/// position is final, and in the order of their activation.
class DuringStateExecutor : public Subscriber {
 protected:
  explicit DuringStateExecutor(const IInGameTime& time);

  void Activate(std::shared_ptr<Aura> aura) { inEffect_.push_back(std::move(aura)); }
  /// Does nothing for a skill that is not in effect.
  void End(const ConditionalSkill& skill);

 private:
  std::vector<std::shared_ptr<Aura>> inEffect_;
};

/// The auras of units. An ally's is suspended while it relocates.
class AutoSkillDuringStateExecutor final : public DuringStateExecutor {
 public:
  AutoSkillDuringStateExecutor(const IInGameTime& time, const IAllySpawner& allies, const IEnemySpawner& enemies,
                               const AutoSkillDuringStateTargeting& targeting);
};

/// The gimmicks that last.
class GimmickDuringStateExecutor final : public DuringStateExecutor {
 public:
  GimmickDuringStateExecutor(const IInGameTime& time, const IGimmickSpawner& spawner,
                             const GimmickDuringStateTargeting& targeting);
};

}  // namespace Vorlan::Domain::InGame::UseCase
