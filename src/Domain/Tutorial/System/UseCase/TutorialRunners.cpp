/*
 * Calls go down from checker to group runner to step runner, and progress comes back up through
 * the end events. Each end handler moves its model on with `Next`, then starts the next item or
 * tells of its own end. Abandoning clears the current progress, group and step without an end
 * event.
 */
#include "Domain/Tutorial/System/UseCase/TutorialRunners.h"

#include "Engine/Scene/Component.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {

using Model::TutorialGroupPtr;
using Model::TutorialPtr;

// `MayPoll` is asked first, so a step's own start condition is not evaluated while its group may
// not poll.
Routine StepLife::Play(TutorialPtr step, Model::TutorialGroupType groupType) {
  while (!MayPoll(groupType) || !step->IsStartOK()) co_await Next(loop_.After());
  Starting(step);
  step->Start();
  highlight_.Play(step);
  start_.OnNext(step);
  Started(step, groupType);

  // The wait comes before the first update, so a step whose end already holds still lasts until
  // the next frame.
  do {
    co_await Next(loop_.After());
    step->Update();
  } while (!step->IsEnded());

  Ending(step);
  preEnd_.OnNext(step);
  PreEnded(step);
  step->End();
  end_.OnNext(step);
}

void StepLife::CompleteEvents() {
  for (auto* subject : {&preStart_, &start_, &preEnd_, &end_}) subject->OnCompleted();
}

void Tutorial::StartTutorial(TutorialPtr step) {
  current_ = step;
  // A skipped step's end event may start the next step inside this call, which then replaces
  // `current_`, so nothing may follow it here.
  if (step->ShouldSkip()) return end_.OnNext(step);

  playing_.Clear();
  isStarted_ = false;
  Log::Info("SetUp {}", CurrentTutorialName());
  // Told before the routine starts, so listeners have reacted before the start is first polled.
  preStart_.OnNext(step);
  Start(playing_, Play(std::move(step), Model::TutorialGroupType::None));
}

void Tutorial::Started(const TutorialPtr&, Model::TutorialGroupType) {
  isStarted_ = true;
  Log::Info("Start {}", CurrentTutorialName());
}

void Tutorial::PreEnded(const TutorialPtr&) {
  isStarted_ = false;
  Log::Info("Finish {}", CurrentTutorialName());
}

void Tutorial::Abandon() {
  playing_.Clear();
  current_.reset();
  // Only a started step that has not begun to end has its highlight stopped here.
  if (std::exchange(isStarted_, false)) highlight_.Stop();
}

std::string Tutorial::CurrentTutorialName() const {
  const Model::AbstractTutorial* step = current_.get();
  return step ? Engine::ShortTypeName(typeid(*step)) : "Unknown";
}

void Tutorial::Dispose() {
  playing_.End();
  CompleteEvents();
}

TutorialGroup::TutorialGroup(ITutorial& steps, const ITutorialObservable& stepEvents, App::SceneManager::ISceneSystem& scenes)
    : steps_(steps), scenes_(scenes) {
  stepEvents.OnEnd().Subscribe(lifetime_, [this](const TutorialPtr& step) { OnStepEnded(step); });
}

void TutorialGroup::StartTutorial(TutorialGroupPtr group, bool isTransitionScene) {
  start_.OnNext(group);
  current_ = group;
  // A null, skipped or already ended group still gives both events, which lets the checker move
  // on.
  if (!group || group->ShouldSkip() || group->IsEnded()) return Finish();

  if (isTransitionScene && scenes_.SceneName() != EnumName(group->StartScene())) scenes_.LoadScene(group->StartScene());
  steps_.StartTutorial(group->CurrentTutorial());
}

void TutorialGroup::Abandon() {
  current_.reset();
  steps_.Abandon();
}

void TutorialGroup::OnStepEnded(const TutorialPtr& step) {
  if (!current_) return;
  current_->Next(step);
  current_->IsEnded() ? Finish() : steps_.StartTutorial(current_->CurrentTutorial());
}

void TutorialGroup::Finish() {
  if (current_) current_->End();
  end_.OnNext(current_);
}

TutorialChecker::TutorialChecker(ITutorialGroup& groups, const ITutorialGroupObservable& groupEvents) : groups_(groups) {
  groupEvents.OnEnd().Subscribe(lifetime_, [this](const TutorialGroupPtr& group) { OnGroupEnded(group); });
}

void TutorialChecker::StartTutorial(Model::TutorialProgress progress, bool isTransitionScene) {
  // Must be stored before the groups start, since `OnGroupEnded` can run inside that call and
  // ignores events without a progress.
  progress_ = std::move(progress);
  groups_.StartTutorial(progress_->CurrentTutorialGroup(), isTransitionScene);
  (progress_->IsEnded() ? end_ : start_).OnNext();
}

void TutorialChecker::Abandon() {
  progress_.reset();
  groups_.Abandon();
  abandon_.OnNext();
}

void TutorialChecker::OnGroupEnded(const TutorialGroupPtr& group) {
  if (!progress_) return;
  progress_->Next(group);
  // Later groups never load their start scene.
  progress_->IsEnded() ? end_.OnNext() : groups_.StartTutorial(progress_->CurrentTutorialGroup(), false);
}

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
