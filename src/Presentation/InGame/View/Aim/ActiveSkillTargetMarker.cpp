/*
 * Keeps a set of marker objects in step with the targets of the selected hero's active skill.
 * Opening the unit menu stores the hero, shows the marks and subscribes to the skill's readiness
 * and to the battle clock; closing it undoes all of this. On each late tick the targets are
 * computed again and compared with the current marks, so that marks are removed, added and moved
 * rather than rebuilt. `Construct` must run before `Start`, which otherwise subscribes to nothing.
 */
#include "Presentation/InGame/View/Aim/ActiveSkillTargetMarker.h"

#include <algorithm>

#include "Core/Log.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/Skill/Model/SkillVocabulary.h"
#include "Engine/Graphics/Renderer.h"
#include "Presentation/InGame/View/AllyUnit/AllyUnitBase.h"
#include "Presentation/InGame/View/Enemy/EnemyUnitBase.h"
#include "Presentation/InGame/View/Enemy/Fort.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(ActiveSkillTargetMarker);

namespace {

// Units are compared by index and not by address, so a target matches its entry in a list or the
// unit behind a view even when the objects differ.
bool IsSameTarget(const Battle::ISkillEffectable& a, const Battle::ISkillEffectable& b) { return a.UnitIndex() == b.UnitIndex(); }

// Gives the list's own object for the target, or null when the list does not hold it.
template <class Unit>
const Battle::ISkillEffectable* FindIn(const ReactiveCollection<Unit*>& units, const Battle::ISkillEffectable& target) {
  for (Unit* unit : units.Items()) {
    if (IsSameTarget(*unit, target)) return unit;
  }
  return nullptr;
}

// `model` gets the unit from a view, because the view classes offer it under different names. The
// result is the view's scene object, or null.
template <class ViewType, class Model>
Engine::SceneObject* FindViewIn(const ReactiveCollection<ViewType*>& views, const Battle::ISkillEffectable& target, Model model) {
  for (ViewType* view : views.Items()) {
    if (IsSameTarget(model(*view), target)) return &view->Object();
  }
  return nullptr;
}

}  // namespace

// Only pointers are kept, so everything passed in must outlive this component. The targeting is
// created here because it needs the unit list and the random module.
void ActiveSkillTargetMarker::Construct(IUnitMenu& unitMenu, Battle::ISpawnedUnitList& spawnedUnitList,
                                        IAllySpawnedUnitViewList& allySpawnedUnitList,
                                        IEnemySpawnedUnitViewList& enemySpawnedUnitList, const Battle::IInGameTime& inGameTime,
                                        Battle::IRandomModule& random) {
  unitMenu_ = &unitMenu;
  spawnedUnitList_ = &spawnedUnitList;
  allySpawnedUnitList_ = &allySpawnedUnitList;
  enemySpawnedUnitList_ = &enemySpawnedUnitList;
  inGameTime_ = &inGameTime;
  activeSkillTargeting_.emplace(spawnedUnitList, random);
}

void ActiveSkillTargetMarker::Start() {
  if (!unitMenu_) return;
  unitMenu_->OnOpen().Subscribe(lifetime_, [this](Battle::IAllyUnit* ally) {
    // Set before the marks and subscriptions, whose handlers compare their own hero with it and do
    // nothing when it differs.
    currentSelectedUnit_ = ally;
    if (!ally) return;
    ShowMarkers(*ally);
    StartMarkerUpdate(*ally);
  });
  unitMenu_->OnClose().Subscribe(lifetime_, [this] {
    currentSelectedUnit_ = nullptr;
    HideTargetMarkers();
    HideOwnerMarker();
    // Ends the readiness and clock subscriptions, which would otherwise run on after the menu has
    // closed.
    markerUpdate_.Clear();
  });
}

