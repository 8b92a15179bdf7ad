#pragma once

#include <deque>
#include <string_view>

#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Engine/Animation/Skeleton.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// Plays what an enemy's model does on its skeleton, and tells when an attack hits and ends. Commands wait while the battle is
/// not played or the enemy cannot move. When the enemy has gone, it destroys its object. It leaves an enemy that a behaviour
/// tree drives alone.
class EnemyAnimator final : public Engine::Component {
 public:
  /// Call it once. For an enemy with a behaviour tree it does nothing.
  void SetUnit(Battle::IEnemyUnit& enemy, const Battle::IReadOnlyInGameModeStatus& status);

  /// Both fall silent as soon as the enemy is known to be dead.
  [[nodiscard]] Stream<> OnAttackImpact() const { return onAttackImpact_; }
  [[nodiscard]] Stream<> OnAttackComplete() const { return onAttackComplete_; }

 private:
  using Command = void (EnemyAnimator::*)();

  void FollowMoves(const Battle::IEnemyMoveStatus& moves);
  void FollowSkeleton();
  void Enqueue(Command command);
  void Update() override;
  void Idle();
  void Move() { Loop("move"); }
  void Attack();
  void Damage();
  void Loop(std::string_view baseName);
  void ChangeTimeScale(float timeScale);
  [[nodiscard]] std::string GetAnimationName(std::string_view baseName) const;

  Engine::Ref<Engine::Skeleton> skeleton_{this, "skeleton"};

  Battle::IEnemyUnit* enemy_ = nullptr;
  const Battle::IReadOnlyInGameModeStatus* status_ = nullptr;
  std::deque<Command> animationQueue_;
  bool isRight_ = false;
  /// Until the impact.
  bool isAttacking_ = false;
  bool owesAttackComplete_ = false;
  bool isDead_ = false;
  Subject<> onAttackImpact_;
  Subject<> onAttackComplete_;
};

}  // namespace Vorlan::Presentation::InGame::View
