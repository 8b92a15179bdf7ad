#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Domain/InGame/Model/Combat/MotionNumber.h"
#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Engine/Animation/Skeleton.h"
#include "Presentation/InGame/Presenter/ViewPorts.h"

namespace Vorlan::Presentation::InGame::View {

class AllyPositionBase;
class RelocateAnimation;

/// What the animators of heroes share. Model events queue commands, which run in the first frame in which the battle is played
/// and the hero may move; a dead hero's commands run even while it is held.
class QueuedAllyAnimator : public Engine::Component, public Presenter::IUnitIdleAnimation {
 public:
  [[nodiscard]] Stream<> OnAttackComplete() const { return onAttackComplete_; }
  [[nodiscard]] Stream<> OnRelocateComplete() const { return onRelocateComplete_; }

 protected:
  using Command = std::function<void()>;

  void Bind(Battle::IAllyUnit& ally, const Battle::IReadOnlyInGameModeStatus& status);
  void Enqueue(Command command) { animationQueue_.push_back(std::move(command)); }
  /// The hero's figure: the parent of the animator's object.
  void DestroyView();

  Engine::Ref<Engine::Skeleton> skeleton_{this, "skeletonAnimation"};
  Battle::IAllyUnit* ally_ = nullptr;
  const Battle::IReadOnlyInGameModeStatus* status_ = nullptr;
  Subject<> onAttackComplete_;
  Subject<> onRelocateComplete_;

 private:
  void Update() override;

  std::deque<Command> animationQueue_;
};

/// Plays a melee unit's, shooter's or tank's model on its skeleton, in the facings "_L" and "_R", and reports the moments of its
/// attacks and the end of the flash in which it leaves its point.
class AllyAnimator : public QueuedAllyAnimator, public Presenter::IActiveSkillAnimator {
 public:
  static constexpr std::string_view ActiveSkillAnimationName = "skill";

  void Construct(const Battle::IReadOnlyInGameModeStatus& status) { startStatus_ = &status; }
  /// Call it once.
  void SetUnit(Battle::IAllyUnit& ally, const AllyPositionBase& allyPosition, const Battle::IReadOnlyInGameModeStatus& status);

  /// Silent once the hero is known to be dead.
  [[nodiscard]] Stream<Battle::MotionNumber> OnAttackImpact() const { return onAttackImpact_; }
  [[nodiscard]] const std::vector<std::string>& AttackAnimationNames() const { return attackAnimationNames_; }

  void Idle(bool isRight) override;
  [[nodiscard]] bool IsTarget(const Battle::IAllyUnit& ally) const final { return &ally == ally_; }
  void Play(std::function<void()> onImpact, std::function<void()> onComplete) final;
  void ChangeTimeScale(float timeScale);

 protected:
  void Awake() override;
  /// The subscriptions that the kinds add, between the model's and the skeleton's.
  virtual void FollowKind() {}
  /// Whether a hero that is placed plays its arrival; a hero placed in the opening is simply there.
  [[nodiscard]] virtual bool ArrivesAtSetUp() const;
  [[nodiscard]] virtual bool IsRight() const;
  virtual void IdleCommand();
  virtual void DisposeStreams();
  void EnqueueIdle() {
    Enqueue([this] { IdleCommand(); });
  }
  void Loop(std::string_view baseName, bool isRight, bool unlessPlaying);
  [[nodiscard]] std::string GetAnimationName(std::string_view baseName, bool isRight) const;
  virtual void AttackCommand();

  const AllyPositionBase* allyPosition_ = nullptr;
  std::function<void()> onAnimationComplete_;
  Subject<Battle::MotionNumber> onAttackImpact_;

 private:
  void FollowModel();
  void FollowSkeleton();
  void FollowRelocation();
  void Arrive();
  void ActiveSkillCommand();
  void DamageCommand();
  void EnequeueDamage();
  void AttackCompleted();
  void SetRendererEnabled(bool enabled);

  Engine::Ref<RelocateAnimation> relocateAnimation_{this, "relocateAnimation"};
  const Battle::IReadOnlyInGameModeStatus* startStatus_ = nullptr;
  std::function<void()> onActiveSkillImpact_;
  std::vector<std::string> attackAnimationNames_;
  Battle::MotionNumber motionNumber_;
  Battle::MotionNumber nextMotionNumber_;
  bool isDead_ = false;
};

/// A charger's animator: it also runs, faces the way that it last ran or struck, and always arrives with the flash.
class ChargerAnimator final : public AllyAnimator {
 public:
  void SetUnit(Battle::IAllyCharger& charger, const AllyPositionBase& allyPosition,
               const Battle::IReadOnlyInGameModeStatus& status);
  void Idle(bool isRight) override;

 private:
  void FollowKind() override;
  [[nodiscard]] bool ArrivesAtSetUp() const override { return true; }
  [[nodiscard]] bool IsRight() const override;
  void IdleCommand() override;
  void AttackCommand() override;
  void DisposeStreams() override;
  void FollowMoveStatus();

  Battle::IAllyCharger* charger_ = nullptr;
  Lifetime moveDisposer_;
  Lifetime idleDisposer_;
  bool isRight_ = false;
};

/// A healer's lantern, which has no facing: every action opens and closes it, and only the close ends the action. It shows no
/// skill, death or relocation; a relocation ends five seconds after its preparation, whatever the battle's speed.
class HeroDriverAnimator final : public QueuedAllyAnimator {
 public:
  void SetUnit(Battle::IAllyUnit& ally, const Battle::IReadOnlyInGameModeStatus& status);

  [[nodiscard]] Stream<> OnAttackImpact() const { return onAttackImpact_; }
  void Idle(bool isRight) override;

 private:
  void Play(std::string_view name, void (HeroDriverAnimator::*onEnd)());
  void AttackCompleted();
  void CloseCompleted();

  Subject<> onAttackImpact_;
  Lifetime playing_;
};

}  // namespace Vorlan::Presentation::InGame::View
