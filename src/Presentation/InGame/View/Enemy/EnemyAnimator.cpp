/*
 * Turns the events of an enemy's model into animation commands and plays them from a queue. Model
 * streams only add commands and record the facing; Update runs them while the battle is in play.
 * The skeleton reports back in turn: its impact event and the end of an attack animation become
 * the two streams that the enemy's view listens to. Death goes through the same queue, and the end
 * of the death animation destroys the object.
 */
#include "Presentation/InGame/View/Enemy/EnemyAnimator.h"

#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/UseCase/UnitQueries.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(EnemyAnimator);

void EnemyAnimator::SetUnit(Battle::IEnemyUnit& enemy, const Battle::IReadOnlyInGameModeStatus& status) {
  // An enemy with a behaviour tree is played, hit, killed and removed by its tree alone.
  if (enemy.BehaviorId().Exists()) return;
  enemy_ = &enemy;
  status_ = &status;
  status.Mode().First(Battle::IsEnd).Subscribe(lifetime_, [this] { ChangeTimeScale(0); });
  enemy.TimeScale().Subscribe(lifetime_, [this](float timeScale) { ChangeTimeScale(timeScale); });
  enemy.AttackStatus().OnAttackStart().Subscribe(lifetime_, [this] { Enqueue(&EnemyAnimator::Attack); });
  enemy.OnDespawned().Subscribe(lifetime_, [this](Battle::DespawnedReason reason) {
    // An enemy that leaves for a reason other than death has no animation to wait for, so its
    // object goes at once.
    if (!IsDead(reason.ReasonType)) return Object().Destroy();
    Enqueue(&EnemyAnimator::Damage);
    DisposeAll(onAttackImpact_, onAttackComplete_);
  });
  FollowMoves(*enemy.MoveStatus());
  FollowSkeleton();
  Enqueue(&EnemyAnimator::Idle);
}

void EnemyAnimator::FollowMoves(const Battle::IEnemyMoveStatus& moves) {
  // The facing is stored at once but read only when the command runs, so of several steps queued
  // in one frame the last direction counts.
  const auto turnAnd = [this](Command command) {
    return [this, command](const Battle::PositionDiff& step) {
      isRight_ = step.IsRight();
      Enqueue(command);
    };
  };
  moves.OnMove().Subscribe(lifetime_, turnAnd(&EnemyAnimator::Move));
  Merge(moves.OnIdle(), moves.OnMoveKnockBack()).Subscribe(lifetime_, turnAnd(&EnemyAnimator::Idle));
  moves.OnComplete().Subscribe(lifetime_, [this] {
    // Before the impact, going idle would cut the attack animation short and its hit would be
    // lost.
    if (!isAttacking_) Enqueue(&EnemyAnimator::Idle);
  });
}

void EnemyAnimator::FollowSkeleton() {
  skeleton_->OnEvent().Subscribe(lifetime_, [this](const std::string& name) {
    if (name != "impact") return;
    isAttacking_ = false;
    onAttackImpact_.OnNext();
  });
  skeleton_->OnComplete().Subscribe(lifetime_, [this] {
    if (isDead_) return Object().Destroy();
    // The exchange reports each attack at most once and lets the end of other animations pass
    // unreported.
    if (!std::exchange(owesAttackComplete_, false)) return;
    // Queued before the listeners are told, so that an attack they start at once comes after the
    // idle and is not replaced by it.
    Enqueue(&EnemyAnimator::Idle);
    onAttackComplete_.OnNext();
  });
}

// Drops only a repeat of the last command: move, move becomes one entry, while move, idle, move
// stays three.
void EnemyAnimator::Enqueue(Command command) {
  // The movers report every tick, also through a long pause.
  if (animationQueue_.empty() || animationQueue_.back() != command) animationQueue_.push_back(command);
}

void EnemyAnimator::Update() {
  if (!status_ || !IsPlay(status_->Mode().Value())) return;
  // A despawned enemy passes even when immobile, since its death animation still has to play.
  if (!enemy_->IsDespawned() && Domain::InGame::UseCase::IsImmobile(*enemy_)) return;
  // Runs the whole queue in one frame, so the last command decides what is seen. Damage ends the
  // loop, and nothing queued after it can replace the death animation.
  for (; !animationQueue_.empty() && !isDead_; animationQueue_.pop_front()) (this->*animationQueue_.front())();
}

void EnemyAnimator::Idle() {
  // An attack broken off by idling, as in a knock-back, is not reported as complete.
  owesAttackComplete_ = false;
  Loop("idle");
}

void EnemyAnimator::Attack() {
  // Without targets the enemy keeps its facing. A target at the same x counts as being on the
  // left.
  if (const auto targets = enemy_->AttackStatus().AttackTargets(); !targets.empty()) {
    isRight_ = enemy_->BodyArea().Position().X() < targets.front()->BodyArea().Position().X();
  }
  isAttacking_ = true;
  owesAttackComplete_ = true;
  skeleton_->SetAnimation(GetAnimationName("attack1"), false);
}

void EnemyAnimator::Damage() {
  isDead_ = true;
  skeleton_->SetAnimation(GetAnimationName("damage"), false);
}

void EnemyAnimator::Loop(std::string_view baseName) {
  const std::string name = GetAnimationName(baseName);
  // Keeps a running loop from restarting on every step. A turn changes the name, say from "move_R"
  // to "move_L", and so does start the other loop.
  if (skeleton_->CurrentAnimation() != name) skeleton_->SetAnimation(name, true);
}

void EnemyAnimator::ChangeTimeScale(float timeScale) {
  // The end of the battle freezes the figures, but a dying one must play to its end, because only
  // that destroys the object.
  const bool isJudgedDeadAnimation = isDead_ && IsEnd(status_->Mode().Value());
  skeleton_->SetTimeScale(isJudgedDeadAnimation ? 1 : timeScale);
}

std::string EnemyAnimator::GetAnimationName(std::string_view baseName) const {
  return std::string(baseName) + (isRight_ ? "_R" : "_L");
}

}  // namespace Vorlan::Presentation::InGame::View
