#include "App/TutorialSystem/TutorialInputModule.h"

#include <algorithm>

#include "App/Modal/AbstractModal.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::App::TutorialSystem {

VORLAN_COMPONENT(TutorialInputModule);
VORLAN_COMPONENT(TutorialInputModuleIgnore);
VORLAN_COMPONENT(TutorialInputModuleOverlay);

void TutorialInputModule::SetIsSimulation(bool blocks) {
  if (blocks && !isSimulation_) {
    openBefore_.clear();
    const auto& stage = GetStage();
    for (auto* modal : stage.FindComponents<Modal::AbstractModal>()) openBefore_.emplace_back(&modal->Object());
    for (auto* panel : stage.FindComponents<TutorialInputModuleOverlay>()) openBefore_.emplace_back(&panel->Object());
    pressedThePlayers_ = false;
  }
  if (!blocks) openBefore_.clear();
  isSimulation_ = blocks;
}

namespace {

template <class T>
T* Enclosing(const Engine::SceneObject& object) {
  for (const Engine::SceneObject* above = &object; above; above = above->Parent()) {
    if (auto* found = above->GetComponent<T>()) return found;
  }
  return nullptr;
}

/// Modals of one layer lie on one panel, the later over the earlier; a higher layer lies over a lower one.
bool IsOver(const Modal::AbstractModal& modal, const Modal::AbstractModal& under) {
  if (modal.Layer() != under.Layer()) return modal.Layer() > under.Layer();
  return modal.Object().Parent() != under.Object().Parent() || modal.Object().SiblingIndex() > under.Object().SiblingIndex();
}

}  // namespace

bool TutorialInputModule::IsProcessableObject(const Engine::SceneObject* object) const {
  if (!isSimulation_ || !object || object->GetComponent<TutorialInputModuleIgnore>()) return true;
  for (const Engine::SceneObject* above = object; above; above = above->Parent()) {
    if (std::ranges::any_of(openBefore_, [above](const auto& open) { return open.Get() == above; })) return true;
  }
  // No lesson points into the player's panels, so a modal that opened while one of them still stands came from it, as a
  // skill's detail comes from a hero's. So did one that opened while a modal of theirs stands and their own tap was the last to
  // go through, as a quest's detail comes from the event calendar: the lesson's own opens from a tap on its marked target.
  return Enclosing<Modal::AbstractModal>(*object) && std::ranges::any_of(openBefore_, [this](const auto& open) {
           if (!open || !open->ActiveInHierarchy()) return false;
           return open->template GetComponent<TutorialInputModuleOverlay>() ||
                  (pressedThePlayers_ && open->template GetComponent<Modal::AbstractModal>());
         });
}

bool IsClearOfThePlayersOverlays(const Engine::SceneObject& object) {
  // One in no scene has nothing over it.
  const Engine::Stage* const shown = object.GetStage();
  if (!shown) return true;
  const Engine::Stage& stage = *shown;
  const auto* module = stage.FindComponent<TutorialInputModule>();
  const auto isThePlayers = [module](const Engine::SceneObject& over) { return !module || module->IsProcessableObject(&over); };
  const auto* host = Enclosing<Modal::AbstractModal>(object);
  for (const auto* modal : stage.FindComponents<Modal::AbstractModal>()) {
    if (modal->IsDuringCloseAnimation() || object.IsWithin(modal->Object())) continue;
    if (host && !IsOver(*modal, *host)) continue;
    if (isThePlayers(modal->Object())) return false;
  }
  if (host) return true;
  return std::ranges::none_of(stage.FindComponents<TutorialInputModuleOverlay>(), [&](const TutorialInputModuleOverlay* panel) {
    return !object.IsWithin(panel->Object()) && isThePlayers(panel->Object());
  });
}

void TutorialInputModule::OnEnable() {
  GetStage().Events().AddFilter(WhileActive(), [this](Engine::SceneObject& object) {
    const bool accepts = IsProcessableObject(&object);
    if (isSimulation_ && accepts) pressedThePlayers_ = !object.GetComponent<TutorialInputModuleIgnore>();
    return accepts;
  });
}

}  // namespace Vorlan::App::TutorialSystem
