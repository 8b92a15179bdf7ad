#pragma once

#include <utility>
#include <vector>

#include "App/Api/IAPIStatus.h"
#include "Core/Routine.h"
#include "Domain/Tutorial/Model/TutorialFlags.h"
#include "Domain/Tutorial/System/UseCase/TutorialRunners.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {

// The feature lessons are not walked one after another: every open group is handed over at once, and the first whose step
// finds its screen ready holds the display until its last step has ended. Both runners live as long as the game.

/// Plays the steps of the additional groups. Each step waits in a routine of its own, polled in the order of hand-over, so
/// that in one frame the group handed over first wins the display.
class AdditionalTutorial final : public IAdditionalTutorial,
                                 public IAdditionalTutorialObservable,
                                 public IDisposable,
                                 private StepLife {
 public:
  AdditionalTutorial(ITutorialRenderable& highlight, Domain::Tutorial::Model::IWriteTutorialFlags& flags,
                     const App::Api::IAPIStatus& server, const FrameLoop& loop)
      : StepLife(highlight, loop), flags_(flags), server_(server) {}

  void StartTutorial(Model::TutorialPtr step, Model::TutorialGroupType groupType) override;
  void CompleteTutorial() override { owner_ = Model::TutorialGroupType::None; }
  [[nodiscard]] bool IsRunningTutorial() const override { return owner_ != Model::TutorialGroupType::None; }
  [[nodiscard]] bool HoldsDisplay(const Model::TutorialPtr& step) const override;

  [[nodiscard]] Stream<Model::TutorialPtr> OnPreStart() const override { return preStart_; }
  [[nodiscard]] Stream<Model::TutorialPtr> OnStart() const override { return start_; }
  [[nodiscard]] Stream<Model::TutorialPtr> OnPreEnd() const override { return preEnd_; }
  [[nodiscard]] Stream<Model::TutorialPtr> OnEnd() const override { return end_; }

  void Dispose() override;

 private:
  /// Another group's screen is not this step's business: its tests stand still, latches and timers included. Nor is a screen
  /// whose player has a request out: its answer may open a menu or a modal over the step, which would then wait, with the
  /// input held, for what is no longer on show.
  [[nodiscard]] bool MayPoll(Model::TutorialGroupType groupType) const override;
  void Starting(const Model::TutorialPtr& step) override;
  void Started(const Model::TutorialPtr& step, Model::TutorialGroupType groupType) override;
  void Ending(const Model::TutorialPtr& step) override;
  void PreEnded(const Model::TutorialPtr& step) override;

  Domain::Tutorial::Model::IWriteTutorialFlags& flags_;
  const App::Api::IAPIStatus& server_;
  Model::TutorialGroupType owner_ = Model::TutorialGroupType::None;
  /// The group of each step handed over, for as long as the step waits or plays.
  std::vector<std::pair<const Model::AbstractTutorial*, Model::TutorialGroupType>> handedOver_;
  Lifetime routines_;
};

/// Keeps the additional groups that have been handed over and moves each on as its steps end.
class AdditionalTutorialGroup final : public IAdditionalTutorialGroup,
                                      public IAdditionalTutorialGroupObservable,
                                      public Subscriber {
 public:
  AdditionalTutorialGroup(IAdditionalTutorial& steps, const IAdditionalTutorialObservable& stepEvents);

  void StartTutorial(Model::TutorialGroupPtr group) override;
  [[nodiscard]] bool IsRunningTutorial() const override { return steps_.IsRunningTutorial(); }

  [[nodiscard]] Stream<Model::TutorialGroupPtr> OnStart() const override { return start_; }
  [[nodiscard]] Stream<Model::TutorialGroupPtr> OnEnd() const override { return end_; }

  void Dispose() override;

 private:
  struct Started {
    Model::TutorialGroupPtr group;
    /// The step whose start is the group's start, until it comes.
    Model::TutorialPtr awaitedStart;
  };

  void OnStepStarted(const Model::TutorialPtr& step);
  void OnStepEnded(const Model::TutorialPtr& step);
  void Finish(const Model::TutorialGroupPtr& group);

  IAdditionalTutorial& steps_;
  /// In the order of hand-over; ended groups stay, and no longer match any step.
  std::vector<Started> started_;
  Subject<Model::TutorialGroupPtr> start_;
  Subject<Model::TutorialGroupPtr> end_;
};

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
