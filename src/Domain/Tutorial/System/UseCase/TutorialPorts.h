#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Domain/Tutorial/System/Model/TutorialGroup.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {

// A tutorial is played by a chain of four: the system starts the checker, which walks the groups; the group runner walks one
// group's steps; the step runner plays one step. Each reports back through its observable.

/// The entry point that the title, the home screen and the battle call.
class ITutorialSystem {
 public:
  virtual ~ITutorialSystem() = default;
  /// Once for each installation, marks as done the additional tutorials that a veteran has no need of.
  virtual void CheckTutorialFlags() = 0;
  /// Starts the first-run tutorial unless it is finished. True when it is running now.
  virtual bool TryStartTutorial() = 0;
  /// Acts once in a run of the app.
  virtual void StartAdditionalTutorial() = 0;
  [[nodiscard]] virtual bool IsSummaryTutorialFinish() const = 0;
  [[nodiscard]] virtual bool IsRunningTutorial() const = 0;
  [[nodiscard]] virtual bool IsRunningAdditionalTutorial() const = 0;
  /// A guided battle has been lost. Its lesson was made for a battle that goes on to its win: a step of it would wait over the
  /// defeat with the input held, and neither a fresh start of the battle nor the way home could be taken. The run is dropped
  /// where it stands, as on a return to the title, and begins again from what the server has recorded once the player is back
  /// in Home.
  virtual void LeaveLostBattle() = 0;
};

/// Walks the first-run tutorial group by group.
class ITutorialChecker {
 public:
  virtual ~ITutorialChecker() = default;
  /// With `isTransitionScene`, the first group's start scene is loaded first unless it is the present one.
  virtual void StartTutorial(Model::TutorialProgress progress, bool isTransitionScene) = 0;
  /// Drops the run where it stands, and records nothing as done.
  virtual void Abandon() = 0;
  [[nodiscard]] virtual bool IsPlaying() const = 0;
};

/// Tells when the walk through the groups begins and ends.
class ITutorialCheckerObservable {
 public:
  virtual ~ITutorialCheckerObservable() = default;
  [[nodiscard]] virtual Stream<> OnStartTutorialCheck() const = 0;
  [[nodiscard]] virtual Stream<> OnEndTutorialCheck() const = 0;
  /// Comes in place of the end, when the run is dropped: on a return to the title, or a guided battle lost. Whatever the start
  /// took must be given back.
  [[nodiscard]] virtual Stream<> OnAbandonTutorialCheck() const = 0;
};

/// Walks one group step by step.
class ITutorialGroup {
 public:
  virtual ~ITutorialGroup() = default;
  /// With `isTransitionScene`, the group's start scene is loaded first unless it is the present one.
  virtual void StartTutorial(Model::TutorialGroupPtr group, bool isTransitionScene) = 0;
  virtual void Abandon() = 0;
  [[nodiscard]] virtual bool IsPlaying() const = 0;
  /// The group last started, ended or not; null before the first and once the run is abandoned.
  [[nodiscard]] virtual Model::TutorialGroupPtr CurrentGroup() const = 0;
};

/// Tells of each group, skipped ones included. The group is null when the runner was started without one.
class ITutorialGroupObservable {
 public:
  virtual ~ITutorialGroupObservable() = default;
  [[nodiscard]] virtual Stream<Model::TutorialGroupPtr> OnStart() const = 0;
  [[nodiscard]] virtual Stream<Model::TutorialGroupPtr> OnEnd() const = 0;
};

/// Plays one step.
class ITutorial {
 public:
  virtual ~ITutorial() = default;
  virtual void StartTutorial(Model::TutorialPtr step) = 0;
  /// Stops polling the step and takes its highlight away, without any event.
  virtual void Abandon() = 0;
  /// True from the step's start until its end begins.
  [[nodiscard]] virtual bool IsPlaying() const = 0;
  /// For diagnostics; "Unknown" when there is no step.
  [[nodiscard]] virtual std::string CurrentTutorialName() const = 0;
};

