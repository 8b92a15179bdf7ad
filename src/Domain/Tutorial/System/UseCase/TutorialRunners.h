#pragma once

#include <optional>

#include "App/SceneManager/ISceneSystem.h"
#include "Core/FrameLoop.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {

// The runners live as long as the game, so a tutorial goes on across scene loads. Their events are synchronous: a chain of
// skipped steps and groups is over before the call that began it returns.

/// The life of a step, the same for both runners: its start is polled once a frame until it holds; then it is started, has
/// its highlight and is told of; from the next frame on it is updated and its end polled once a frame until that holds; then
/// it is told of, ended and told of once more. Each runner keeps what it needs of this at the points that it overrides.
class StepLife {
 public:
  StepLife(const StepLife&) = delete;
  StepLife& operator=(const StepLife&) = delete;

 protected:
  StepLife(ITutorialRenderable& highlight, const FrameLoop& loop) : highlight_(highlight), loop_(loop) {}
  ~StepLife() = default;

  /// Plays a step of a group of `groupType`, polling its start only while `MayPoll` lets it.
  Routine Play(Model::TutorialPtr step, Model::TutorialGroupType groupType);
  void CompleteEvents();

  [[nodiscard]] virtual bool MayPoll(Model::TutorialGroupType /*groupType*/) const { return true; }
  /// Before the step's own start.
  virtual void Starting(const Model::TutorialPtr& /*step*/) {}
  /// Once its start has been told of.
  virtual void Started(const Model::TutorialPtr& /*step*/, Model::TutorialGroupType /*groupType*/) {}
  /// Before its end is first told of.
  virtual void Ending(const Model::TutorialPtr& /*step*/) {}
  /// Between the first telling of its end and its own end.
  virtual void PreEnded(const Model::TutorialPtr& /*step*/) {}

  Subject<Model::TutorialPtr> preStart_;
  Subject<Model::TutorialPtr> start_;
  Subject<Model::TutorialPtr> preEnd_;
  Subject<Model::TutorialPtr> end_;
  ITutorialRenderable& highlight_;
  const FrameLoop& loop_;
};

/// Plays one step of the first-run tutorial at a time.
class Tutorial final : public ITutorial, public ITutorialObservable, public IDisposable, private StepLife {
 public:
  Tutorial(ITutorialRenderable& highlight, const FrameLoop& loop) : StepLife(highlight, loop) {}

  void StartTutorial(Model::TutorialPtr step) override;
  void Abandon() override;
  [[nodiscard]] bool IsPlaying() const override { return isStarted_; }
  [[nodiscard]] std::string CurrentTutorialName() const override;

  [[nodiscard]] Stream<Model::TutorialPtr> OnPreStart() const override { return preStart_; }
  [[nodiscard]] Stream<Model::TutorialPtr> OnStart() const override { return start_; }
  [[nodiscard]] Stream<Model::TutorialPtr> OnPreEnd() const override { return preEnd_; }
  [[nodiscard]] Stream<Model::TutorialPtr> OnEnd() const override { return end_; }

  void Dispose() override;

 private:
  void Started(const Model::TutorialPtr& step, Model::TutorialGroupType groupType) override;
  void PreEnded(const Model::TutorialPtr& step) override;

  Model::TutorialPtr current_;
  bool isStarted_ = false;
  Lifetime playing_;
};

/// Hands the steps of one group to the step runner, each when the one before has ended.
class TutorialGroup final : public ITutorialGroup, public ITutorialGroupObservable, public Subscriber {
 public:
  TutorialGroup(ITutorial& steps, const ITutorialObservable& stepEvents, App::SceneManager::ISceneSystem& scenes);

  void StartTutorial(Model::TutorialGroupPtr group, bool isTransitionScene) override;
  void Abandon() override;
  [[nodiscard]] bool IsPlaying() const override { return steps_.IsPlaying(); }

  [[nodiscard]] Stream<Model::TutorialGroupPtr> OnStart() const override { return start_; }
  [[nodiscard]] Stream<Model::TutorialGroupPtr> OnEnd() const override { return end_; }
  [[nodiscard]] Model::TutorialGroupPtr CurrentGroup() const override { return current_; }

 private:
  void OnStepEnded(const Model::TutorialPtr& step);
  void Finish();

  ITutorial& steps_;
  App::SceneManager::ISceneSystem& scenes_;
  Model::TutorialGroupPtr current_;
  Subject<Model::TutorialGroupPtr> start_;
  Subject<Model::TutorialGroupPtr> end_;
};

/// Hands the groups of a progress to the group runner. Only the first of a run may load its start scene.
class TutorialChecker final : public ITutorialChecker, public ITutorialCheckerObservable, public Subscriber {
 public:
  TutorialChecker(ITutorialGroup& groups, const ITutorialGroupObservable& groupEvents);

  void StartTutorial(Model::TutorialProgress progress, bool isTransitionScene) override;
  void Abandon() override;
  [[nodiscard]] bool IsPlaying() const override { return groups_.IsPlaying(); }

  [[nodiscard]] Stream<> OnStartTutorialCheck() const override { return start_; }
  [[nodiscard]] Stream<> OnEndTutorialCheck() const override { return end_; }
  [[nodiscard]] Stream<> OnAbandonTutorialCheck() const override { return abandon_; }

 private:
  void OnGroupEnded(const Model::TutorialGroupPtr& group);

  ITutorialGroup& groups_;
  std::optional<Model::TutorialProgress> progress_;
  Subject<> start_;
  Subject<> end_;
  Subject<> abandon_;
};

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
