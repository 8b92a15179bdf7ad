/*
 * Checks a sortie against the rules of the field, then creates the ally and announces it in a
 * fixed order. `Spawn` creates nothing when `Admit` refuses. The cost is only tested here;
 * `PlayerCostDecrease` pays it once `OnSpawned` reports the order.
 */
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"

#include <variant>

#include "Core/Log.h"

namespace Vorlan::Domain::InGame::UseCase {

void AllySpawner::Spawn(const IAllySpawnOrder& order) {
  if (!Admit(order)) return;
  const auto created = factory_.Create(order);
  IDeckUnit& deckUnit = order.DeckUnit();
  created.Unit->OnDespawned().Subscribe(lifetime_, [&deckUnit] { deckUnit.StartCoolTime(); });

  const auto publish = [&]<class Kind>(Kind* unit) {
    std::get<Of<Kind>>(byKind_).OnNext({deckUnit.Index(), unit, created.CompleteRelocationNotifier});
  };
  // The kind held by the variant picks the subject of the same type. `CountAllies` listens to
  // these streams, so the count has risen before `AddAlly` runs.
  std::visit(publish, created.Kind);
  field_.AddAlly(*created.Unit);
  onSpawned_.OnNext(order);
  onSpawnedUnit_.OnNext(created.Unit);
}

bool AllySpawner::Admit(const IAllySpawnOrder& order) {
  const IAllyPlace& place = order.Place();
  if (!place.IsMatchType(order.DeckUnit().AttackActionType())) {
    Log::Error("指定位置とユニットのタイプが異なるため生成できません。");
  } else if (counter_.SpawnCount().Value() >= counter_.MaxCount()) {
    // With a maximum of 3, a count of 2 still admits and a count of 3 ends here, whatever the cost
    // or cool time.
    toast_.ShowToast("出撃数が最大です");
  } else if (!cost_.Enough(order.Cost())) {
    Log::Error("コストが足りないため生成できません");
  } else if (order.DeckUnit().CoolTime().Value().IsInCoolTime()) {
    Log::Error("クールタイム中のため生成できません");
  } else if (places_.IsPlaced(place) || places_.IsReserved(place)) {
    Log::Error("指定位置にユニットがいるため生成できません");
  } else {
    return true;
  }
  return false;
}

PlayerCostDecrease::PlayerCostDecrease(const IAllySpawner& spawner, IPlayerCost& cost) {
  spawner.OnSpawned().Subscribe(lifetime_, [this, &cost](const IAllySpawnOrder& order) {
    cost.DecreaseCost(order.Cost());
    onDecrease_.OnNext();
  });
}

}  // namespace Vorlan::Domain::InGame::UseCase
