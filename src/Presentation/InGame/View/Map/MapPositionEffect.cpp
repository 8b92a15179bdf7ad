/*
 * Shows on the placement points where a unit may go, and plays an effect when an ally stands on a
 * point of its own attribute. The constructor hands the ally places to each point and subscribes
 * to new allies, to the start and end of dragging or tap selection, and to the frame loop. The
 * unit in hand is kept in selectedUnit_ from show to hide, and the frame handler relies on it.
 * Relocation is separate: StartSelectMode and EndSelectMode share resultCache_ instead.
 */
#include "Presentation/InGame/View/Map/MapPositionEffect.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Presentation/InGame/View/Deck/AllyDragManager.h"
#include "Presentation/InGame/View/Deck/AllyTapSpawnManager.h"

namespace Vorlan::Presentation::InGame::View {

MapPositionEffect::MapPositionEffect(Map& map, const Battle::ISpawnedUnitList& units, const Battle::IAllyPlaces& allyPlaces,
                                     const Battle::IInGameTutorialState& tutorial, const AllyDragManager& drag,
                                     const AllyTapSpawnManager& tap, const FrameLoop& loop)
    : map_(map) {
  for (IAllyPosition* position : map.GetAllyPositions()) position->Initialize(allyPlaces);

  units.GetAllyList().ObserveAdd().Subscribe(lifetime_, [this](const CollectionEvent<Battle::IAllyUnit*>& added) {
    const Battle::IAllyUnit& ally = *added.value;
    // The match is checked once on arrival and again after each completed relocation. The handler
    // holds the ally by reference, so the ally has to live as long as relocations can be reported.
    ally.Placement().OnRelocatingComplete().Subscribe(lifetime_, [this, &ally] { ShowElementVfx(ally); });
    ShowElementVfx(ally);
  });
  // The points light up for the hero in hand, whether it is dragged or waits for a tap on its point.
  Merge(drag.OnDragStarted(), tap.OnSelectModeStarted()).Subscribe(lifetime_, [this](const Battle::IDeckUnit* unit) {
    if (!unit) return Log::Error("DeckUnit is not found.");
    ShowPositionEffects(*unit);
  });
  Merge(drag.OnDragEnded(), tap.OnSelectModeEnded()).Subscribe(lifetime_, [this](const Battle::IDeckUnit* unit) {
    HidePositionEffects(unit);
  });
  // A tutorial switches points on and off while the hero is in hand.
  loop.OnUpdate().Subscribe(lifetime_, [this, &tutorial] {
    if (selectedUnit_ && tutorial.IsRunningTutorial()) ShowPositionEffects(*selectedUnit_);
  });
}

void MapPositionEffect::ShowPositionEffects(const Battle::IDeckUnit& unit) {
  selectedUnit_ = &unit;
  for (IAllyPosition* position : map_.GetAllyPositions()) {
    if (position->IsPlaceable(unit.AttackActionType())) {
      position->StartShowSortieable();
    } else {
      // The point may have been lit on an earlier frame, before the tutorial closed it, so that
      // effect ends first.
      position->EndShowSortieable();
      position->StartShowCantSortiable();
    }
  }
}

void MapPositionEffect::HidePositionEffects(const Battle::IDeckUnit* unit) {
  // Cleared so that the frame handler does not light the points again after they are hidden.
  selectedUnit_ = nullptr;
  for (IAllyPosition* position : map_.GetAllyPositions()) {
    // Without a unit, both conditions hold and both effects end on every point. With one, each
    // point ends only the effect that matches whether it is placeable now.
    if (!unit || position->IsPlaceable(unit->AttackActionType())) position->EndShowSortieable();
    if (!unit || !position->IsPlaceable(unit->AttackActionType())) position->EndShowCantSortiable();
  }
}

void MapPositionEffect::StartSelectMode(Battle::RelocationPlaceResult result) {
  resultCache_ = std::move(result);
  // The loops read the member, since the parameter has been moved from.
  for (const auto& candidate : resultCache_.MatchAttackActionType) {
    map_.GetAllyPosition(candidate->Place().Id())->StartShowRelocatable(candidate);
  }
  for (const auto& candidate : resultCache_.NotMatchAttackActionType) {
    map_.GetAllyPosition(candidate->Place().Id())->StartShowCantSortiable();
  }
}

void MapPositionEffect::EndSelectMode() {
  map_.HideCostView();
  // The exchange leaves an empty result in the member before the old one is disposed of, so the
  // member does not keep a disposed result.
  std::exchange(resultCache_, {}).Dispose();
}

void MapPositionEffect::ShowElementVfx(const Battle::IAllyUnit& ally) {
  IAllyPosition* position = map_.GetAllyPosition(ally.Placement().PositionId());
  // A position id that the map does not know gives null, and no effect is shown.
  if (position && position->IsUnitAttribute(ally.UnitAttribute())) position->ShowElementVfx();
}

}  // namespace Vorlan::Presentation::InGame::View
