/*
 * Carries a hero from its deck icon to a point of the field. The manager turns a drag on an icon
 * into a draggable copy, passes the pointer's moves to it and ends the drag on release, pause or
 * the battle's end. The copy gathers the points that its trigger touches, shows itself on the
 * nearest and, when let go, reports that point back to the manager, which announces the placement
 * and destroys the copy. Pressing an icon already readies the range circle, before any drag
 * starts.
 */
#include "Presentation/InGame/View/Deck/AllyDragManager.h"

#include <algorithm>

#include "Core/Log.h"
#include "Domain/InGame/Model/Value/Pixel.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"
#include "Presentation/InGame/Service/InGameLayer.h"
#include "Presentation/InGame/View/AllyUnit/AllyUnitBase.h"
#include "Presentation/InGame/View/Map/AllyPosition.h"
#include "Presentation/InGame/View/UnitGauges.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(AllyDraggableUnit);
VORLAN_COMPONENT(AllyDragManager);

void AllyDraggableUnit::Awake() {
  trigger_->OnTriggerEnter().Subscribe(lifetime_, [this](Engine::Collider* other) { OnEnter(*other); });
  trigger_->OnTriggerExit().Subscribe(lifetime_, [this](Engine::Collider* other) { OnExit(*other); });
  attackRange_->Hide();
}

void AllyDraggableUnit::SetUnitData(const Battle::IDeckUnit& unitData, Service::IUnitResourceLoader& resourceLoader) {
  // Set at once, while the figure arrives through the loading routine: until then points can
  // already be gathered, and skeletonAnimation_ is still null.
  deckUnit_ = &unitData;
  const auto show = [this](const std::shared_ptr<const Engine::Template>& source) {
    // A plain copy, which no container injects: the figure stands and shows no model of a hero.
    Engine::SceneObject& copy = source->Instantiate(*view_);
    copy.SetLocalPosition({});
    copy.SetActive(true);
    if ((skeletonAnimation_ = copy.GetComponentInChildren<Presenter::IUnitIdleAnimation>())) skeletonAnimation_->Idle(false);
    // Bound to no hero, the gauges would ride along as empty frames.
    if (auto* gauges = copy.GetComponentInChildren<UnitGauges>()) gauges->Object().SetActive(false);
    if (auto* allyView = copy.GetComponentInChildren<AllyUnitBase>())
      allyView->SetUnitOrderInLayer(Service::InGameLayer::DraggableUnit);
    std::string name = copy.Name();
    // The 7 is the length of "(Clone)": "Hero(Clone)" becomes "Hero_Draggable", and a name without
    // it stays as it is.
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.replace(clone, 7, "_Draggable");
    copy.SetName(name);
  };
  StartRoutine(resourceLoader.LoadUnitPrefabAsync(unitData.UnitType(), unitData.ResourceId(), show));
}

void AllyDraggableUnit::OnDrag(const Engine::PointerEvent& event) {
  Object().SetPosition(Vector3::From(Engine::Camera::MainScreenToWorld(event.position), -0.1F));
}

// With a target the object is not destroyed here: the manager does so in its handler of
// onPlaceToPosition_, once it has passed the placement on.
void AllyDraggableUnit::OnEndDrag() {
  onEndedDrag_.OnNext(deckUnit_);
  attackRange_->Hide();
  if (const AllyPositionBase* target = TargetPosition()) {
    onPlaceToPosition_.OnNext(target);
  } else {
    Object().Destroy();
  }
}

void AllyDraggableUnit::OnCancelDrag() {
  onEndedDrag_.OnNext(deckUnit_);
  attackRange_->Hide();
  Object().Destroy();
}

