#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Reactive/Stream.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {
class Animator;
class Skeleton;
}  // namespace Vorlan::Engine

/// Figures on a canvas. The widget `UiFigure` puts the three components below around a skeleton.
namespace Vorlan::Presentation::Unit::View {

/// The effect with which a figure leaves one place and appears at another. A callback never comes in the frame of the call.
class UISkeletonRelocateAnimation final : public Engine::Component {
 public:
  void PlayRelocateStart(std::function<void()> onComplete = {}) { StartRoutine(Play(startState_, std::move(onComplete))); }
  void PlayRelocateEnd(std::function<void()> onComplete = {}) { StartRoutine(Play(endState_, std::move(onComplete))); }

 private:
  Routine Play(std::string state, std::function<void()> onComplete);

  Engine::Field<std::string> startState_{this, "startState", "eff_UnitMoveEfect_Out"};
  Engine::Field<std::string> endState_{this, "endState", "eff_UnitMoveEfect_In"};
};

/// Plays the animations of the skeleton below its object by what they mean.
class UISkeletonUnitAnimator final : public Engine::Component {
 public:
  /// Which of a figure's attacks comes next, from 1 to `Max`, and again from 1.
  struct MotionNumber {
    int Max = 0;
    int Number = 1;
    [[nodiscard]] MotionNumber Next() const { return {Max, Number + 1 > Max ? 1 : Number + 1}; }
    bool operator==(const MotionNumber&) const = default;
  };

  void Idle(bool isRight) { PlayAnimation("idle", isRight, true); }
  void Move(bool isRight) { PlayAnimation("move", isRight, true); }
  /// Takes turns between the figure's two attacks, if it has a second.
  void Attack(bool isRight);
  void ActiveSkill(bool isRight) { PlayAnimation("skill", isRight, false); }
  void SpecialSkill() { Play("special", false); }
  void Damage(bool isRight) { PlayAnimation("damage", isRight, false); }
  void PlayAnimation(const std::string& name, bool isRight, bool loop) { Play(name + (isRight ? "_R" : "_L"), loop); }

  /// Makes the figure vanish, and appear again.
  void RelocateIn(std::function<void()> onComplete = {}) { Relocation().PlayRelocateStart(std::move(onComplete)); }
  void RelocateOut(std::function<void()> onComplete = {}) { Relocation().PlayRelocateEnd(std::move(onComplete)); }

  [[nodiscard]] Stream<> OnPlay() const { return played_; }
  [[nodiscard]] Stream<> OnAttackImpact() const;
  [[nodiscard]] Stream<> OnActiveSkillImpact() const;
  [[nodiscard]] Stream<> OnCompleteAttack() const;
  [[nodiscard]] Stream<> OnCompleteDamage() const;

 private:
  void Play(const std::string& name, bool loop);
  [[nodiscard]] UISkeletonRelocateAnimation& Relocation() const { return Object().Require<UISkeletonRelocateAnimation>(); }

  /// "attack1", then "attack2", of those the skeleton has; read at the first attack.
  std::optional<std::vector<std::string>> attackNames_;
  MotionNumber currentMotionNumber_;
  MotionNumber nextMotionNumber_;
  Subject<> played_;
};

/// The root of a unit's or an enemy's figure, at its feet. Lengths are canvas units.
class UISkeletonUnit final : public Engine::Component {
 public:
  [[nodiscard]] UISkeletonUnitAnimator& Animator() const { return Object().Require<UISkeletonUnitAnimator>(); }
  [[nodiscard]] Stream<> OnPlay() const { return Animator().OnPlay(); }

  /// How high it flies.
  [[nodiscard]] float AirPositionY();
  /// The greatest width and height that any animation reaches, before the skeleton's scale.
  [[nodiscard]] Vector2 MaxDeltaSizeInAnimations();
  /// The room that it needs above the ground.
  [[nodiscard]] Vector2 SkeletonDeltaSize();

 private:
  std::optional<float> airPositionY_;
  std::optional<Vector2> maxSize_;
};

/// The root of a fort's figure, which is as large as its rectangle.
class UIFort final : public Engine::Component {
 public:
  [[nodiscard]] Vector2 SizeDelta() const { return Object().SizeDelta(); }
};

}  // namespace Vorlan::Presentation::Unit::View
