#include "Presentation/InGame/Presenter/UnitDetailPresenter.h"

namespace Vorlan::Presentation::InGame::Presenter {

UnitDetailPresenter::UnitDetailPresenter(const View::IDeckView& deckView, const Battle::ISpawnedUnitList& spawnedUnits,
                                         IUnitMenuPresenter& unitMenu) {
  for (View::DraggableAllyIcon* icon : deckView.DeckUnits()) {
    icon->OnTap().Subscribe(lifetime_, [icon, &spawnedUnits, &unitMenu] {
      const Battle::IDeckUnit* deckUnit = icon->DeckUnit();
      if (!deckUnit) return;
      if (Battle::IAllyUnit* ally = AllyOf(spawnedUnits, *deckUnit)) unitMenu.ToggleMenu(ally);
    });
  }
}

Battle::IAllyUnit* UnitDetailPresenter::AllyOf(const Battle::ISpawnedUnitList& spawnedUnits, const Battle::IDeckUnit& deckUnit) {
  for (Battle::IAllyUnit* ally : spawnedUnits.GetAllyList().Items()) {
    if (ally && !ally->Disposed() && ally->Index() == deckUnit.Index()) return ally;
  }
  return nullptr;
}

}  // namespace Vorlan::Presentation::InGame::Presenter