/// Tells of each step, in this order. A skipped step gives only `OnEnd`.
class ITutorialObservable {
 public:
  virtual ~ITutorialObservable() = default;
  [[nodiscard]] virtual Stream<Model::TutorialPtr> OnPreStart() const = 0;
  [[nodiscard]] virtual Stream<Model::TutorialPtr> OnStart() const = 0;
  [[nodiscard]] virtual Stream<Model::TutorialPtr> OnPreEnd() const = 0;
  [[nodiscard]] virtual Stream<Model::TutorialPtr> OnEnd() const = 0;
};

/// Highlights the object that a step points at, for the life of the step.
class ITutorialRenderable {
 public:
  virtual ~ITutorialRenderable() = default;
  virtual void Play(const Model::TutorialPtr& step) = 0;
  /// Takes away the highlight of a step that will never end.
  virtual void Stop() = 0;
};

/// Builds the groups of the first-run tutorial afresh, in their order.
class ITutorialGroupsCreator {
 public:
  virtual ~ITutorialGroupsCreator() = default;
  [[nodiscard]] virtual std::vector<Model::TutorialGroupPtr> Create() = 0;
};

/// Builds the groups that explain a feature when it unlocks.
class IAdditionalTutorialGroupsCreator {
 public:
  virtual ~IAdditionalTutorialGroupsCreator() = default;
  [[nodiscard]] virtual std::vector<Model::TutorialGroupPtr> Create() = 0;
};

/// Runs the additional groups side by side; the first whose screen is ready takes the display.
class IAdditionalTutorialGroup {
 public:
  virtual ~IAdditionalTutorialGroup() = default;
  virtual void StartTutorial(Model::TutorialGroupPtr group) = 0;
  [[nodiscard]] virtual bool IsRunningTutorial() const = 0;
};

/// Tells when an additional group's first step really starts, and when the group has ended or was passed over.
class IAdditionalTutorialGroupObservable {
 public:
  virtual ~IAdditionalTutorialGroupObservable() = default;
  [[nodiscard]] virtual Stream<Model::TutorialGroupPtr> OnStart() const = 0;
  [[nodiscard]] virtual Stream<Model::TutorialGroupPtr> OnEnd() const = 0;
};

/// Plays the steps of the additional groups, each waiting in its own routine. One group at a time holds the display: only its
/// steps and those of no group may start.
class IAdditionalTutorial {
 public:
  virtual ~IAdditionalTutorial() = default;
  virtual void StartTutorial(Model::TutorialPtr step, Model::TutorialGroupType groupType) = 0;
  /// Frees the display.
  virtual void CompleteTutorial() = 0;
  /// Some group holds the display.
  [[nodiscard]] virtual bool IsRunningTutorial() const = 0;
  /// Whether the group that the step was handed over with holds the display now.
  [[nodiscard]] virtual bool HoldsDisplay(const Model::TutorialPtr& step) const = 0;
};

/// Tells of each additional step, in this order. A skipped step gives only `OnEnd`.
class IAdditionalTutorialObservable {
 public:
  virtual ~IAdditionalTutorialObservable() = default;
  [[nodiscard]] virtual Stream<Model::TutorialPtr> OnPreStart() const = 0;
  [[nodiscard]] virtual Stream<Model::TutorialPtr> OnStart() const = 0;
  [[nodiscard]] virtual Stream<Model::TutorialPtr> OnPreEnd() const = 0;
  [[nodiscard]] virtual Stream<Model::TutorialPtr> OnEnd() const = 0;
};

/// Switches between free input and input to the highlighted object only.
class ITutorialInputEnableManager {
 public:
  virtual ~ITutorialInputEnableManager() = default;
  virtual void EnableInput(bool isEnabled) = 0;
  [[nodiscard]] virtual bool IsInputEnabled() const = 0;
};

using IPictureTutorialRenderable = App::Modal::IRenderable<Model::PictureTutorialParameters>;

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
