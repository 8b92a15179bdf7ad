/*
 * Turns requests from the summaries and the deck icons into calls on the hero and enemy detail
 * panels. A subject can pass through the same `Show` overload twice, first with `shown` false to
 * reach the panel's `Ready`, then with it true to reach the panel's `Show`, so the pause check and
 * the lookup of its data are made again at opening. Between the two passes a hero's lookup waits
 * in `readiedHero_`, while an enemy's or fort's pending readying hangs on `readying_`. The three
 * observers at the end pass the detail's further requests on to use cases.
 */
#include "Presentation/InGame/Presenter/UnitDetailPresenter.h"

#include <charconv>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"

namespace Vorlan::Presentation::InGame::Presenter {

// The handlers keep references to `spawnedUnits` and `unitMenu` beyond this constructor, so both
// must outlive the subscriptions held by `lifetime_`.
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
  // The detail of the enemy or fort whose summary shows is readied in the frame after it, to open from the summary's button
  // with its figure made.
  enemySummary.OnShowEnemyUnit().Subscribe(lifetime_, [this](Battle::IEnemyUnit* enemy) {
    if (!enemy) return;
    // Enemies and forts share `readying_`, so renewing it drops a readying still waiting for an
    // earlier summary, and only the latest one shown is filled.
    use_.loop.After().Subscribe(readying_.Renew(), [this, enemy] { Show(*enemy, false); });
  });
  enemySummary.OnShowEnemyFort().Subscribe(lifetime_, [this](Battle::IEnemyFort* fort) {
    if (!fort) return;
    use_.loop.After().Subscribe(readying_.Renew(), [this, fort] { Show(*fort, false); });
  });
  // A summary hidden before the next frame comes leaves nothing to ready.
  enemySummary.OnHide().Subscribe(lifetime_, [this] { readying_.Clear(); });
  for (View::DraggableAllyIcon* icon : deckView.DeckUnits()) {
    icon->OnLongPress().Subscribe(lifetime_, [this, icon, &spawnedUnits] { Open(*icon, spawnedUnits, true); });
    // Filled and its pictures begun as the press outlasts a tap, so that the frame in which it becomes a long press waits for
    // none of them.
    icon->OnPressToLongPress().Subscribe(lifetime_, [this, icon, &spawnedUnits] { Open(*icon, spawnedUnits, false); });
    icon->OnTap().Subscribe(lifetime_, [icon, &spawnedUnits, &unitMenu] {
      const Battle::IDeckUnit* deckUnit = icon->DeckUnit();
      if (!deckUnit) return;
      // A hero still waiting in the deck has no unit on the field, so a tap on its icon does
      // nothing here.
      if (Battle::IAllyUnit* ally = AllyOf(spawnedUnits, *deckUnit)) unitMenu.ToggleMenu(ally);
    });
  }
}

Battle::IAllyUnit* UnitDetailPresenter::AllyOf(const Battle::ISpawnedUnitList& spawnedUnits, const Battle::IDeckUnit& deckUnit) {
  for (Battle::IAllyUnit* ally : spawnedUnits.GetAllyList().Items()) {
    // The slot index links a unit to its icon. Disposed units are passed over, so that a hero
    // which has left the field is not taken for the one now standing there from the same slot.
    if (ally && !ally->Disposed() && ally->Index() == deckUnit.Index()) return ally;
  }
  return nullptr;
}

