#include "Presentation/Tutorial/Presenter/TutorialPresenter.h"

#include "App/TutorialSystem/Cutout.h"
#include "App/TutorialSystem/TutorialInputModule.h"
#include "App/TutorialSystem/TutorialSystem.h"
#include "Core/FrameLoop.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/ScrollView.h"

namespace Vorlan::Presentation::Tutorial::Presenter {
namespace {

using Domain::Tutorial::System::Model::TutorialPtr;
using Engine::Handle;
using Engine::SceneObject;

using App::TutorialSystem::FindShown;

}  // namespace

/// What one step has lifted. Putting it back happens once, on the step's close or, failing that, on its end.
struct TutorialPresenter::Highlight {
  explicit Highlight(App::TutorialSystem::ITutorialSystem& overlay) : overlay(overlay) {}

  App::TutorialSystem::ITutorialSystem& overlay;
  Handle<SceneObject> copy;
  Handle<App::TutorialSystem::ReplaceObject> swap;
  Handle<App::TutorialSystem::TutorialInputModuleIgnore> marker;
  Lifetime forwarding;
  Lifetime streams;
  bool isRestored = false;

  void Restore() {
    if (std::exchange(isRestored, true)) return;
    if (swap) swap->ReverseReplace();
    if (copy) copy->Destroy();
    overlay.Hide();
    forwarding.Clear();
    if (marker) marker->DestroyComponent();
    streams.Clear();
  }
};

void TutorialPresenter::Initialize() { canvas_.Initialize("Prefabs/App/TutorialCanvas/TutorialCanvas"); }

void TutorialPresenter::Play(const TutorialPtr& step) {
  if (!step) return Log::Error("Tutorial is null.");
  const auto objects = step->TutorialObjects();
  if (!objects) return;
  SceneObject* target = FindShown(stage_, objects->OriginalObjectName);
  if (!target) {
    Log::Error("Original object with name {} not found.", objects->OriginalObjectName);
    return Release(step);
  }

  auto highlight = std::make_shared<Highlight>(overlay_);
  if (current_) current_->Restore();
  current_ = highlight;
  step->OnShowBg().Subscribe(highlight->streams, [this] { overlay_.Show(); });
  step->OnHideBg().Subscribe(highlight->streams, [this] { overlay_.Hide(); });

  // A cell that its list shows only in part, such as a quest below the fourth at 16:9, is scrolled whole into view first.
  if (auto* list = target->GetComponentInParent<Engine::ScrollView>()) list->Reveal(*target);
  SceneObject* copy = overlay_.Open(target, FindShown(stage_, objects->OtherObjectName), objects->OtherObjectSize);
  if (copy) {
    auto& swap = copy->AddComponent<App::TutorialSystem::ReplaceObject>();
    swap.Replace(target, copy);
    highlight->copy = copy;
    highlight->swap = &swap;
  }

  // The tap first does what the control does anyway, and then closes the step.
  if (auto* button = target->GetComponentInChildren<Engine::Button>()) {
    button->OnClick().Subscribe(highlight->forwarding, [weak = std::weak_ptr(step)] {
      if (const auto live = weak.lock()) live->Close();
    });
    highlight->marker = &button->Object().AddComponent<App::TutorialSystem::TutorialInputModuleIgnore>();
  } else if (target->GetComponent<Engine::IPointerHandler>()) {
    // A control that takes its presses itself, such as an event trigger or a draggable icon, answers as it is.
    highlight->marker = &target->AddComponent<App::TutorialSystem::TutorialInputModuleIgnore>();
  }

  const auto restore = [weak = std::weak_ptr(highlight)] {
    if (const auto live = weak.lock()) live->Restore();
  };
  step->OnClose().Subscribe(highlight->streams, restore, restore);
}

void TutorialPresenter::Stop() {
  if (current_) std::exchange(current_, nullptr)->Restore();
  releases_.Clear();
}

void TutorialPresenter::Release(const TutorialPtr& step) {
  loop_.After().Subscribe(releases_, [this, weak = std::weak_ptr(step)] {
    input_.EnableInput(true);
    if (const auto live = weak.lock()) live->Close();
  });
}

}  // namespace Vorlan::Presentation::Tutorial::Presenter
