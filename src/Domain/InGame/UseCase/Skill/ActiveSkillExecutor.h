#pragma once

#include "Domain/InGame/Model/Skill/SkillAutoMode.h"
#include "Domain/InGame/Model/Skill/SkillTargeting.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Carries out an ally's active skill when its animation has reached the impact. Only then are the targets chosen.
class ActiveSkillExecutor {
 public:
  ActiveSkillExecutor(const ActiveSkillTargeting& targeting, const ISpawnedUnitList& units)
      : targeting_(targeting), units_(units) {}

  [[nodiscard]] Stream<IAllyUnit*> OnSkillEffectStart() const { return onSkillEffectStart_; }
  [[nodiscard]] Stream<> OnSkillExecute() const { return onSkillExecute_; }

  /// False for an ally without an active skill. Draws no random number.
  [[nodiscard]] bool ExistsTarget(const IAllyUnit& owner) const;
  void EffectStart(IAllyUnit& owner);

 private:
  const ActiveSkillTargeting& targeting_;
  const ISpawnedUnitList& units_;
  Subject<IAllyUnit*> onSkillEffectStart_;
  Subject<> onSkillExecute_;
};
using IActiveSkillExecutor = ActiveSkillExecutor;

/// Counts down the cool times of the allies' active skills, and enables each at its end.
class ActiveSkillEnableChanger final : public TickSystem {
 public:
  ActiveSkillEnableChanger(const IInGameTime& time, const ISpawnedUnitList& units) : TickSystem(time), units_(units) {}

 private:
  void Tick() override;

  const ISpawnedUnitList& units_;
};

/// While the player's switch is on, starts every ready active skill that has a target, in any mode.
class ExecuteActiveSkillOnAuto final : public TickSystem {
 public:
  ExecuteActiveSkillOnAuto(const IInGameTime& time, const ISkillAutoMode& autoMode, const IActiveSkillExecutor& executor,
                           const ISpawnedUnitList& units)
      : TickSystem(time), autoMode_(autoMode), executor_(executor), units_(units) {}

 private:
  [[nodiscard]] bool IsActive() const override { return autoMode_.Enabled().Value(); }
  void Tick() override;

  const ISkillAutoMode& autoMode_;
  const IActiveSkillExecutor& executor_;
  const ISpawnedUnitList& units_;
};

}  // namespace Vorlan::Domain::InGame::UseCase
