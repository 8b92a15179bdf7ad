/*
 * Joins a deck unit and a placement point into one value that the ally factory reads and each ally
 * then copies. The order owns neither object and stores almost nothing: its getters go through to
 * the deck unit's status at the time of the call and wrap the plain numbers in typed values. The
 * refund for a withdrawal is the exception, being computed in the constructor.
 */
#pragma once

#include "Domain/InGame/Model/Ally/AllyCharger.h"
#include "Domain/InGame/Model/Combat/UnitBlockStatus.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Placement/AllyPlace.h"
#include "Domain/InGame/Model/Placement/AllyRelocator.h"

namespace Vorlan::Domain::InGame::Model {

/// The request to put one deck unit on one placement point. It presents the deck unit's values in the battle's own units.
class AllySpawnOrder {
 public:
  // Both arguments are kept by address, so they must outlive this order and its copies, including
  // the one inside the ally.
  AllySpawnOrder(const IAllyPlace& place, IDeckUnit& deckUnit)
      : place_(&place), deckUnit_(&deckUnit), costRecoverValue_(deckUnit.Cost()) {}

  // Gives write access even through a const order, and changes made that way show in later reads
  // of the order.
  [[nodiscard]] IDeckUnit& DeckUnit() const { return *deckUnit_; }
  [[nodiscard]] const IAllyPlace& Place() const { return *place_; }
  /// The deck unit's present cost.
  [[nodiscard]] const ICostPaid& Cost() const { return deckUnit_->Cost(); }
  /// Fixed when the order is made.
  [[nodiscard]] const PlayerCostRecoverOnWithdrawal& CostRecoverValue() const { return costRecoverValue_; }

  [[nodiscard]] const AllyUnitId& UnitId() const { return Values().UnitId; }
  // The getters share their names with types, which they hide inside the class; hence the
  // `Model::` in front of the types.
  [[nodiscard]] const Model::ResourceId& ResourceId() const { return deckUnit_->ResourceId(); }
  [[nodiscard]] Model::ClassType ClassType() const { return Values().ClassStatus.ClassType(); }
  [[nodiscard]] Model::UnitType UnitType() const { return Values().UnitType; }
  [[nodiscard]] Model::UnitAttribute UnitAttribute() const { return Values().Attribute; }

  [[nodiscard]] HP MaxHP() const { return Amount<HP>(Values().HP); }
  [[nodiscard]] Model::Attack Attack() const { return Amount<Model::Attack>(Values().Attack); }
  [[nodiscard]] Model::Attack SpecialAttack() const { return Amount<Model::Attack>(Values().SpecialAttack); }
  [[nodiscard]] Defense PhysicalDefense() const { return Amount<Defense>(Values().PhysicsDefense); }
  [[nodiscard]] Defense EnergyDefense() const { return Amount<Defense>(Values().EnergyDefense); }
  // Lengths are wrapped twice, first as `Pixel` and then as the specific range: 150 becomes
  // `HitArea{Pixel(150.0f)}`. This keeps a hit area from being passed where an attack area is
  // expected.
  [[nodiscard]] Model::HitArea HitArea() const { return Length<Model::HitArea>(Values().HitRange); }
  [[nodiscard]] AttackArea AttackRange() const { return Length<AttackArea>(Values().AttackRange); }
  [[nodiscard]] Model::SearchRange SearchRange() const { return Length<Model::SearchRange>(Values().SearchRange); }
  [[nodiscard]] Model::BlockRange BlockRange() const { return Length<Model::BlockRange>(Values().BlockRange); }
  [[nodiscard]] Model::Speed Speed() const { return ToSpeed(Values().Speed); }
  [[nodiscard]] Model::Speed ProjectileSpeed() const { return ToSpeed(Values().ProjectileSpeed); }
  [[nodiscard]] Model::BlockLevel BlockLevel() const { return Model::BlockLevel(Values().BlockLevel); }

  [[nodiscard]] Model::AttackPowerType AttackPowerType() const { return Values().AttackPowerType; }
  [[nodiscard]] TimeUnit AttackCoolTime() const { return Values().AttackCoolTime; }
  [[nodiscard]] Model::AttackTargetCount AttackTargetCount() const {
    return Model::AttackTargetCount(Values().AttackTargetCount);
  }
  [[nodiscard]] Model::AttackContinuousCount AttackContinuousCount() const {
    return Model::AttackContinuousCount(Values().AttackContinuousCount);
  }
  // A reference into the deck unit's status, so it must not be kept longer than the deck unit.
  [[nodiscard]] const Unit::Model::AdditionalAttacks& AdditionalAttacks() const { return Values().AdditionalAttacks; }
  [[nodiscard]] PartRate CriticalRate() const { return Values().CriticalRate; }
  [[nodiscard]] PartRate CriticalDamageRate() const { return Values().CriticalDamageRate; }
  [[nodiscard]] Model::RelocationTimes RelocationTimes() const {
    // Filled by position: preparing time first, cool time second.
    return {Values().RelocatePreparingTime, Values().RelocateCoolTime};
  }

 private:
  // Read anew on each call and not cached, so two reads of one order can differ if the deck unit's
  // status changes in between.
  [[nodiscard]] const Status& Values() const { return deckUnit_->Status(); }

  template <class T>
  static T Amount(int value) {
    // A float holds whole numbers exactly up to 16,777,216; larger amounts may be rounded.
    return T(static_cast<float>(value));
  }
  template <class T>
  static T Length(int pixels) {
    return T{Amount<Pixel>(pixels)};
  }
  // Speeds are rates and not pixel amounts, so they go through `MasterRate` and must not use
  // `Amount` or `Length`.
  static Model::Speed ToSpeed(int perTenThousand) { return Model::Speed(Unit::Model::MasterRate(perTenThousand).Normalized()); }

  // Pointers, because reference members would rule out assigning one order to another.
  const IAllyPlace* place_;
  IDeckUnit* deckUnit_;
  PlayerCostRecoverOnWithdrawal costRecoverValue_;
};
using IAllySpawnOrder = AllySpawnOrder;

// Holds the deck and the places by reference; both must outlive the factory and the orders made
// from them.
class AllySpawnOrderFactory {
 public:
  AllySpawnOrderFactory(const IDeck& deck, const IAllyPlaces& places) : deck_(deck), places_(places) {}

  /// Fails for a slot that the deck, or a point that the map, does not have.
  [[nodiscard]] AllySpawnOrder Create(InDeckIndex index, PositionId positionId) const;

 private:
  const IDeck& deck_;
  const IAllyPlaces& places_;
};

}  // namespace Vorlan::Domain::InGame::Model
