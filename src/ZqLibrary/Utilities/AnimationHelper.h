#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Component.h"

namespace Vorlan::Engine {
class Animator;
class ParticleSystem;
class SequencePlayer;
}  // namespace Vorlan::Engine

namespace Vorlan::ZqLibrary::Utilities {

/// Plays one named state and reports its end, whatever drives the animation.
class IAnimationHelper {
 public:
  /// Receives the name of the state that was playing.
  using StoppedEvent = std::function<void(const std::string&)>;

  virtual ~IAnimationHelper() = default;

  [[nodiscard]] virtual bool IsPlaying() const = 0;
  /// Replaces all stopped callbacks.
  virtual void InitializeStoppedEvent(StoppedEvent action) = 0;
  virtual void AddStoppedEvent(StoppedEvent action) = 0;
  virtual void SetAnimatorEnabled(bool enabled) = 0;
  /// These two show a pose and hold it, and report no stop.
  virtual void SetFirstFrame(std::string stateName) = 0;
  virtual void SetEndFrame(std::string stateName) = 0;
  virtual void Play(std::string stateName) = 0;
  virtual void Stop() = 0;
  /// The frame loop that runs it.
  [[nodiscard]] virtual FrameLoop& Loop() const = 0;

  /// Plays the state and ends when it no longer plays.
  Routine PlayToEnd(std::string stateName);
};

/// What the helpers share: the callbacks, and the name they report.
class AnimationHelperBase : public Engine::Component, public IAnimationHelper {
 public:
  void InitializeStoppedEvent(StoppedEvent action) final;
  void AddStoppedEvent(StoppedEvent action) final;
  [[nodiscard]] FrameLoop& Loop() const final { return Component::Loop(); }

 protected:
  void ReportStop() { stopped_.OnNext(stateName_); }

  std::string stateName_;

 private:
  Subject<std::string> stopped_;
  Lifetime listeners_;
};

/// Drives the animator with the id "animator", or else the one of its own object. It reports each play at most once: at the end
/// of the state, which a looping one never reaches, or at `Stop`. Switching the object off ends a play with no report.
class AnimatorHelper : public AnimationHelperBase {
 public:
  AnimatorHelper();

  [[nodiscard]] bool IsInitialized() const;
  [[nodiscard]] bool IsPlaying() const final { return isPlaying_; }
  void SetAnimatorEnabled(bool enabled) final;
  void SetSpeed(float playSpeed);
  void SetFirstFrame(std::string stateName) final { Pose(std::move(stateName), 0); }
  void SetEndFrame(std::string stateName) final { Pose(std::move(stateName), 1); }
  /// An unknown state is logged and reported as stopped at once.
  void Play(std::string stateName) override;
  void Stop() final;

 protected:
  void OnDisable() override;

 private:
  [[nodiscard]] Engine::Animator& GetAnimator() const;
  void Pose(std::string stateName, float normalizedTime);
  Routine DetectStop();

  Engine::OptionalRef<Engine::Animator> animator_;
  Subscription detection_;
  bool isPlaying_ = false;
};

/// Drives the sequence player of its object, which has one sequence whatever the state is called. Its speed also governs the
/// objects with the ids "animators" and "particles".
class SequencePlayerHelper final : public AnimationHelperBase {
 public:
  SequencePlayerHelper();

  [[nodiscard]] bool IsPlaying() const override;
  [[nodiscard]] double Time() const;
  /// In seconds, kept within the sequence. It shows that pose at once.
  void SetTime(double seconds);
  void SetAnimatorEnabled(bool enabled) override;
  void SetSpeed(float playSpeed);
  void SetFirstFrame(std::string stateName) override;
  void SetEndFrame(std::string stateName) override;
  void Play(std::string stateName) override;
  void Stop() override;

 private:
  void Awake() override;
  void Start() override { SetSpeed(speed_); }
  [[nodiscard]] Engine::SequencePlayer& Player() const;

  Engine::RefList<Engine::Animator> animators_;
  Engine::RefList<Engine::ParticleSystem> particles_;
  float speed_ = 1;
};

}  // namespace Vorlan::ZqLibrary::Utilities
