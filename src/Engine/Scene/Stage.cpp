/*
 * Drives the life of scenes and components from four events of the frame loop. A scheduled
 * component waits in one list for its `Start` and in another for its updates, and both lists hold
 * handles, so an entry whose component has been destroyed is skipped. Destruction has two steps:
 * hooks run first, then an unloaded scene's holder waits in `graveyard_` until the frame ends. The
 * first entry of `scenes_` is the persistent scene, and loading, unloading and look-up count on
 * that place.
 */
#include "Engine/Scene/Stage.h"

#include <algorithm>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/Template/Template.h"

namespace Vorlan::Engine {

// The roots are children of a hidden holder. Its `scene_` marks it as such, which is why `Parent`
// answers null for a root.
Scene::Scene(std::string name, Stage& stage) : name_(std::move(name)), stage_(stage), holder_(SceneObject::CreateDormant({})) {
  holder_->scene_ = this;
}

Stage::Stage(FrameLoop& loop, EventSystem* events) : loop_(loop), events_(events) {
  CreateScene("Persistent");
  active_ = &CreateScene("Untitled");
  loop.OnFrameStart().Subscribe(lifetime_, [this] { RunStarts(); });
  loop.OnUpdate().Subscribe(lifetime_, [this] { RunHook(&Component::Update, &Component::wantsUpdate_); });
  loop.OnLateUpdate().Subscribe(lifetime_, [this] { RunHook(&Component::LateUpdate, &Component::wantsLateUpdate_); });
  loop.OnEndOfFrame().Subscribe(lifetime_, [this] { EndFrame(); });
}

EventSystem& Stage::Events() const {
  if (!events_) Fail("This stage was made without the pointer's events.");
  return *events_;
}

// Ending the lifetime first stops the loop's calls. Scenes then go from last to first, so the
// persistent one is destroyed after those that may use it.
Stage::~Stage() {
  lifetime_.End();
  for (std::size_t i = scenes_.size(); i-- > 0;) scenes_[i]->holder_->DestroyNow();
  scenes_.clear();
  graveyard_.clear();
}

Scene& Stage::Load(std::string_view name, LoadMode mode, const Prepare& prepare) {
  // Reading and copying come before any change to `scenes_`, so a failure here leaves the loaded
  // scenes untouched.
  const auto contents = Template::Load(fmt::format("Scenes/{}", name))->Root().Clone();
  Scene& scene = *scenes_.emplace_back(std::make_unique<Scene>(std::string(name), *this));
  if (mode == LoadMode::Single) {
    while (scenes_[1].get() != &scene) Unload(*scenes_[1]);
    active_ = &scene;
  }
  // `Unlink` changes the list of children, so the loop walks a copy. The holder is not active yet,
  // so the roots stay asleep until `RefreshActivity` below, after `prepare` has run.
  for (SceneObject* root : std::vector(contents->children_)) scene.Adopt(root->Unlink());
  if (prepare) Contain([&] { prepare(scene); });
  scene.holder_->RefreshActivity();
  sceneLoaded_.OnNext(&scene);
  return scene;
}

// Name and callback are taken by value because the routine resumes after the caller's arguments
// may be gone.
Routine Stage::LoadAsync(std::string name, LoadMode mode, Prepare prepare) {
  co_await Next(loop_.After());
  Load(name, mode, prepare);
}

Scene& Stage::CreateScene(std::string name) {
  Scene& scene = *scenes_.emplace_back(std::make_unique<Scene>(std::move(name), *this));
  scene.holder_->RefreshActivity();
  return scene;
}

void Stage::Unload(Scene& scene) {
  if (&scene == &PersistentScene()) Fail("The persistent scene cannot be unloaded.");
  scene.holder_->DestroyNow();
  // The holder outlives its scene in the graveyard, so its pointer to the scene must go. `scene`
  // itself dangles after the `erase_if` below.
  scene.holder_->scene_ = nullptr;
  graveyard_.push_back(std::move(scene.holder_));
  const bool wasActive = active_ == &scene;
  std::erase_if(scenes_, [&](const auto& loaded) { return loaded.get() == &scene; });
  if (wasActive) active_ = scenes_.back().get();
}

void Stage::UnloadAll() {
  while (scenes_.size() > 1) Unload(*scenes_.back());
  active_ = &CreateScene("Untitled");
}

void Stage::Clear() {
  UnloadAll();
  while (!PersistentScene().Roots().empty()) PersistentScene().Roots().back()->DestroyNow();
  while (!graveyard_.empty()) std::exchange(graveyard_, {});
}

void Stage::Merge(Scene& source, Scene& target) {
  if (&source == &target) return;
  while (!source.Roots().empty()) target.Adopt(source.Roots().front()->Unlink());
  // Handing over the active role before `Unload` matters: otherwise the last scene in the list
  // would get it instead of `target`.
  if (active_ == &source) active_ = &target;
  Unload(source);
}

Scene* Stage::FindScene(std::string_view name) const {
  const auto found = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& scene) { return scene->Name() == name; });
  return found == scenes_.end() ? nullptr : found->get();
}

SceneObject* Stage::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  for (const auto& scene : scenes_) {
    if (auto* found = scene->holder_->FindIf([&](SceneObject& object) { return object.PathEndsWith(path); })) return found;
  }
  return nullptr;
}

void Stage::Schedule(Component& component) {
  // A component scheduled twice before its start is listed twice here; `started_` keeps `Start` to
  // one call. `scheduled_` prevents doubles in `updating_`.
  if (!component.started_) unstarted_.emplace_back(component);
  if (!std::exchange(component.scheduled_, true)) updating_.emplace_back(component);
}

void Stage::RunStarts() {
  while (!unstarted_.empty()) {
    settle_.OnNext();
    // The list is swapped out because a `Start` may schedule more components, which the outer loop
    // takes as the next batch, after another layout pass.
    for (const Handle<Component>& component : std::exchange(unstarted_, {})) {
      if (component && component->running_ && !std::exchange(component->started_, true)) component->Call(&Component::Start);
    }
  }
}

// By index, because hooks schedule further components; those wait for their `Start`.
void Stage::RunHook(void (Component::*hook)(), bool Component::* wanted) {
  for (std::size_t i = 0; i < updating_.size(); ++i) {
    Component* component = updating_[i].Get();
    if (component && component->running_ && component->started_ && component->*wanted) component->Call(hook);
  }
}

void Stage::EndFrame() {
  // Doomed objects go before the layout's turn, so it arranges only what remains.
  DestroyDoomed();
  settle_.OnNext();
  std::erase_if(updating_, [](const Handle<Component>& component) {
    if (!component) return true;
    // Clearing the flag along with the entry lets `Schedule` add the component again later.
    component->scheduled_ = component->running_ && (component->wantsUpdate_ || component->wantsLateUpdate_);
    return !component->scheduled_;
  });
  // Destructors may destroy further objects.
  while (!graveyard_.empty()) std::exchange(graveyard_, {});
}

void Stage::DestroyDoomed() {
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // Hooks may doom more while these run, so each list is swapped out and the outer loop repeats
    // until both stay empty.
    for (const Handle<Component>& component : std::exchange(doomedComponents_, {})) {
      if (!component) continue;
      Component& doomed = *component;
      doomed.Retire();
      doomed.Object().MarkLayoutDirty();
      std::erase_if(doomed.Object().components_, [&](const auto& other) { return other.get() == &doomed; });
    }
    for (const Handle<SceneObject>& object : std::exchange(doomedObjects_, {})) {
      if (object) object->DestroyNow();
    }
  }
}

}  // namespace Vorlan::Engine
