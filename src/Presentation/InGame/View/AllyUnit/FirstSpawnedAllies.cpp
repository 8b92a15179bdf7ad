/*
 * Builds one spawn order for each point that has both a place and a deck unit, sends them all once
 * in Initialize, then looks at every order again on each update of the battle clock. The orders
 * and the flags in hasStood_ run in parallel, and an order is sent again only after its hero has
 * been seen on the field and has left it.
 */
#include "Presentation/InGame/View/AllyUnit/FirstSpawnedAllies.h"

#include <algorithm>

#include "Core/Log.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Presentation/InGame/View/AllyUnit/AllyUnitBase.h"

namespace Vorlan::Presentation::InGame::View {

FirstSpawnedAllies::FirstSpawnedAllies(Domain::InGame::UseCase::IAllySpawner& allySpawner, const Battle::IAllyPlaces& places,
                                       const Battle::IDeck& deck, const Battle::ISpawnedUnitList& field,
                                       const Battle::IPlayerCost& cost, const Battle::IInGameTime& time,
                                       const Domain::Tutorial::System::UseCase::ITutorialGroup& lessons)
    : allySpawner_(allySpawner), places_(places), field_(field), cost_(cost), time_(time), lessons_(lessons) {
  constexpr int Points = 8;
  for (int point = 1; point <= Points; ++point) {
    const auto* place = places.Get(Battle::PositionId(point));
    auto* deckUnit = deck.Get(Battle::InDeckIndex(point - 1));
    if (!place || !deckUnit) {
      Log::Error("The opening battle has no {} {} for its first heroes.", place ? "deck slot" : "placement point",
                 place ? point - 1 : point);
      // Skipping keeps the list dense, so an index in it is not a point number: with point 3
      // missing, order 2 belongs to point 4.
      continue;
    }
    spawnOrders_.emplace_back(*place, *deckUnit);
  }
}

void FirstSpawnedAllies::Initialize() {
  // Sized before the subscription, as BringBack reads both vectors with the same index.
  hasStood_.assign(spawnOrders_.size(), false);
  for (const Battle::AllySpawnOrder& order : spawnOrders_) allySpawner_.Spawn(order);
  time_.OnUpdate().Subscribe(lifetime_, [this] { BringBack(); });
}

bool FirstSpawnedAllies::IsOnField(const Battle::AllySpawnOrder& order) const {
  // Compares unit ids, not orders, so a hero that came back through a newer order still counts as
  // the one of the stored order.
  return std::ranges::any_of(field_.GetAllyList().Items(),
                             [&order](const Battle::IAllyUnit* ally) { return ally->UnitId() == order.UnitId(); });
}

bool FirstSpawnedAllies::IsAwaitedByALesson(const Battle::AllySpawnOrder& order) const {
  const auto group = lessons_.CurrentGroup();
  return group && group->PointsAtAhead(AllyUnitBase::FigureName(order.UnitId().Value()));
}

void FirstSpawnedAllies::BringBack() {
  for (std::size_t i = 0; i < spawnOrders_.size(); ++i) {
    const Battle::AllySpawnOrder& order = spawnOrders_[i];
    if (IsOnField(order)) {
      // Set on seeing the hero, not on asking for it: a refused order stays false and is passed
      // over below.
      hasStood_[i] = true;
      continue;
    }
    // Its cool time starts as it leaves, so a hero on its way out is not sent again.
    if (!hasStood_[i] || order.DeckUnit().CoolTime().Value().IsInCoolTime() || !IsAwaitedByALesson(order)) continue;
    // Nothing is remembered when the point is taken or reserved or the cost is short, so the same
    // order is simply tried again at the next update.
    if (places_.IsPlaced(order.Place()) || places_.IsReserved(order.Place()) || !cost_.Enough(order.Cost())) continue;
    // A new sortie is a new order, whose refund on withdrawal follows the dearer cost paid for it.
    allySpawner_.Spawn(Battle::AllySpawnOrder(order.Place(), order.DeckUnit()));
  }
}

}  // namespace Vorlan::Presentation::InGame::View
