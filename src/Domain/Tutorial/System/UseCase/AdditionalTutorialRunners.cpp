#include "Domain/Tutorial/System/UseCase/AdditionalTutorialRunners.h"

#include <algorithm>

namespace Vorlan::Domain::Tutorial::System::UseCase {

using Model::TutorialGroupPtr;
using Model::TutorialGroupType;
using Model::TutorialPtr;

void AdditionalTutorial::StartTutorial(TutorialPtr step, TutorialGroupType groupType) {
  if (step->ShouldSkip()) return end_.OnNext(step);

  handedOver_.emplace_back(step.get(), groupType);
  preStart_.OnNext(step);
  Start(routines_, Play(std::move(step), groupType));
}

bool AdditionalTutorial::HoldsDisplay(const TutorialPtr& step) const {
  const auto found = std::ranges::find(handedOver_, step.get(), [](const auto& entry) { return entry.first; });
  return found != handedOver_.end() && owner_ != TutorialGroupType::None && owner_ == found->second;
}

Routine AdditionalTutorial::Play(TutorialPtr step, TutorialGroupType groupType) {
  // Another group's screen is not this step's business: its tests stand still, latches and timers included. Nor is a screen
  // whose player has a request out: its answer may open a menu or a modal over the step, which would then wait, with the input
  // held, for what is no longer on show.
  while (!MayStart(groupType) || IsAnswerAwaited() || !step->IsStartOK()) co_await NextFrame();
  flags_.SetRunningAdditionalTutorial(true);
  step->Start();
  highlight_.Play(step);
  owner_ = groupType;
  start_.OnNext(step);

  do {
    co_await NextFrame();
    step->Update();
  } while (!step->IsEnded());

  flags_.SetRunningAdditionalTutorial(false);
  preEnd_.OnNext(step);
  step->End();
  std::erase_if(handedOver_, [&step](const auto& entry) { return entry.first == step.get(); });
  end_.OnNext(step);
}

void AdditionalTutorial::Dispose() {
  routines_.End();
  for (auto* subject : {&preStart_, &start_, &preEnd_, &end_}) subject->OnCompleted();
}

AdditionalTutorialGroup::AdditionalTutorialGroup(IAdditionalTutorial& steps, const IAdditionalTutorialObservable& stepEvents)
    : steps_(steps) {
  stepEvents.OnStart().Subscribe(lifetime_, [this](const TutorialPtr& step) { OnStepStarted(step); });
  stepEvents.OnEnd().Subscribe(lifetime_, [this](const TutorialPtr& step) { OnStepEnded(step); });
}

void AdditionalTutorialGroup::StartTutorial(TutorialGroupPtr group) {
  if (!group || group->ShouldSkip() || group->IsEnded()) return Finish(group);

  TutorialPtr step = group->CurrentTutorial();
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
  const TutorialGroupPtr group = found->group;
  group->Next(step);
  if (group->IsEnded()) {
    Finish(group);
    steps_.CompleteTutorial();
  } else {
    steps_.StartTutorial(group->CurrentTutorial(), group->TutorialGroupType());
  }
}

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
