/*
 * Answers which placement points of the map exist, are occupied or are held for a relocating ally.
 * Occupancy is read from the spawned allies on every query, while a reservation is an object
 * shared with its holder, whose Revoke only sets a flag that later queries skip.
 */
#include "Domain/InGame/Model/Placement/AllyPlace.h"

#include <algorithm>

#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"

namespace Vorlan::Domain::InGame::Model {

struct AllyPlaces::Reservation final : IRelocateReserveRevokable {
  explicit Reservation(PositionId place) : Place(place) {}
  void Revoke() override { IsRevoked = true; }

  PositionId Place;
  bool IsRevoked = false;
};

AllyPlaces::AllyPlaces(const ISpawnedUnitList& units, AllyPlaceList places) : units_(units), places_(std::move(places)) {
  // Checked once and only logged, so a map without point 0 still yields a usable list.
  if (Get(PositionId(0))) return;
  Log::Error(
      "PositionId 0 の AllyPosition が存在しません。\n"
      "味方詳細が開けない等の不具合が出る恐れがあるため、Mapプレハブ内の AllyPosition が "
      "非アクティブになっていないか確認して下さい。");
}

const IAllyPlace* AllyPlaces::Get(PositionId id) const {
  const auto place = std::ranges::find(places_, id, &IAllyPlace::Id);
  return place == places_.end() ? nullptr : place->get();
}

bool AllyPlaces::IsPlaced(const IAllyPlace& place) const {
  return std::ranges::any_of(units_.GetAllyList(),
                             [&](const IAllyUnit* ally) { return ally->Placement().PositionId() == place.Id(); });
}

bool AllyPlaces::IsReserved(const IAllyPlace& place) const {
  return std::ranges::any_of(reservations_, [&](const auto& held) { return held->Place == place.Id() && !held->IsRevoked; });
}

// Revoked entries are dropped here, which keeps the list from growing with each relocation. One
// point can hold several live reservations, and counts as reserved until all of them are revoked.
std::shared_ptr<IRelocateReserveRevokable> AllyPlaces::Reserve(const IAllyPlace& place) {
  std::erase_if(reservations_, [](const auto& held) { return held->IsRevoked; });
  return reservations_.emplace_back(std::make_shared<Reservation>(place.Id()));
}

}  // namespace Vorlan::Domain::InGame::Model
