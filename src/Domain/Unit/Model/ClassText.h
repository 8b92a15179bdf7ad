#pragma once

#include <optional>
#include <string>

#include "Domain/Unit/Model/AdditionalAttack.h"

namespace Vorlan::Domain::Unit::Model {

/// The sentence about the fixed trait of a class, if it has one.
struct ClassUniqueEffectText {
  Model::ClassType ClassType{};

  [[nodiscard]] std::optional<std::string> TryGetText() const;
};

/// The sentence about a normal attack that has more than one target or hit.
struct ClassAttackText {
  int AttackTargetCount = 1;
  int AttackContinuousCount = 1;

  [[nodiscard]] std::optional<std::string> TryGetText() const;
};

/// The additional attacks of a class, one line for each interval.
struct ClassAdditionalAttackText {
  Model::AdditionalAttacks AdditionalAttacks;

  [[nodiscard]] std::optional<std::string> TryGetText() const;
};

}  // namespace Vorlan::Domain::Unit::Model