// Each kind of mark is drawn at one size wherever it stands: a copy of each, switched off where the hero's would be, is drawn
// ahead and let go.
void ActiveSkillTargetMarker::Prefetch(Battle::IAllyUnit& ally) {
  if (ally.Disposed()) return;
  for (const Engine::TemplateList* marks : {&ownerMarkerTemplate_, &markerTemplate_}) {
    // A template that is not assigned has nothing to prepare, and indexing the empty list would be
    // invalid.
    if (marks->size() == 0) continue;
    Engine::SceneObject& mark = (*marks)[0]->Instantiate(Object());
    mark.SetActive(false);
    mark.SetPosition(ally.BodyArea().Center().ToVector3());
    // The copy is switched off, so the search has to include inactive objects to find its
    // renderers.
    for (Engine::Renderer* renderer : mark.GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include)) {
      renderer->Prefetch();
    }
    mark.Destroy();
  }
}

void ActiveSkillTargetMarker::OnDestroy() {
  markerUpdate_.Clear();
  HideTargetMarkers();
  HideOwnerMarker();
}

// For a skill with random targeting every candidate is returned and not one draw, so the marks
// show whom it might hit. Without a skill, or for a disposed hero, the result is empty.
Battle::SkillTargets ActiveSkillTargetMarker::GetTargets(const Battle::IAllyUnit& ally) const {
  const Battle::ActiveSkill* skill = ally.ActiveSkill();
  if (!skill || ally.Disposed()) return {};
  const auto actionType = ally.AttackStatus().AttackActionType();
  return Domain::Skill::Model::IsRandom(skill->TargetingType())
             ? activeSkillTargeting_->GetAllCandidateTargets(*skill, actionType, ally.UnitType())
             : activeSkillTargeting_->GetTargets(*skill, actionType, ally.UnitType());
}

// Starts from nothing: the old marks go first, so a skill that is not ready or a disposed hero
// leaves none behind.
void ActiveSkillTargetMarker::ShowMarkers(Battle::IAllyUnit& ally) {
  HideTargetMarkers();
  HideOwnerMarker();
  const Battle::ActiveSkill* skill = ally.ActiveSkill();
  if (!skill || !skill->Enabled().Value() || ally.Disposed()) return;
  if (ownerMarkerTemplate_.size() > 0) {
    ownerMarker_ = &CreateMarker(*ownerMarkerTemplate_[0], ally.BodyArea().Center().ToVector3());
  }
  for (Battle::ISkillEffectable* target : GetTargets(ally)) ShowTargetMarker(*target);
}

void ActiveSkillTargetMarker::ShowTargetMarker(Battle::ISkillEffectable& target) {
  if (markerTemplate_.size() == 0) {
    Log::Warning("{}: the marker template is not assigned.", Object().Name());
    return;
  }
  // The mark is stored with its target, so that later ticks can tell whose it is, move it or
  // remove it.
  activeMarkers_.push_back({&CreateMarker(*markerTemplate_[0], MarkerPosition(target)), &target});
}

Engine::SceneObject& ActiveSkillTargetMarker::CreateMarker(const Engine::Template& marker, Vector3 position) {
  Engine::SceneObject& object = marker.Instantiate(Object());
  // Switched on explicitly, so the mark shows even if its template was saved inactive.
  object.SetActive(true);
  object.SetPosition(position);
  return object;
}

// Looks for the unit among the spawned allies, then enemies, then forts, and places the mark above
// the middle of its body. A centre of (3, 2) gives (3, 3, 0) with the offset of 1.
Vector3 ActiveSkillTargetMarker::MarkerPosition(const Battle::ISkillEffectable& target) const {
  const Battle::ISkillEffectable* unit = FindIn(spawnedUnitList_->GetAllyList(), target);
  if (!unit) unit = FindIn(spawnedUnitList_->GetEnemyList(), target);
  if (!unit) unit = FindIn(spawnedUnitList_->GetFortList(), target);
  if (unit) {
    const auto centre = unit->BodyArea().Center();
    return {centre.X(), centre.Y() + PositionOffset, ZPosition};
  }
  // When no unit list holds the target, its view is tried in the same order. The view's position
  // is used as it is, without the offset, and the origin is the last resort.
  Engine::SceneObject* view = FindViewIn(allySpawnedUnitList_->GetAllyList(), target,
                                         [](const AllyUnitBase& ally) -> const Battle::ISkillEffectable& { return ally.Unit(); });
  if (!view) {
    view = FindViewIn(enemySpawnedUnitList_->GetEnemyList(), target,
                      [](const EnemyUnitBase& enemy) -> const Battle::ISkillEffectable& { return enemy.Unit(); });
  }
  if (!view) {
    view = FindViewIn(enemySpawnedUnitList_->GetFortList(), target,
                      [](const Fort& fort) -> const Battle::ISkillEffectable& { return fort.Model(); });
  }
  return view ? view->Position() : Vector3{};
}

