/*
 * Plays states on an animator or a sequence player and tells listeners the name held in stateName_
 * when play stops. The animator helper finds the end by polling in a routine, while the sequence
 * helper passes on its player's own stopped event. PlayToEnd waits for either by asking IsPlaying
 * once a frame.
 */
#include "ZqLibrary/Utilities/AnimationHelper.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/SequencePlayer.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::ZqLibrary::Utilities {

using Engine::Animator;

VORLAN_COMPONENT(AnimatorHelper);
VORLAN_COMPONENT(SequencePlayerHelper);

Routine IAnimationHelper::PlayToEnd(std::string stateName) {
  // The helper may be destroyed between two frames, so the loop tests this handle before it
  // touches any member.
  const Engine::Handle<IAnimationHelper> self(this);
  Play(std::move(stateName));
  while (self && IsPlaying()) co_await Next(Loop().After());
}

void AnimationHelperBase::InitializeStoppedEvent(StoppedEvent action) {
  listeners_.Clear();
  AddStoppedEvent(std::move(action));
}

void AnimationHelperBase::AddStoppedEvent(StoppedEvent action) {
  // An empty action is skipped, so InitializeStoppedEvent with one just removes the former
  // listeners.
  if (action) stopped_.Subscribe(listeners_, std::move(action));
}

AnimatorHelper::AnimatorHelper() : animator_(this, "animator") {}

Animator& AnimatorHelper::GetAnimator() const { return animator_ ? *animator_ : Object().Require<Animator>(); }

bool AnimatorHelper::IsInitialized() const {
  // Looks for an animator first, so that an object without one answers false and never reaches
  // Require.
  return (animator_ || Object().GetComponent<Animator>()) && GetAnimator().IsInitialized();
}

void AnimatorHelper::SetAnimatorEnabled(bool enabled) { GetAnimator().SetEnabled(enabled); }

void AnimatorHelper::SetSpeed(float playSpeed) { GetAnimator().SetSpeed(playSpeed); }

void AnimatorHelper::Pose(std::string stateName, float normalizedTime) {
  stateName_ = std::move(stateName);
  GetAnimator().Play(stateName_, normalizedTime);
  SetAnimatorEnabled(false);
}

void AnimatorHelper::Play(std::string stateName) {
  Animator& animator = GetAnimator();
  stateName_ = std::move(stateName);
  animator.SetEnabled(true);
  // Raised before the state is checked, because Stop reports only while the flag is set and an
  // unknown state must be reported too.
  isPlaying_ = true;
  // The watch on the former play would otherwise go on and stop this one.
  detection_.Dispose();
  if (!animator.HasState(stateName_)) {
    Log::Error("存在しないステートを指定しています{}", stateName_);
    return Stop();
  }
  animator.Play(stateName_);
  if (!animator.IsLooping()) detection_ = StartRoutine(DetectStop());
}

// Normalized time 1 is the end of the state, and the watch waits until that is passed: at exactly
// 1 it still counts as playing.
Routine AnimatorHelper::DetectStop() {
  while (GetAnimator().NormalizedTime() <= 1) co_await Next(Loop().After());
  Stop();
}

void AnimatorHelper::Stop() {
  // Lowering the flag first makes a repeated Stop do nothing, even one made from a listener.
  if (!std::exchange(isPlaying_, false)) return;
  detection_.Dispose();
  SetAnimatorEnabled(false);
  // Comes last, since a listener may call Play, and the steps above would then undo the new play.
  ReportStop();
}

void AnimatorHelper::OnDisable() {
  // If the object itself is still active, the flag stays up and the play counts as running.
  if (!Object().ActiveInHierarchy()) isPlaying_ = false;
}

SequencePlayerHelper::SequencePlayerHelper() : animators_(this, "animators"), particles_(this, "particles") {}

Engine::SequencePlayer& SequencePlayerHelper::Player() const { return Object().Require<Engine::SequencePlayer>(); }

void SequencePlayerHelper::Awake() {
  Player().OnStopped().Subscribe(lifetime_, [this] { ReportStop(); });
}

bool SequencePlayerHelper::IsPlaying() const { return Player().IsPlaying(); }

double SequencePlayerHelper::Time() const { return Player().Time(); }

void SequencePlayerHelper::SetTime(double seconds) {
  // In a sequence of 2 seconds, 5 becomes 2 and -1 becomes 0.
  Player().SetTime(std::clamp(static_cast<float>(seconds), 0.0F, Player().Duration()));
  Player().Evaluate();
}

void SequencePlayerHelper::SetAnimatorEnabled(bool enabled) { Player().SetEnabled(enabled); }

void SequencePlayerHelper::SetSpeed(float playSpeed) {
  // Remembered so that Start and each Play can apply it again to the player and its targets.
  speed_ = playSpeed;
  Player().SetSpeed(speed_);
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    if (Animator* animator = animators_.Get(i)) animator->SetSpeed(speed_);
  }
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    if (Engine::ICueTarget* particles = particles_.Get(i)) particles->SetCueSpeed(speed_);
  }
}

void SequencePlayerHelper::SetFirstFrame(std::string stateName) {
  // The name selects nothing here; it is only what the next stop reports.
  stateName_ = std::move(stateName);
  SetTime(0);
}

void SequencePlayerHelper::SetEndFrame(std::string stateName) {
  stateName_ = std::move(stateName);
  SetTime(Player().Duration());
}

void SequencePlayerHelper::Play(std::string stateName) {
  stateName_ = std::move(stateName);
  Player().Play();
  SetSpeed(speed_);
}

void SequencePlayerHelper::Stop() { Player().Stop(); }

}  // namespace Vorlan::ZqLibrary::Utilities
