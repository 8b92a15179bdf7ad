#pragma once

#include "Domain/InGame/Model/Combat/VfxNames.h"
#include "Domain/InGame/Model/Effect/EffectCodes.h"
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Unit/GameHp.h"

namespace Vorlan::Domain::InGame::Model {

/// One heal sent to a unit.
struct HealResult {
  static VfxNames HealVfxNames() { return {"Attack/Heal/ingame_eff_common_heal", "Se/Vorlan_SE055"}; }

  IUnitDamageStatus* Target;
  Model::Heal Heal;
  /// The kind of effect that healed.
  Model::BuffDebuffType BuffDebuffType;
  PlayActivationVfxOrder VfxOrder{HealVfxNames()};

  /// Reports a heal that was blocked.
  static HealResult CreateZero(HealResult blocked) {
    blocked.Heal = Model::Heal(0);
    return blocked;
  }
};

}  // namespace Vorlan::Domain::InGame::Model
