#pragma once

#include <deque>
#include <functional>

#include "Domain/InGame/UseCase/Flow/InGameStatusController.h"
#include "Domain/InGame/UseCase/Skill/ActiveSkillExecutor.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Domain/InGame/UseCase/Spawn/EnemySpawner.h"

namespace Vorlan::Testing {

/// Stands in for the animations of a battle: it reports every impact and every end after a fixed time.
class FakeBattleView final : public Subscriber {
 public:
  // In battle seconds from the start of a motion, which stands still while its unit is immobile.
  static constexpr float ImpactTime = 0.25f;
  static constexpr float MotionTime = 0.5f;
  /// In real seconds, for the cut-in and again for the effect.
  static constexpr float SpecialSkillTime = 0.25f;

  FakeBattleView(const Domain::InGame::Model::IInGameTime& time, const Domain::InGame::UseCase::IAllySpawner& allies,
                 const Domain::InGame::UseCase::IEnemySpawner& enemies,
                 Domain::InGame::UseCase::IActiveSkillExecutor& activeSkills,
                 Domain::InGame::UseCase::ISpecialSkillExecutor& specialSkills,
                 Domain::InGame::UseCase::IInGameStatusController& status);

 private:
  using Action = std::function<void()>;

  struct Motion {
    /// Null for a relocation, which nothing interrupts.
    const Domain::InGame::Model::IBattleUnit* Unit;
    Action Impact;
    Action Complete;
    float Elapsed = 0;
  };

  void Advance(float seconds);
  void Play(Domain::InGame::Model::IBattleUnit& unit, Action impact);
  void Stop(const Domain::InGame::Model::IBattleUnit& unit);
  void Show(Domain::InGame::Model::IBattleUnit& unit, Stream<> interruptions, Action impact);
  template <class Kind>
  void ShowAlly(const Domain::InGame::Model::AllySpawnResult<Kind>& spawned);

  Domain::InGame::UseCase::IActiveSkillExecutor& activeSkills_;
  std::deque<Motion> motions_;
};

}  // namespace Vorlan::Testing
