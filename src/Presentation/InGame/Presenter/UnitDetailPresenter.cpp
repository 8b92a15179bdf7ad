#include "Presentation/InGame/Presenter/UnitDetailPresenter.h"

#include <charconv>

#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"

namespace Vorlan::Presentation::InGame::Presenter {

UnitDetailPresenter::UnitDetailPresenter(const Services& services, const View::IAllySummaryDetail& allySummary,
                                         const View::IEnemySummaryDetail& enemySummary, const View::IDeckView& deckView,
                                         const Battle::ISpawnedUnitList& spawnedUnits, IUnitMenuPresenter& unitMenu)
    : use_(services) {
  allySummary.OnRequestDetail().Subscribe(lifetime_, [this](Battle::IAllyUnit* ally) {
    if (ally) Show(*ally);
  });
  enemySummary.OnRequestEnemyDetail().Subscribe(lifetime_, [this](Battle::IEnemyUnit* enemy) {
    if (enemy) Show(*enemy);
  });
  enemySummary.OnRequestFortDetail().Subscribe(lifetime_, [this](Battle::IEnemyFort* fort) {
    if (fort) Show(*fort);
  });
  for (View::DraggableAllyIcon* icon : deckView.DeckUnits()) {
    icon->OnLongPress().Subscribe(lifetime_, [this, icon, &spawnedUnits] {
      const Battle::IDeckUnit* deckUnit = icon->DeckUnit();
      if (!deckUnit) return;
      if (Battle::IAllyUnit* ally = AllyOf(spawnedUnits, *deckUnit)) return Show(*ally);
      if (Battle::IDeckUnit* own = use_.deck.Get(deckUnit->Index())) Show(*own);
    });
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

Domain::Unit::Model::UnitPtr UnitDetailPresenter::UserUnit(const Battle::AllyUnitId& unitId) const {
  const std::string& text = unitId.Value();
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size()) {
    Log::Error("The hero id \"{}\" is not a number; its detail is not shown.", text);
    return nullptr;
  }
  Domain::Unit::Model::UnitPtr unit = use_.unitService.RequestGetUserUnit(id);
  if (!unit) Log::Warning("The player owns no hero {}; its detail is not shown.", id);
  return unit;
}

void UnitDetailPresenter::Show(Battle::IDeckUnit& deckUnit) {
  if (IsPaused()) return;
  if (const auto unit = UserUnit(deckUnit.UnitId())) use_.unitDetail.Show(unit, deckUnit);
}

void UnitDetailPresenter::Show(Battle::IAllyUnit& ally) {
  if (IsPaused()) return;
  Battle::IDeckUnit* deckUnit = use_.deck.Get(ally.Index());
  if (!deckUnit) return Log::Error("The deck has no slot {}; the hero's detail is not shown.", ally.Index().Value());
  if (const auto unit = UserUnit(ally.UnitId())) use_.unitDetail.Show(unit, ally, *deckUnit);
}

void UnitDetailPresenter::Show(Battle::IEnemyUnit& enemyUnit) {
  if (IsPaused()) return;
  const Domain::Unit::Model::Enemy* enemy = use_.enemyCollection.Get(enemyUnit.EnemyUnitId().Value());
  if (!enemy) return Log::Error("The battle has no enemy {}; its detail is not shown.", enemyUnit.EnemyUnitId().Value());
  use_.enemyDetail.Show(*enemy, enemyUnit);
}

void UnitDetailPresenter::Show(Battle::IEnemyFort& fort) {
  if (IsPaused()) return;
  const Domain::Unit::Model::Enemy* enemy = use_.enemyCollection.Get(fort.EnemyUnitId().Value());
  if (!enemy) return Log::Error("The battle has no fort {}; its detail is not shown.", fort.EnemyUnitId().Value());
  use_.enemyDetail.Show(*enemy, fort);
}

UnitDetailObserver::UnitDetailObserver(Domain::Unit::UseCase::IUnitVisualDisplayer& displayer,
                                       const Unit::View::IUnitDetailObservable& detail) {
  detail.OnOpenUnitVisual().Subscribe(lifetime_, [&displayer](const Domain::Unit::Model::UnitPtr& unit) {
    if (unit) displayer.Do(unit);
  });
}

UnitSkillInfoObserver::UnitSkillInfoObserver(Domain::Unit::UseCase::IUnitSkillInfoDisplayer& displayer,
                                             const Unit::View::IUnitDetailObservable& detail) {
  detail.OnOpenSkillInfo().Subscribe(
      lifetime_, [&displayer](const std::pair<Domain::Unit::Model::UnitPtr, Domain::Unit::Model::Skill>& asked) {
        if (asked.first) displayer.Do(asked.first->Profile().UnitID, asked.second.SkillType);
      });
}

UnitSpecialSkillInfoObserver::UnitSpecialSkillInfoObserver(Domain::Unit::UseCase::IUnitArousalInfoDisplayer& displayer,
                                                           const Unit::View::IUnitDetailObservable& detail) {
  detail.OnOpenSpecialSkillInfo().Subscribe(lifetime_, [&displayer](const Domain::Unit::Model::UnitPtr& unit) {
    if (unit) displayer.Do(unit->Profile().UnitID);
  });
}

}  // namespace Vorlan::Presentation::InGame::Presenter
