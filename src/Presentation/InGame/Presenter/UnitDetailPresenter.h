#pragma once

#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Presentation/InGame/Presenter/UnitCommandPresenters.h"
#include "Presentation/InGame/View/Deck/DeckView.h"

namespace Vorlan::Presentation::InGame::Presenter {

/// Answers the deck icons of heroes that are on the field: a tap on such an icon opens or closes that hero's menu, as a tap on
/// the hero itself does. The icon of a hero still in the deck ignores the tap (it starts placing instead).
class UnitDetailPresenter final : public Subscriber {
 public:
  UnitDetailPresenter(const View::IDeckView& deckView, const Battle::ISpawnedUnitList& spawnedUnits,
                      IUnitMenuPresenter& unitMenu);

  /// The hero on the field that came from this deck slot, or null.
  [[nodiscard]] static Battle::IAllyUnit* AllyOf(const Battle::ISpawnedUnitList& spawnedUnits, const Battle::IDeckUnit& deckUnit);
};

}  // namespace Vorlan::Presentation::InGame::Presenter
