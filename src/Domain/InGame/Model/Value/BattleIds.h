#pragma once

#include <compare>
#include <string>
#include <utility>

#include "Domain/Unit/Model/ResourceId.h"

namespace Vorlan::Domain::InGame::Model {

/// An identifier compared by value. `Tag` keeps identifiers of different things apart.
template <typename Tag, typename T>
class BattleId {
 public:
  BattleId() = default;
  explicit BattleId(T value) : value_(std::move(value)) {}

  [[nodiscard]] const T& Value() const { return value_; }

  auto operator<=>(const BattleId&) const = default;

 private:
  T value_{};
};

/// A placement point of the map.
using PositionId = BattleId<struct PositionIdTag, int>;
/// A hero, not its instance on the field.
using AllyUnitId = BattleId<struct AllyUnitIdTag, std::string>;
/// An enemy kind of the master data.
using EnemyUnitId = BattleId<struct EnemyUnitIdTag, std::string>;
/// The row of the stage's wave plan that spawned an enemy or fort.
using EnemyOrderId = BattleId<struct EnemyOrderIdTag, std::string>;

enum class UniqueUnitIndexType { None, Ally, Enemy };

constexpr bool IsNone(UniqueUnitIndexType type) { return type == UniqueUnitIndexType::None; }
constexpr bool IsAlly(UniqueUnitIndexType type) { return type == UniqueUnitIndexType::Ally; }
constexpr bool IsEnemy(UniqueUnitIndexType type) { return type == UniqueUnitIndexType::Enemy; }

/// Names one unit during a battle: its side and its number on that side.
class UniqueUnitIndex {
 public:
  constexpr UniqueUnitIndex() = default;
  constexpr UniqueUnitIndex(UniqueUnitIndexType type, int value) : type_(type), value_(value) {}

  [[nodiscard]] constexpr UniqueUnitIndexType IndexType() const { return type_; }
  [[nodiscard]] constexpr int Value() const { return value_; }
  /// For logs: "InDeckIndex { IndexType = Ally, Value = 2 }", named by the side.
  [[nodiscard]] std::string ToString() const;

  constexpr auto operator<=>(const UniqueUnitIndex&) const = default;

 private:
  UniqueUnitIndexType type_ = UniqueUnitIndexType::None;
  int value_ = 0;
};
using IUniqueUnitIndex = UniqueUnitIndex;

/// An ally's deck slot. A hero placed again has the index of its earlier self.
class InDeckIndex final : public UniqueUnitIndex {
 public:
  constexpr explicit InDeckIndex(int value = 0) : UniqueUnitIndex(UniqueUnitIndexType::Ally, value) {}
};

/// The running spawn number that enemies and forts share.
class EnemyIndex final : public UniqueUnitIndex {
 public:
  constexpr explicit EnemyIndex(int value = 0) : UniqueUnitIndex(UniqueUnitIndexType::Enemy, value) {}
};

using Unit::Model::ResourceId;

/// The hero or enemy kind behind a hit.
class AttackerUnitId {
 public:
  AttackerUnitId(const AllyUnitId& id, Model::ResourceId resourceId)
      : value_(id.Value()), resourceId_(std::move(resourceId)), isAlly_(true) {}
  AttackerUnitId(const EnemyUnitId& id, Model::ResourceId resourceId)
      : value_(id.Value()), resourceId_(std::move(resourceId)), isAlly_(false) {}

  [[nodiscard]] const std::string& Value() const { return value_; }
  [[nodiscard]] const Model::ResourceId& ResourceId() const { return resourceId_; }
  [[nodiscard]] bool IsAlly() const { return isAlly_; }

  /// Each fails for an attacker of the other side.
  [[nodiscard]] AllyUnitId AsAllyUnitId() const;
  [[nodiscard]] EnemyUnitId AsEnemyUnitId() const;

 private:
  std::string value_;
  Model::ResourceId resourceId_;
  bool isAlly_;
};

}  // namespace Vorlan::Domain::InGame::Model
