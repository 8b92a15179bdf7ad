/*
 * Drives a figure's skeleton by animation name and measures how much room the figure takes.
 * Playing a motion adds the side to its name, sets it on the skeleton and then tells the listeners
 * of `OnPlay`. Impacts and ends come back as the skeleton's own named events, filtered here. Sizes
 * are worked out at the first request and kept, since measuring samples the animations one by one.
 */
#include "Presentation/Unit/View/UISkeletonUnit.h"

#include "Core/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"

namespace Vorlan::Presentation::Unit::View {
namespace {

constexpr float MeasuringStepSeconds = 0.1F;

// Inactive children count too, so a figure can be measured or set while it is hidden.
Engine::Skeleton& SkeletonOf(const Engine::Component& figure) {
  auto* skeleton = figure.Object().GetComponentInChildren<Engine::Skeleton>(Engine::Inactive::Include);
  if (!skeleton) Fail("The figure {} has no skeleton.", figure.Object().Name());
  return *skeleton;
}

// The filter keeps views and not copies of the wanted names, so pass literals or other text that
// outlives the stream.
Stream<> Named(const Stream<std::string>& names, std::vector<std::string_view> wanted) {
  return names.Where([wanted](const std::string& name) { return std::ranges::count(wanted, name) > 0; }).AsEvent();
}

}  // namespace

VORLAN_COMPONENT(UISkeletonRelocateAnimation);
VORLAN_COMPONENT(UISkeletonUnitAnimator);
VORLAN_COMPONENT(UISkeletonUnit);
VORLAN_COMPONENT(UIFort);

Routine UISkeletonRelocateAnimation::Play(std::string state, std::function<void()> onComplete) {
  auto& animator = Object().Require<Engine::Animator>();
  animator.Play(state);
  do {
    co_await Next(Loop().After());
  } while (animator.CurrentState() == state && animator.NormalizedTime() < 1);
  if (onComplete) onComplete();
}

void UISkeletonUnitAnimator::Attack(bool isRight) {
  if (!attackNames_) {
    const Engine::Skeleton& skeleton = SkeletonOf(*this);
    attackNames_.emplace();
    for (const char* name : {"attack1", "attack2"}) {
      // Only the left side is looked up; an attack that has it is played to the right as well.
      if (skeleton.HasAnimation(std::string(name) + "_L")) attackNames_->push_back(name);
    }
    // With two attacks this is {2, 1}: the first call plays "attack1" and leaves {2, 2}, the
    // second plays "attack2" and leaves {2, 1}.
    currentMotionNumber_ = nextMotionNumber_ = {static_cast<int>(attackNames_->size()), 1};
  }
  if (attackNames_->empty()) return Log::Error("The figure {} has no attack.", Object().Name());
  currentMotionNumber_ = nextMotionNumber_;
  PlayAnimation((*attackNames_)[static_cast<std::size_t>(currentMotionNumber_.Number - 1)], isRight, false);
  nextMotionNumber_ = currentMotionNumber_.Next();
}

void UISkeletonUnitAnimator::Play(const std::string& name, bool loop) {
  SkeletonOf(*this).SetAnimation(name, loop);
  played_.OnNext();
}

Stream<> UISkeletonUnitAnimator::OnAttackImpact() const { return Named(SkeletonOf(*this).OnEvent(), {"impact"}); }

Stream<> UISkeletonUnitAnimator::OnActiveSkillImpact() const { return Named(SkeletonOf(*this).OnEvent(), {"skill_impact"}); }

Stream<> UISkeletonUnitAnimator::OnCompleteAttack() const {
  return Named(SkeletonOf(*this).OnComplete(), {"attack1_L", "attack1_R", "attack2_L", "attack2_R"});
}

Stream<> UISkeletonUnitAnimator::OnCompleteDamage() const {
  return Named(SkeletonOf(*this).OnComplete(), {"damage_L", "damage_R"});
}

float UISkeletonUnit::AirPositionY() {
  // Read once, so a later move of the skeleton's object does not change the height.
  if (!airPositionY_) airPositionY_ = SkeletonOf(*this).Object().AnchoredPosition().y;
  return *airPositionY_;
}

Vector2 UISkeletonUnit::MaxDeltaSizeInAnimations() {
  if (maxSize_) return *maxSize_;
  const Engine::Skeleton& skeleton = SkeletonOf(*this);
  Vector2 size;
  for (const auto& animation : skeleton.Animations()) {
    // An animation of 0.25 seconds is sampled at 0, 0.1 and 0.2; a peak between samples is missed,
    // and one without length adds nothing.
    for (float time = 0; time < animation.Duration(); time += MeasuringStepSeconds) {
      const Rect bounds = skeleton.BoundsAt(animation, time);
      size = {std::max(size.x, bounds.width), std::max(size.y, bounds.height)};
    }
  }
  return maxSize_.emplace(size);
}

Vector2 UISkeletonUnit::SkeletonDeltaSize() {
  const Vector3 scale = SkeletonOf(*this).Object().LocalScale();
  const Vector2 size = MaxDeltaSizeInAnimations();
  // The height in the air is not scaled: at 50 up, with scale 0.5 and a size of 200 by 300, the
  // room is 100 by 200.
  return {scale.x * size.x, AirPositionY() + scale.y * size.y};
}

}  // namespace Vorlan::Presentation::Unit::View
