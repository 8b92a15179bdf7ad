#pragma once

#include "Domain/InGame/Model/Effect/OnHitEffect.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"

namespace Vorlan::Domain::InGame::Model {

/// The on-attack or the on-critical effects of one unit, one copy for each definition. Owned by the unit.
template <class Kind>
class OnHitEffectStatus {
 public:
  using Effect = OnHitEffect<Kind>;

  OnHitEffectStatus(const IBuffDebuffStatus& buffDebuffStatus, const IEndConditionCountDetector& endConditionCountDetector)
      : buffDebuffStatus_(buffDebuffStatus), detector_(endConditionCountDetector) {}

  [[nodiscard]] const ReactiveCollection<std::shared_ptr<Effect>>& Effects() const { return held_.Items(); }

  /// Puts a copy of `definition` on the unit in place of an earlier one, unless the unit bears a buff disabler.
  bool Add(const Effect& definition) {
    return !buffDebuffStatus_.Exists(BuffDebuffType::BuffDisabler) && held_.Hold(definition.Copy(detector_));
  }
  bool AddIfNotAffected(const Effect& definition) { return !held_.HoldsCopyOf(definition) && Add(definition); }
  /// Takes a definition or a copy of it.
  bool Remove(const Effect& effect) { return held_.RemoveCopiesOf(effect); }

  /// Stops the held effects silently and refuses new ones.
  void Dispose() { held_.Dispose(); }

 private:
  const IBuffDebuffStatus& buffDebuffStatus_;
  const IEndConditionCountDetector& detector_;
  HeldEffects<Effect> held_;
};

}  // namespace Vorlan::Domain::InGame::Model
