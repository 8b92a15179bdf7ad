/*
 * Names the three ways in which a unit can leave the field and wraps one in a small comparable
 * value that is handed to whoever hears of the departure.
 */
#pragma once

namespace Vorlan::Domain::InGame::Model {

// `Dead` is zero, so a value-initialised `DespawnedReason{}` reads as dead; putting another
// enumerator first would change that.
enum class DespawnedReasonType { Dead, ReachBastion, Withdrawal };

constexpr bool IsDead(DespawnedReasonType type) { return type == DespawnedReasonType::Dead; }
constexpr bool IsReachBastion(DespawnedReasonType type) { return type == DespawnedReasonType::ReachBastion; }
constexpr bool IsWithdrawal(DespawnedReasonType type) { return type == DespawnedReasonType::Withdrawal; }

/// Why a unit left the field.
struct DespawnedReason {
  DespawnedReasonType ReasonType;
  bool operator==(const DespawnedReason&) const = default;
};
using IDespawnedReason = DespawnedReason;

inline constexpr DespawnedReason DespawnedDead{DespawnedReasonType::Dead};
inline constexpr DespawnedReason DespawnedReachBastion{DespawnedReasonType::ReachBastion};
inline constexpr DespawnedReason DespawnedWithdrawal{DespawnedReasonType::Withdrawal};

}  // namespace Vorlan::Domain::InGame::Model
