#pragma once

#include "Domain/InGame/Model/Enemy/EnemyCollection.h"
#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/Unit/UseCase/UnitDisplayers.h"
#include "Presentation/InGame/Presenter/UnitCommandPresenters.h"
#include "Presentation/InGame/View/Deck/DeckView.h"
#include "Presentation/InGame/View/Hud/DetailPanels.h"
#include "Presentation/InGame/View/Hud/SummaryDetails.h"

namespace Vorlan::inline Core {
class FrameLoop;
}

namespace Vorlan::Presentation::InGame::Presenter {

/// Opens the full detail of a hero from a long press on its deck icon or a tap on the ally summary's icon, and of an enemy or
/// fort from the enemy summary. A tap on the deck icon of a hero that is on the field opens or closes that hero's menu, as a tap
/// on the hero itself does. Nothing opens while the battle is paused, nor for a hero, enemy or fort that cannot be looked up.
/// Each detail is filled and its pictures begun a moment before it opens, so that its first frame waits for none of them: a
/// hero's as the press on its icon outlasts a tap, an enemy's or fort's while its summary shows.
class UnitDetailPresenter final : public Subscriber {
 public:
  struct Services {
    const Battle::IReadOnlyInGameModeStatus& status;
    View::IUnitDetail& unitDetail;
    View::IEnemyDetail& enemyDetail;
    const Domain::Unit::UseCase::IUnitService& unitService;
    const Battle::IEnemyCollection& enemyCollection;
    const Battle::IDeck& deck;
    const FrameLoop& loop;
  };

  UnitDetailPresenter(const Services& services, const View::IAllySummaryDetail& allySummary,
                      const View::IEnemySummaryDetail& enemySummary, const View::IDeckView& deckView,
                      const Battle::ISpawnedUnitList& spawnedUnits, IUnitMenuPresenter& unitMenu);

  /// Without `shown`, the detail is only filled and its pictures begun, for a press that shows it a moment later.
  void Show(Battle::IDeckUnit& deckUnit, bool shown = true);
  void Show(Battle::IAllyUnit& ally, bool shown = true);
  void Show(Battle::IEnemyUnit& enemyUnit, bool shown = true);
  void Show(Battle::IEnemyFort& fort, bool shown = true);

  /// The hero on the field that came from this deck slot, or null.
  [[nodiscard]] static Battle::IAllyUnit* AllyOf(const Battle::ISpawnedUnitList& spawnedUnits, const Battle::IDeckUnit& deckUnit);

 private:
  /// The detail of the hero of a deck icon, on the field or in the deck.
  void Open(const View::DraggableAllyIcon& icon, const Battle::ISpawnedUnitList& spawnedUnits, bool shown);
  [[nodiscard]] bool IsPaused() const { return Battle::IsPause(use_.status.Mode().Value()); }
  /// The player's hero of `unitId`, or null. Why there is none is logged only for a detail that is `shown`: a readied one is
  /// asked for again as it opens, and then takes what its readying found.
  [[nodiscard]] Domain::Unit::Model::UnitPtr UserUnit(const Battle::AllyUnitId& unitId, bool shown);

  Services use_;
  /// The enemy detail readied after its summary shows.
  Lifetime readying_;
  /// The hero id that the last readying looked up and what it found, null where the player owns none: the unit service
  /// warns of a hero it cannot find each time it is asked.
  std::optional<std::pair<std::int64_t, Domain::Unit::Model::UnitPtr>> readiedHero_;
};

/// Opens a hero's full picture when the battle's detail asks for it.
class UnitDetailObserver final : public Subscriber {
 public:
  UnitDetailObserver(Domain::Unit::UseCase::IUnitVisualDisplayer& displayer, const Unit::View::IUnitDetailObservable& detail);
};

/// Opens a skill's levels when the battle's detail asks for them.
class UnitSkillInfoObserver final : public Subscriber {
 public:
  UnitSkillInfoObserver(Domain::Unit::UseCase::IUnitSkillInfoDisplayer& displayer,
                        const Unit::View::IUnitDetailObservable& detail);
};

/// Opens the special skill at each awakening when the battle's detail asks for it.
class UnitSpecialSkillInfoObserver final : public Subscriber {
 public:
  UnitSpecialSkillInfoObserver(Domain::Unit::UseCase::IUnitArousalInfoDisplayer& displayer,
                               const Unit::View::IUnitDetailObservable& detail);
};

}  // namespace Vorlan::Presentation::InGame::Presenter
