#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Route/UnitDirections.h"
#include "Domain/InGame/Model/Value/BattleIds.h"
#include "Domain/InGame/Model/Value/Position.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"

namespace Vorlan::Domain::InGame::Model {

/// A point of the map on which allies stand. Immutable; its kinds differ in whom they accept and who can block from them.
class IAllyPlace {
 public:
  IAllyPlace(int id, Model::Position position, Model::UnitAttribute unitAttribute, std::string label)
      : id_(id), position_(position), unitAttribute_(unitAttribute), label_(std::move(label)) {}
  virtual ~IAllyPlace() = default;

  /// The route point that it lies on.
  [[nodiscard]] const Model::DirectionPointLabel& DirectionPointLabel() const { return label_; }
  [[nodiscard]] PositionId Id() const { return id_; }
  [[nodiscard]] Model::UnitAttribute UnitAttribute() const { return unitAttribute_; }
  [[nodiscard]] Model::Position Position() const { return position_; }

  [[nodiscard]] virtual bool IsMatchType(AttackActionType type) const = 0;
  [[nodiscard]] virtual bool CanBlock(AttackActionType type) const = 0;

 private:
  PositionId id_;
  Model::Position position_;
  Model::UnitAttribute unitAttribute_;
  Model::DirectionPointLabel label_;
};
using AllyPlaceList = std::vector<std::shared_ptr<const IAllyPlace>>;

class AllyAnythingState final : public IAllyPlace {
 public:
  using IAllyPlace::IAllyPlace;
  [[nodiscard]] bool IsMatchType(AttackActionType) const override { return true; }
  [[nodiscard]] bool CanBlock(AttackActionType) const override { return true; }
};

class AllyMeleeState final : public IAllyPlace {
 public:
  using IAllyPlace::IAllyPlace;
  [[nodiscard]] bool IsMatchType(AttackActionType type) const override { return type == AttackActionType::Melee; }
  [[nodiscard]] bool CanBlock(AttackActionType type) const override { return IsMatchType(type); }
};

class AllyShooterState final : public IAllyPlace {
 public:
  using IAllyPlace::IAllyPlace;
  [[nodiscard]] bool IsMatchType(AttackActionType type) const override { return type == AttackActionType::Shoot; }
  [[nodiscard]] bool CanBlock(AttackActionType) const override { return false; }
};

class IAllyPlaces {
 public:
  virtual ~IAllyPlaces() = default;
  [[nodiscard]] virtual const AllyPlaceList& List() const = 0;
  /// Null when the map has no such point.
  [[nodiscard]] virtual const IAllyPlace* Get(PositionId id) const = 0;
  /// An ally on the field belongs to this point, even while it charges.
  [[nodiscard]] virtual bool IsPlaced(const IAllyPlace& place) const = 0;
  [[nodiscard]] virtual bool IsReserved(const IAllyPlace& place) const = 0;
};

class IRelocateReserveRevokable {
 public:
  virtual ~IRelocateReserveRevokable() = default;
  virtual void Revoke() = 0;
};

class IRelocateReserver {
 public:
  virtual ~IRelocateReserver() = default;
  /// Keeps a point free for a relocating ally until the reservation is revoked.
  virtual std::shared_ptr<IRelocateReserveRevokable> Reserve(const IAllyPlace& place) = 0;
};

/// All placement points of the battle's map, with their reservations.
class AllyPlaces final : public IAllyPlaces, public IRelocateReserver {
 public:
  AllyPlaces(const ISpawnedUnitList& units, AllyPlaceList places);

  [[nodiscard]] const AllyPlaceList& List() const override { return places_; }
  [[nodiscard]] const IAllyPlace* Get(PositionId id) const override;
  [[nodiscard]] bool IsPlaced(const IAllyPlace& place) const override;
  [[nodiscard]] bool IsReserved(const IAllyPlace& place) const override;
  std::shared_ptr<IRelocateReserveRevokable> Reserve(const IAllyPlace& place) override;

 private:
  struct Reservation;

  const ISpawnedUnitList& units_;
  AllyPlaceList places_;
  std::vector<std::shared_ptr<Reservation>> reservations_;
};

}  // namespace Vorlan::Domain::InGame::Model