Domain::Unit::Model::UnitPtr UnitDetailPresenter::UserUnit(const Battle::AllyUnitId& unitId, bool shown) {
  const std::string& text = unitId.Value();
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text has to be a number that fits 64 bits: "12" passes, "12a" stops before the end,
  // and an empty or too large value sets `error`.
  if (error != std::errc() || end != text.data() + text.size()) {
    if (shown) Log::Error("The hero id \"{}\" is not a number; its detail is not shown.", text);
    return nullptr;
  }
  // The id is compared because another icon may have been pressed since: a readying of hero 7
  // serves an opening of hero 7, but an opening of hero 8 asks the service anew. A stored null
  // counts as an answer too, which is why the pair is tested and not the pointer.
  const bool readied = shown && readiedHero_ && readiedHero_->first == id;
  Domain::Unit::Model::UnitPtr unit = readied ? readiedHero_->second : use_.unitService.RequestGetUserUnit(id);
  if (shown) {
    // What was readied serves one opening only, so a later one without a readying gets the
    // player's current data. `unit` already holds its own copy of the pointer here.
    readiedHero_.reset();
  } else {
    readiedHero_.emplace(id, unit);
  }
  if (!unit && shown) Log::Warning("The player owns no hero {}; its detail is not shown.", id);
  return unit;
}

void UnitDetailPresenter::Open(const View::DraggableAllyIcon& icon, const Battle::ISpawnedUnitList& spawnedUnits, bool shown) {
  const Battle::IDeckUnit* deckUnit = icon.DeckUnit();
  if (!deckUnit) return;
  // A hero on the field goes first, since its detail is filled from the live unit as well as from
  // the deck slot.
  if (Battle::IAllyUnit* ally = AllyOf(spawnedUnits, *deckUnit)) return Show(*ally, shown);
  // The icon gives only a const unit, so the deck is asked by index for the one that `Show` can
  // take.
  if (Battle::IDeckUnit* own = use_.deck.Get(deckUnit->Index())) Show(*own, shown);
}

void UnitDetailPresenter::Show(Battle::IDeckUnit& deckUnit, bool shown) {
  // Checked on both passes, so a battle paused between the readying and the long press opens
  // nothing.
  if (IsPaused()) return;
  const auto unit = UserUnit(deckUnit.UnitId(), shown);
  if (!unit) return;
  if (shown) return use_.unitDetail.Show(unit, deckUnit);
  use_.unitDetail.Ready(unit, deckUnit);
}

void UnitDetailPresenter::Show(Battle::IAllyUnit& ally, bool shown) {
  if (IsPaused()) return;
  // The panel takes the deck slot along with the unit on the field, hence the lookup by the index
  // that they share.
  Battle::IDeckUnit* deckUnit = use_.deck.Get(ally.Index());
  if (!deckUnit) {
    if (shown) Log::Error("The deck has no slot {}; the hero's detail is not shown.", ally.Index().Value());
    return;
  }
  const auto unit = UserUnit(ally.UnitId(), shown);
  if (!unit) return;
  if (shown) return use_.unitDetail.Show(unit, ally, *deckUnit);
  use_.unitDetail.Ready(unit, ally, *deckUnit);
}

void UnitDetailPresenter::Show(Battle::IEnemyUnit& enemyUnit, bool shown) {
  if (IsPaused()) return;
  // An enemy's data is found by its unit id in the battle's collection; the fort overload looks in
  // the same collection.
  const Domain::Unit::Model::Enemy* enemy = use_.enemyCollection.Get(enemyUnit.EnemyUnitId().Value());
  if (!enemy) return Log::Error("The battle has no enemy {}; its detail is not shown.", enemyUnit.EnemyUnitId().Value());
  if (shown) return use_.enemyDetail.Show(*enemy, enemyUnit);
  use_.enemyDetail.Ready(*enemy, enemyUnit);
}

void UnitDetailPresenter::Show(Battle::IEnemyFort& fort, bool shown) {
  if (IsPaused()) return;
  const Domain::Unit::Model::Enemy* enemy = use_.enemyCollection.Get(fort.EnemyUnitId().Value());
  if (!enemy) return Log::Error("The battle has no fort {}; its detail is not shown.", fort.EnemyUnitId().Value());
  if (shown) return use_.enemyDetail.Show(*enemy, fort);
  use_.enemyDetail.Ready(*enemy, fort);
}

// The handler holds only a reference to `displayer`, which therefore has to outlive this
// observer's subscription; the two observers below rely on the same.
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
        // The use case gets the hero's id and the kind of skill, not the skill object that the
        // detail sent along.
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
