#include "ZqLibrary/SceneSystem/SceneSystem.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Core/Heap.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::ZqLibrary::SceneSystem {

using Engine::LoadMode;
using Engine::Stage;

Routine DefaultSceneManager::LoadSceneAsync(std::string sceneName) { return stage_.LoadAsync(std::move(sceneName)); }

Routine DefaultSceneManager::AddSceneAsync(std::string sceneName) {
  return stage_.LoadAsync(std::move(sceneName), LoadMode::Additive);
}

SceneSystem::SceneSystem(Stage& stage, ISceneManager* sceneManager)
    : stage_(stage), defaultManager_(stage), sceneManager_(sceneManager ? *sceneManager : defaultManager_) {
  stage_.Loop().OnUpdate().Subscribe(lifetime_, [this] {
    if (!isLoading_ && currentScene_) currentScene_->Update();
  });
}

void SceneSystem::LoadScene(SceneType type, std::any parameter) {
  IScene& scene = GetOrCreate(type);
  if (isLoading_) return Log::Error("scene transition error : {}", scene.GetSceneName());
  Start(lifetime_, Change(scene, std::move(parameter), false));
}

void SceneSystem::AddScene(SceneType type, std::any parameter) {
  IScene& scene = GetOrCreate(type);
  if (isLoading_) return Log::Error("scene additive error : {}", scene.GetSceneName());
  Start(lifetime_, Change(scene, std::move(parameter), true));
}

IScene& SceneSystem::GetOrCreate(SceneType type) {
  std::unique_ptr<IScene>& scene = cachedScenes_[type.id];
  if (!scene) scene = type.create(stage_);
  return *scene;
}

Routine SceneSystem::Change(IScene& scene, std::any parameter, bool isAdditive) {
  const auto began = std::chrono::steady_clock::now();
  const TransitionScene transition{currentScene_, &scene, isAdditive};
  IScene* const leaving = isAdditive ? nullptr : currentScene_;
  isLoading_ = true;
  if (leaving) Engine::Template::BeginChange();
  started_.OnNext(transition);
  if (leaving) co_await Attempt(MoveCurtain(&ISceneTransitionSystem::StartTransition));

  beforeLoad_.OnNext(transition);
  if (leaving) co_await Attempt(leaving->Terminate());
  // From here on what the new scene's frames draw and what its views ready is the new scene's: the change waits for the
  // pictures that those lack, and for nothing that is being made for anything else.
  Engine::PicturesAhead pictures(stage_);
  pictures.NoteFromNowOn();
  co_await Attempt(scene.BeforeLoadScene(std::move(parameter)));
  if (leaving) co_await AwaitPicturesMadeForIt();
  // What the SVG library made of the drawings of the scene that went, many times their size, would stay until the picture
  // workers rest, which on a busy machine they seldom do: beside all that the new scene makes as it loads, at its highest in
  // memory. The drawings that have made no pixels since the change began let it go behind the curtain, and its pages go back
  // before the new scene takes more; those that the new scene draws make it again from their text.
  if (leaving) {
    co_await Attempt(OnAWorker([began] {
      Engine::Sprite::LetDrawingsGo(began);
      Heap::GiveFreePagesBack();
    }));
  }

  midpoint_.OnNext(transition);
  const std::string name = scene.GetSceneName();
  const bool isLoaded = co_await Attempt(isAdditive ? AddAndMerge(name) : sceneManager_.LoadSceneAsync(name));
  if (isLoaded) co_await Attempt(scene.AfterLoadScene());
  // The pictures that the scene that went looked up by name would stay until idle, beside all that the new one makes: those
  // that the new one's next frame, under the curtain, does not draw go with it.
  if (leaving && isLoaded) {
    Engine::PicturesAhead::LetUndrawnGo(pictures.GetStage());
  }

  afterLoad_.OnNext(transition);
  if (leaving) {
    // What the scenes that went held is free by now, but in holes among what the new one has made, which would stay resident,
    // and with their templates, which no other scene may ask for. The curtain still hides the frames that letting them go
    // takes, the first of them those in which the new scene's pictures are made.
    std::vector<Routine> settling;
    settling.push_back(AwaitPictures(pictures.Lacked()));
    settling.push_back(Engine::Template::LetUnusedGoOverFrames(stage_.Loop(), ObjectsLetGoAFrame));
    co_await Attempt(WhenAll(std::move(settling)));
    co_await Attempt(OnAWorker(Heap::GiveFreePagesBack));
    co_await Attempt(MoveCurtain(&ISceneTransitionSystem::FinishTransition));
  } else {
    co_await AwaitPictures(pictures.Lacked());
  }

  if (isLoaded) currentScene_ = &scene;
  isLoading_ = false;
  completed_.OnNext(transition);
}

Routine SceneSystem::MoveCurtain(Routine (ISceneTransitionSystem::*move)()) {
  if (curtain_) {
    co_await (curtain_->*move)();
  } else {
    co_await Next(stage_.Loop().After());
  }
}

Routine SceneSystem::AwaitPictures(std::vector<std::weak_ptr<const Engine::Picture>>& lacked) {
  // Without a window nothing is drawn, and nothing is made aside.
  if (!Engine::PicturesAhead::HasWindow(stage_)) co_return;
  const double until = stage_.Loop().UnscaledTime() + MostPictureWait;
  // The window draws the scene first, under the curtain or the loading screen, which begins the pictures that it lacks.
  co_await Next(stage_.Loop().After());
  co_await Engine::AwaitPictures(stage_, lacked, until - stage_.Loop().UnscaledTime());
}

Routine SceneSystem::AwaitPicturesMadeForIt() {
  const double until = stage_.Loop().UnscaledTime() + MostPictureWait;
  while (Engine::PicturesAhead::IsMakingForLater(stage_) && stage_.Loop().UnscaledTime() < until)
    co_await Next(stage_.Loop().After());
}

Routine SceneSystem::OnAWorker(std::function<void()> job) {
  // Letting memory go takes tens of milliseconds on a loaded machine. This thread meanwhile waits for the heap's lock only for
  // what its own cache of small blocks cannot serve.
  bool isDone = false;
  Lifetime working;
  stage_.Loop().RunInBackground(working, std::move(job), [&isDone] { isDone = true; });
  while (!isDone) co_await Next(stage_.Loop().After());
}

Routine SceneSystem::AddAndMerge(std::string sceneName) {
  co_await sceneManager_.AddSceneAsync(sceneName);
  if (Engine::Scene* added = stage_.FindScene(sceneName)) stage_.Merge(stage_.ActiveScene(), *added);
}

}  // namespace Vorlan::ZqLibrary::SceneSystem
