/*
 * Runs the steps of several waiting groups and moves each group on through the step events. A
 * group hands its current step to the step runner, which plays it in a routine; the step's end
 * comes back as an event, and the group then hands over its next step or finishes. The owner, set
 * when a step starts, keeps the other groups from being polled until CompleteTutorial clears it.
 */
#include "Domain/Tutorial/System/UseCase/AdditionalTutorialRunners.h"

#include <algorithm>

namespace Vorlan::Domain::Tutorial::System::UseCase {

using Model::TutorialGroupPtr;
using Model::TutorialGroupType;
using Model::TutorialPtr;

void AdditionalTutorial::StartTutorial(TutorialPtr step, TutorialGroupType groupType) {
  // A skipped step is reported as ended at once, which lets its group move on without a routine.
  if (step->ShouldSkip()) return end_.OnNext(step);

  handedOver_.emplace_back(step.get(), groupType);
  preStart_.OnNext(step);
  Start(routines_, Play(std::move(step), groupType));
}

bool AdditionalTutorial::HoldsDisplay(const TutorialPtr& step) const {
  const auto found = std::ranges::find(handedOver_, step.get(), [](const auto& entry) { return entry.first; });
  return found != handedOver_.end() && owner_ != TutorialGroupType::None && owner_ == found->second;
}

bool AdditionalTutorial::MayPoll(TutorialGroupType groupType) const {
  // Requests matter only while the display is free; the owner's steps are polled regardless.
  if (owner_ == TutorialGroupType::None) return !server_.HasRequests();
  return owner_ == groupType;
}

void AdditionalTutorial::Starting(const TutorialPtr&) { flags_.SetRunningAdditionalTutorial(true); }

void AdditionalTutorial::Started(const TutorialPtr&, TutorialGroupType groupType) { owner_ = groupType; }

void AdditionalTutorial::Ending(const TutorialPtr&) { flags_.SetRunningAdditionalTutorial(false); }

// The owner stays as it is, so the group keeps the display between its steps.
void AdditionalTutorial::PreEnded(const TutorialPtr& step) {
  std::erase_if(handedOver_, [&step](const auto& entry) { return entry.first == step.get(); });
}

void AdditionalTutorial::Dispose() {
  routines_.End();
  CompleteEvents();
}

AdditionalTutorialGroup::AdditionalTutorialGroup(IAdditionalTutorial& steps, const IAdditionalTutorialObservable& stepEvents)
    : steps_(steps) {
  stepEvents.OnStart().Subscribe(lifetime_, [this](const TutorialPtr& step) { OnStepStarted(step); });
  stepEvents.OnEnd().Subscribe(lifetime_, [this](const TutorialPtr& step) { OnStepEnded(step); });
}

void AdditionalTutorialGroup::StartTutorial(TutorialGroupPtr group) {
  if (!group || group->ShouldSkip() || group->IsEnded()) return Finish(group);

  TutorialPtr step = group->CurrentTutorial();
  // Must come before the hand-over: a skipped step ends within that call, and OnStepEnded has to
  // find its group here.
  started_.push_back({group, step});
  steps_.StartTutorial(std::move(step), group->TutorialGroupType());
}

void AdditionalTutorialGroup::OnStepStarted(const TutorialPtr& step) {
  for (Started& entry : started_) {
    if (entry.awaitedStart == step) {
      entry.awaitedStart.reset();
      start_.OnNext(entry.group);
    }
  }
}

void AdditionalTutorialGroup::OnStepEnded(const TutorialPtr& step) {
  const auto found =
      std::ranges::find_if(started_, [&step](const Started& entry) { return entry.group->CurrentTutorial() == step; });
  if (found == started_.end()) return steps_.CompleteTutorial();

  // A group whose first step is passed over never tells of its start.
  if (found->awaitedStart == step) found->awaitedStart.reset();
  // A copy, since the events below may lead to another hand-over that grows the list and
  // invalidates the iterator.
  const TutorialGroupPtr group = found->group;
  group->Next(step);
  // With steps A and B, the end of A hands over B; the end of B finishes the group and only then
  // frees the display.
  if (group->IsEnded()) {
    Finish(group);
    steps_.CompleteTutorial();
  } else {
    steps_.StartTutorial(group->CurrentTutorial(), group->TutorialGroupType());
  }
}

// Listeners get null when a null group was handed over.
void AdditionalTutorialGroup::Finish(const TutorialGroupPtr& group) {
  if (group) group->End();
  end_.OnNext(group);
}

void AdditionalTutorialGroup::Dispose() {
  Subscriber::Dispose();
  start_.OnCompleted();
  end_.OnCompleted();
}

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
