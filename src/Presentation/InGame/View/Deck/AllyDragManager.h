#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Domain/InGame/Model/Deck/SpawnInput.h"
#include "Domain/InGame/UseCase/Flow/InGameStatusController.h"
#include "Engine/Input/Collider.h"
#include "Presentation/InGame/Presenter/InGameInput.h"
#include "Presentation/InGame/Presenter/ViewPorts.h"
#include "Presentation/InGame/View/Aim/AttackRanges.h"
#include "Presentation/InGame/View/Deck/DeckView.h"

namespace Vorlan::Presentation::InGame::View {

class AllyPositionBase;

/// The hero in hand while it is dragged from the deck: its figure under the finger, or standing on the nearest point that
/// takes it, with its attack range around it. Made for one drag and gone after it.
class AllyDraggableUnit final : public Engine::Component {
 public:
  [[nodiscard]] Stream<const Battle::IDeckUnit*> OnStartedDrag() const { return onStartedDrag_; }
  [[nodiscard]] Stream<const Battle::IDeckUnit*> OnEndedDrag() const { return onEndedDrag_; }
  [[nodiscard]] Stream<const AllyPositionBase*> OnPlaceToPosition() const { return onPlaceToPosition_; }
  [[nodiscard]] const Battle::IDeckUnit* DeckUnit() const { return deckUnit_; }
  /// The nearest of the points that take the hero and that it is over; null when there is none.
  [[nodiscard]] const AllyPositionBase* TargetPosition() const;

  void SetUnitData(const Battle::IDeckUnit& unitData, Service::IUnitResourceLoader& resourceLoader);
  /// Begins aside the pixels of the range that a drag of `unit` shows around it at `position`, in the world; for the window of
  /// `stage`, as a copy kept in no scene.
  void PrefetchRange(const Battle::IDeckUnit& unit, Vector3 position, const Engine::Stage& stage);
  void OnBeginDrag() { onStartedDrag_.OnNext(deckUnit_); }
  void OnDrag(const Engine::PointerEvent& event);
  void OnEndDrag();
  void OnCancelDrag();

 private:
  void Awake() override;
  void LateUpdate() override;
  void OnEnter(const Engine::Collider& other);
  void OnExit(const Engine::Collider& other);
  /// In world units.
  [[nodiscard]] static float RangeDiameter(const Battle::IDeckUnit& unit);
  /// Of the range's size, for the circle that stands in for it: drawn at a scale about a half-octave below.
  static constexpr float StandInShare = 0.6F;

  Engine::Ref<Engine::SceneObject> view_{this, "view"};
  Engine::Ref<DraggableUnitAttackRange> attackRange_{this, "attackRange"};
  Engine::Ref<Engine::Collider> trigger_{this, "trigger"};
  Subject<const Battle::IDeckUnit*> onStartedDrag_;
  Subject<const Battle::IDeckUnit*> onEndedDrag_;
  Subject<const AllyPositionBase*> onPlaceToPosition_;
  const Battle::IDeckUnit* deckUnit_ = nullptr;
  Presenter::IUnitIdleAnimation* skeletonAnimation_ = nullptr;
  std::vector<const AllyPositionBase*> inRangePositions_;
};

/// Places a hero by dragging its deck icon onto a point. Battle time stands still, and the player can neither pan nor zoom,
/// while a hero is dragged; a pause or the end of the battle drops it. The range that a drag shows is begun as the icon is
/// pressed, a few frames before the finger has moved far enough to drag, so that the drag's first frames do not wait for it.
class AllyDragManager final : public Engine::Component {
 public:
  void Construct(const Service::InGameObjectTemplateInstantiater& templateInstantiater,
                 const Presenter::IInGameInputManager& inputManager,
                 const Domain::InGame::UseCase::IInGameStatusController& statusController, Battle::IAllyDrag& allyDrag,
                 Presenter::ICameraView& cameraView, Service::IUnitResourceLoader& resourceLoader, const IDeckView& deck);

  [[nodiscard]] Stream<const Battle::IDeckUnit*> OnDragStarted() const { return onDragStarted_; }
  [[nodiscard]] Stream<SpawnRequestForm> OnPlaceToPosition() const { return onPlaceToPosition_; }
  [[nodiscard]] Stream<const Battle::IDeckUnit*> OnDragEnded() const { return onDragEnded_; }
  [[nodiscard]] bool IsDragging() const { return draggingUnit_.Get() != nullptr; }

 private:
  void Start() override;
  void StartDrag(const DraggableAllyIcon& icon);
  void EndDrag(bool isCancel);
  void PrefetchRange(const Battle::IDeckUnit& unit);

  Engine::TemplateRef draggablePrefab_{this, "draggablePrefab"};
  Subject<const Battle::IDeckUnit*> onDragStarted_;
  Subject<SpawnRequestForm> onPlaceToPosition_;
  Subject<const Battle::IDeckUnit*> onDragEnded_;
  Engine::Handle<AllyDraggableUnit> draggingUnit_;
  /// A copy of the hero in hand, outside the scene and never woken, that only draws ranges ahead.
  std::unique_ptr<Engine::SceneObject> rehearsal_;
  const Service::InGameObjectTemplateInstantiater* templateInstantiater_ = nullptr;
  Battle::IAllyDrag* allyDrag_ = nullptr;
  Presenter::ICameraView* cameraView_ = nullptr;
  Service::IUnitResourceLoader* resourceLoader_ = nullptr;
  const IDeckView* deck_ = nullptr;
};

}  // namespace Vorlan::Presentation::InGame::View
