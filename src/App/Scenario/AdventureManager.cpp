/*
 * Plays a queue of stories one after another, each in a scene loaded for it, and then loads the
 * scene that follows. `PlayQueue` starts each story through `LoadScenarioScene` and polls
 * `isPlaying_` until `ScenarioProcess` is over. `scene_` remembers the last story's scene, which
 * tells a newly loaded one from the old one and shows, once it is empty, that the scene went away
 * before its story ended.
 */
#include "App/Scenario/AdventureManager.h"

#include "App/Scenario/AbstractScenarioScene.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::App::Scenario {
namespace {

using Engine::Canvas;
using Engine::Stage;

/// Takes the pointer from the active scene's canvases beside the story's, until `blocked` ends.
void BlockInputBelow(const Stage& stage, const AbstractScenarioScene& story, Lifetime& blocked) {
  for (Engine::SceneObject* root : stage.ActiveScene().Roots()) {
    Canvas* canvas = root->GetComponent<Canvas>();
    // A canvas that takes no pointer already is passed over, so the end of `blocked` does not
    // switch it on.
    if (!canvas || !canvas->ReceivesPointer() || root == &story.Object()) continue;
    canvas->SetReceivesPointer(false);
    blocked.OnEnd(canvas->GetLifetime().Guard([canvas] { canvas->SetReceivesPointer(true); }));
  }
}

}  // namespace

void AdventureManager::PlayScenarios(Parameter parameter) {
  if (RefuseWhilePlaying()) return;
  Start(lifetime_, PlayQueue(std::move(parameter)), [] { Log::Info("The queue of scenarios is over."); });
}

void AdventureManager::LoadScenarioScene(std::string label, std::string summaryText, ScenarioPlayTiming timing) {
  if (RefuseWhilePlaying()) return;
  // Set before the routine starts, because `PlayQueue` tests it right after this call and would
  // otherwise go straight on to the next story.
  isPlaying_ = true;
  transition_.LoadScene(Const::ScenarioSceneName, {});
  Start(lifetime_, [=, this]() -> Routine {
    co_await Attempt(ScenarioProcess(label, summaryText, timing));
    isPlaying_ = false;
    Log::Info("The scenario {} is over.", label);
  });
}

bool AdventureManager::RefuseWhilePlaying() const {
  if (isPlaying_) Log::Error("すでにシナリオ再生中だよ");
  return isPlaying_;
}

Routine AdventureManager::PlayQueue(Parameter parameter) {
  co_await Next(stage_.Loop().After());
  // Taken before the first story, as `ScenarioProcess` stops the music.
  resumeBgm_ = sound_.GetPlayingBgmName();
  while (!parameter.ScenarioParameters.IsEmpty()) {
    ScenarioParameter scenario = parameter.ScenarioParameters.Dequeue();
    co_await WaitForTransition();
    LoadScenarioScene(std::move(scenario.ScenarioLabel), std::move(scenario.SummaryText), parameter.Timing);
    while (isPlaying_) co_await Next(stage_.Loop().After());
    // Leaves without `Terminate`: neither the next scene nor the old music may override what broke
    // into the story.
    if (wasInterrupted_) co_return;
  }
  co_await Terminate(std::move(parameter));
}

Routine AdventureManager::Terminate(Parameter parameter) {
  co_await WaitForTransition();
  transition_.LoadScene(parameter.NextScene, parameter.NextSceneParameter);
  co_await WaitForTransition();
  if (parameter.IsResumeBgm && !resumeBgm_.empty()) sound_.PlayBgm(std::exchange(resumeBgm_, {}));
  scene_ = {};
}

Routine AdventureManager::ScenarioProcess(std::string label, std::string summaryText, ScenarioPlayTiming timing) {
  wasInterrupted_ = false;
  AbstractScenarioScene* scene = co_await WaitForNewScene();
  if (!scene) Fail("There is no scene to play the scenario {} in.", label);
  scene_ = scene;

  // Ends with this routine, also when it fails midway, and gives the pointer back to the canvases.
  Lifetime blocked;
  BlockInputBelow(stage_, *scene, blocked);
  sound_.StopBgm();
  scene->SetVolumes(sound_);
  scene->Initialize(loading_, errorMessage_);
  scene->OnPrepare(summaryText, timing);
  co_await Run(*scene, std::move(label));
  co_await Next(stage_.Loop().After());
}

Task<AbstractScenarioScene*> AdventureManager::WaitForNewScene() {
  for (;;) {
    co_await Next(stage_.Loop().After());
    // Right after another story its scene can still be the one found, hence the comparison with
    // `scene_`. Looking before testing the transition also catches a scene that arrives just as
    // the load ends.
    auto* found = stage_.FindComponent<AbstractScenarioScene>();
    if (found && found != scene_.Get()) co_return found;
    if (!transition_.IsTransitioning()) co_return nullptr;
  }
}

Routine AdventureManager::Run(AbstractScenarioScene& scene, std::string label) {
  // The scene owns its process, so that the two end together.
  const Subscription process = scene.StartRoutine(scene.AdventureProcess(std::move(label)));
  while (process.IsActive()) co_await Next(stage_.Loop().After());
  // The process stops both when the story is over and when its scene is destroyed; only in the
  // second case is the handle empty.
  wasInterrupted_ = !scene_;
}

Routine AdventureManager::WaitForTransition() {
  while (transition_.IsTransitioning()) co_await Next(stage_.Loop().After());
}

}  // namespace Vorlan::App::Scenario