void ActiveSkillTargetMarker::StartMarkerUpdate(Battle::IAllyUnit& ally) {
  // Drops the subscriptions for the previous hero, so that opening another menu does not leave two
  // sets running.
  markerUpdate_.Clear();
  Battle::ActiveSkill* skill = ally.ActiveSkill();
  if (!skill) return;
  // Readiness can change while the menu stays open, so the marks are built or removed on each
  // change.
  skill->Enabled().Subscribe(markerUpdate_, [this, &ally](bool enabled) {
    if (currentSelectedUnit_ != &ally) return;
    if (enabled) {
      ShowMarkers(ally);
    } else {
      HideTargetMarkers();
      HideOwnerMarker();
    }
  });
  // Runs on the late update of the battle clock and does nothing while the skill is not ready.
  inGameTime_->OnLateUpdate().Subscribe(markerUpdate_, [this, &ally, skill] {
    if (currentSelectedUnit_ == &ally && skill->Enabled().Value()) UpdateMarkers(ally);
  });
}

// Works in three steps: remove marks whose target is no longer reached, add marks for new targets,
// then move all that remain. With marks on A and B and targets B and C, A's mark is destroyed, B's
// is kept and C gets a new one.
void ActiveSkillTargetMarker::UpdateMarkers(Battle::IAllyUnit& ally) {
  const Battle::SkillTargets targets = GetTargets(ally);
  const auto isTarget = [&targets](const Battle::ISkillEffectable* unit) {
    return unit && std::ranges::any_of(targets, [unit](const auto* target) { return IsSameTarget(*target, *unit); });
  };
  std::erase_if(activeMarkers_, [&isTarget](const MarkerInfo& marker) {
    if (isTarget(marker.Target)) return false;
    // The handle gives null when the object is already gone; the entry is erased either way.
    if (Engine::SceneObject* object = marker.MarkerObject.Get()) object->Destroy();
    return true;
  });
  for (Battle::ISkillEffectable* target : targets) {
    // Looks at the marks as they are now, including those added earlier in this loop, so a target
    // listed twice gets no second mark here.
    const bool isMarked = std::ranges::any_of(
        activeMarkers_, [target](const MarkerInfo& marker) { return marker.Target && IsSameTarget(*marker.Target, *target); });
    if (!isMarked) ShowTargetMarker(*target);
  }
  for (const MarkerInfo& marker : activeMarkers_) {
    if (Engine::SceneObject* object = marker.MarkerObject.Get(); object && marker.Target) {
      object->SetPosition(MarkerPosition(*marker.Target));
    }
  }
  // The hero's own mark does not depend on the targets, so it is only moved.
  if (Engine::SceneObject* owner = ownerMarker_.Get()) owner->SetPosition(ally.BodyArea().Center().ToVector3());
}

void ActiveSkillTargetMarker::HideTargetMarkers() {
  for (const MarkerInfo& marker : activeMarkers_) {
    if (Engine::SceneObject* object = marker.MarkerObject.Get()) object->Destroy();
  }
  activeMarkers_.clear();
}

void ActiveSkillTargetMarker::HideOwnerMarker() {
  if (Engine::SceneObject* owner = ownerMarker_.Get()) owner->Destroy();
  // Resetting the handle makes a second call do nothing.
  ownerMarker_ = nullptr;
}

}  // namespace Vorlan::Presentation::InGame::View
