#pragma once

#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

/// Stands in for a bearer that never attacks, such as a fort: effects that end by attack count stay on it.
class DummyEndConditionCountDetector final : public IEndConditionCountDetector {
 public:
  [[nodiscard]] Stream<> OnNormalAttack() const override { return never_; }

 private:
  Subject<> never_;
};

}  // namespace Vorlan::Domain::InGame::Model