// Null when no point is in range. Measures from the object, which follows the finger, and not from
// view_, which LateUpdate moves onto the target: measured from there, the target would hold on to
// the figure. For points that came in at distances 0.8, 0.5 and 0.5, the second wins.
const AllyPositionBase* AllyDraggableUnit::TargetPosition() const {
  const AllyPositionBase* nearest = nullptr;
  float nearestDistance = 0;
  const Vector3 at = Object().Position();
  for (const AllyPositionBase* point : inRangePositions_) {
    const float distance = (point->View().Position() - at).Magnitude();
    // The first to come in wins a tie.
    if (!nearest || distance < nearestDistance) {
      nearest = point;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void AllyDraggableUnit::OnEnter(const Engine::Collider& other) {
  // Asked before the new point joins the list; afterwards a first point would already be the
  // target, and the figure would not turn to its side.
  const AllyPositionBase* before = TargetPosition();
  const auto* point = other.Object().GetComponentInParent<AllyPositionBase>();
  // Points that cannot take this kind of attack never enter the list, so TargetPosition need not
  // check them again.
  if (!point || !deckUnit_ || !point->IsPlaceable(deckUnit_->AttackActionType())) return;
  inRangePositions_.push_back(point);
  if (point != before && skeletonAnimation_) skeletonAnimation_->Idle(point->IsFaceToRight());
}

void AllyDraggableUnit::OnExit(const Engine::Collider& other) {
  const auto* point = other.Object().GetComponentInParent<AllyPositionBase>();
  // Removes a single entry, as each entry into the trigger adds one: a point touched through two
  // colliders stays in range until both have left.
  if (const auto found = std::ranges::find(inRangePositions_, point); point && found != inRangePositions_.end()) {
    inRangePositions_.erase(found);
  }
}

// Runs each frame after the moves of the drag, so the figure jumps onto the target while the
// object itself stays under the finger; with no target the figure returns to it.
void AllyDraggableUnit::LateUpdate() {
  if (const AllyPositionBase* target = TargetPosition()) {
    const Vector3 on = target->View().Position();
    view_->SetPosition({on.x, on.y, -0.1F});
  } else {
    view_->SetLocalPosition({});
  }
  if (!deckUnit_) return;
  const Vector3 at = view_->Position();
  // The circle lies 0.1 behind the figure in depth: a figure set on a point at -0.1 has its range
  // at 0.
  attackRange_->Show({at.x, at.y, at.z + 0.1F}, RangeDiameter(*deckUnit_));
}

void AllyDraggableUnit::PrefetchRange(const Battle::IDeckUnit& unit, Vector3 position, const Engine::Stage& stage) {
  // The same offset as in LateUpdate, so that the circle is readied where the drag will draw it.
  const Vector3 at{position.x, position.y, position.z + 0.1F};
  // A smaller circle first, of half the pixels, made in half the time: it stands in for the drag's first frame should a quick
  // flick start the drag before the circle itself is made.
  attackRange_->Prefetch(at, RangeDiameter(unit) * StandInShare, &stage);
  attackRange_->Prefetch(at, RangeDiameter(unit), &stage);
}

float AllyDraggableUnit::RangeDiameter(const Battle::IDeckUnit& unit) {
  // AttackRange is a radius in pixels; it is converted to world units and doubled, as the circle
  // is drawn by its diameter.
  return 2 * Battle::Pixel(static_cast<float>(unit.Status().AttackRange)).UnitNum();
}

void AllyDragManager::Construct(const Service::InGameObjectTemplateInstantiater& templateInstantiater,
                                const Presenter::IInGameInputManager& inputManager,
                                const Domain::InGame::UseCase::IInGameStatusController& statusController,
                                Battle::IAllyDrag& allyDrag, Presenter::ICameraView& cameraView,
                                Service::IUnitResourceLoader& resourceLoader, const IDeckView& deck) {
  templateInstantiater_ = &templateInstantiater;
  allyDrag_ = &allyDrag;
  cameraView_ = &cameraView;
  resourceLoader_ = &resourceLoader;
  deck_ = &deck;
  inputManager.OnDragAsObservable().Subscribe(lifetime_, [this](const Engine::PointerEvent& event) {
    if (AllyDraggableUnit* unit = draggingUnit_.Get()) unit->OnDrag(event);
  });
  // One lift of the finger may be reported here and as a pointer up below; the check of IsDragging
  // lets only the first of them end the drag.
  inputManager.OnEndDragAsObservable().Subscribe(lifetime_, [this](const Engine::PointerEvent&) {
    if (IsDragging()) EndDrag(false);
  });
  // A finger lifted before it has moved far enough for the field to call it a drag still lets the hero go.
  inputManager.OnPointerUpAsObservable().Subscribe(lifetime_, [this](const Engine::PointerEvent&) {
    if (IsDragging()) EndDrag(false);
  });
  // Pausing or ending the battle cancels: the copy goes without placing a hero, even over a valid
  // point.
  statusController.Mode().Subscribe(lifetime_, [this](Battle::InGameMode mode) {
    if (IsDragging() && (mode == Battle::InGameMode::Pause || mode == Battle::InGameMode::End)) EndDrag(true);
  });
}

// The icons are made as the deck is injected, which may come after this.
void AllyDragManager::Start() {
  if (!deck_) return;
  for (const DraggableAllyIcon* icon : deck_->DeckUnits()) {
    icon->OnDragStart().Subscribe(lifetime_, [this, icon] {
      // A drag under way blocks another icon from starting one, and an icon without a deck unit
      // starts none.
      if (!IsDragging() && icon->DeckUnit()) StartDrag(*icon);
    });
    icon->OnPressToDrag().Subscribe(lifetime_, [this, icon] {
      if (!IsDragging() && icon->DeckUnit()) PrefetchRange(*icon->DeckUnit());
    });
  }
}

void AllyDragManager::StartDrag(const DraggableAllyIcon& icon) {
  const Battle::IDeckUnit& deckUnit = *icon.DeckUnit();
  const Vector2 pointer = Engine::Camera::MainScreenToWorld(GetStage().Events().GetInput().PointerPosition());
  Engine::SceneObject& object = templateInstantiater_->InstantiatePrefab(*draggablePrefab_, nullptr, Vector3::From(pointer));
  object.SetActive(true);
  object.SetLocalScale(1);
  auto* unit = object.GetComponent<AllyDraggableUnit>();
  if (!unit) {
    // Leaves before the drag, the camera or any listener has been told, so there is nothing to
    // undo.
    object.Destroy();
    return Log::Error("The draggable hero's template has no AllyDraggableUnit at its root.");
  }
  draggingUnit_ = unit;
  unit->OnPlaceToPosition().Subscribe(lifetime_, [this, unit](const AllyPositionBase* point) {
    // The placement is sent first, since it reads the deck unit from the copy that the next line
    // destroys.
    onPlaceToPosition_.OnNext({unit->DeckUnit(), point->GetModel()->Id()});
    unit->Object().Destroy();
  });
  unit->SetUnitData(deckUnit, *resourceLoader_);
  onDragStarted_.OnNext(&deckUnit);
  unit->OnBeginDrag();
  cameraView_->ChangePanAndZoomEnable(false);
  allyDrag_->StartDrag();
}

void AllyDragManager::PrefetchRange(const Battle::IDeckUnit& deckUnit) {
  // Made at the first press and reused for every later one, whichever hero is pressed; only the
  // range differs between them.
  if (!rehearsal_) {
    rehearsal_ = Engine::SceneObject::CreateDormant("DraggableAllyAhead");
    rehearsal_->SetActive(false);
    draggablePrefab_->Instantiate(*rehearsal_);
  }
  // The copy sits under a parent that is switched off, so the search has to include inactive
  // objects.
  auto* unit = rehearsal_->GetComponentInChildren<AllyDraggableUnit>(Engine::Inactive::Include);
  if (!unit) return;
  // Where the drag would start, under the finger.
  const Vector2 pointer = Engine::Camera::MainScreenToWorld(GetStage().Events().GetInput().PointerPosition());
  // Before what the battle still makes ahead, such as its cast early on: the drag may start in the next frame.
  // The copy is kept in no scene: it readies the range for this stage's window.
  Engine::PicturesAhead(GetStage(), {.urgency = Engine::Urgency::Now}).Ready([&] {
    unit->PrefetchRange(deckUnit, Vector3::From(pointer), GetStage());
  });
}

// Tells the copy first, so a placement is announced before allyDrag_ and the listeners of
// onDragEnded_ learn that the drag is over. If the copy is already gone, the drag and the camera
// are still released, and the listeners get null.
void AllyDragManager::EndDrag(bool isCancel) {
  AllyDraggableUnit* unit = draggingUnit_.Get();
  const Battle::IDeckUnit* deckUnit = unit ? unit->DeckUnit() : nullptr;
  if (unit) {
    // Cleared before the copy is told, so that handlers called from there no longer find a drag
    // under way.
    draggingUnit_ = nullptr;
    if (isCancel) {
      unit->OnCancelDrag();
    } else {
      unit->OnEndDrag();
    }
  }
  allyDrag_->EndDrag();
  cameraView_->ChangePanAndZoomEnable(true);
  onDragEnded_.OnNext(deckUnit);
}

}  // namespace Vorlan::Presentation::InGame::View
