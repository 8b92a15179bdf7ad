#pragma once

#include <map>

#include "Domain/Unit/Model/BattleValues.h"

namespace Vorlan::Domain::Unit::Model {

/// A bonus that every `Interval`-th normal attack carries. For the two counts, a normalised `Value` of 1 means one more.
struct AdditionalAttack {
  AdditionalAttackType Type{};
  int Interval = 0;
  PartRate Value;

  bool operator==(const AdditionalAttack&) const = default;
};

/// The additional attacks of a class, at most one of each type.
struct AdditionalAttacks {
  std::map<AdditionalAttackType, AdditionalAttack> AdditionalAttackDict;

  bool operator==(const AdditionalAttacks&) const = default;
};

}  // namespace Vorlan::Domain::Unit::Model
