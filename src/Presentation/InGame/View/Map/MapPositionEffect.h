#pragma once

#include <optional>

#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Flow/InGameTutorialState.h"
#include "Presentation/InGame/View/Map/Map.h"

namespace Vorlan::Presentation::InGame::View {

class AllyDragManager;
class AllyTapSpawnManager;

/// Lights the placement points for the hero in hand or the ally about to move, and celebrates a match of attributes.
class MapPositionEffect final : public Subscriber {
 public:
  MapPositionEffect(Map& map, const Battle::ISpawnedUnitList& units, const Battle::IAllyPlaces& allyPlaces,
                    const Battle::IInGameTutorialState& tutorial, const AllyDragManager& drag, const AllyTapSpawnManager& tap,
                    const FrameLoop& loop);

  /// For as long as a deck unit is dragged, or waits for its point to be tapped.
  void ShowPositionEffects(const Battle::IDeckUnit& unit);
  /// `unit` is the one shown, or none.
  void HidePositionEffects(const Battle::IDeckUnit* unit = nullptr);

  /// For as long as the player chooses where an ally is to move. The end disposes of `result`.
  void StartSelectMode(Battle::RelocationPlaceResult result);
  void EndSelectMode();

 private:
  void ShowElementVfx(const Battle::IAllyUnit& ally);

  Map& map_;
  const Battle::IDeckUnit* selectedUnit_ = nullptr;
  Battle::RelocationPlaceResult resultCache_;
};

}  // namespace Vorlan::Presentation::InGame::View
