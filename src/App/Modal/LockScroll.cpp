/*
 * Collects one kind of scroll view below the modal, puts them back at their start on each update
 * while it opens, and once more when it has opened.
 */
#include "App/Modal/LockScroll.h"

#include "App/Modal/AbstractModal.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/RecyclingScrollView.h"

namespace Vorlan::App::Modal {

VORLAN_COMPONENT(LoopLockScroll);

void LockScroll::Start() {
  for (Engine::ScrollView* view : Object().GetComponentsInChildren<Engine::ScrollView>()) {
    const bool isLoopView = dynamic_cast<Engine::RecyclingScrollView*>(view) != nullptr;
    // Takes recycling views if `HoldsLoopViews` is true and the others if not, so no view is held
    // by both classes.
    if (isLoopView == HoldsLoopViews()) views_.emplace_back(view);
  }
  modal_ = &Object().Require<AbstractModal>();
  modal_->OnOpened().Subscribe(lifetime_, [this] {
    ScrollToStart();
    SetEnabled(false);
    DestroyComponent();
  });
}

void LockScroll::Update() {
  if (modal_ && modal_->IsDuringOpenAnimation()) ScrollToStart();
}

void LockScroll::ScrollToStart() {
  for (const auto& view : views_) {
    if (view) view->SetNormalizedPosition({0, 1});
  }
}

}  // namespace Vorlan::App::Modal
