/*
 * Starts an animator state at the battle clock's speed, looks at it again after each wait until it
 * has played through or given way to another state, then runs the caller's callback. Both
 * components pass later changes of the time scale on to their animator.
 */
#include "Presentation/InGame/View/AllyUnit/Animation/RelocateAnimation.h"

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(RelocateAnimation);
VORLAN_COMPONENT(AnimatorReferenceInGameSpeed);

void RelocateAnimation::Awake() { animator_ = Object().GetComponentInChildren<Engine::Animator>(Engine::Inactive::Include); }

void RelocateAnimation::Construct(const Battle::IInGameTime& time) {
  time_ = &time;
  time.OnTimeScaleChanged().Subscribe(lifetime_, [this](float timeScale) {
    if (animator_) animator_->SetSpeed(timeScale);
  });
}

void RelocateAnimation::Play(const std::string& state, std::function<void()> onComplete) {
  if (animator_) {
    if (time_) animator_->SetSpeed(time_->TimeScale());
    animator_->Play(state);
  }
  // Started even without an animator, so that the callback still comes, after a single wait.
  StartRoutine(WaitForEnd(state, std::move(onComplete)));
}

// Takes copies, as the coroutine outlives the call that starts it: references could dangle after
// the first wait.
Routine RelocateAnimation::WaitForEnd(std::string state, std::function<void()> onComplete) {
  co_await Next(Loop().After());
  while (animator_ && animator_->CurrentState() == state && animator_->NormalizedTime() < 1) co_await Next(Loop().After());
  if (onComplete) onComplete();
}

void AnimatorReferenceInGameSpeed::Awake() { animator_ = Object().GetComponent<Engine::Animator>(); }

void AnimatorReferenceInGameSpeed::Construct(const Battle::IInGameTime& time) {
  time_ = &time;
  time.OnTimeScaleChanged().Subscribe(lifetime_, [this](float timeScale) {
    if (animator_) animator_->SetSpeed(timeScale);
  });
}

// Reads the scale as it stands instead of waiting for its next change; before Construct there is
// no clock to read.
void AnimatorReferenceInGameSpeed::OnEnable() {
  if (animator_ && time_) animator_->SetSpeed(time_->TimeScale());
}

}  // namespace Vorlan::Presentation::InGame::View
