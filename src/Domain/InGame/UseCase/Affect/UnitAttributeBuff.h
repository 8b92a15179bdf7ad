#pragma once

#include "Domain/InGame/Model/Effect/SkillEffect.h"
#include "Domain/InGame/Model/Effect/StatusUpDown.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Placement/PlaceAttributeEffect.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Gives an ally the quest's attack and hit-point bonus while it stands on a point of its own attribute, whether it was placed
/// there or has moved there.
class AffectUnitAttributeBuff final : public Subscriber {
 public:
  AffectUnitAttributeBuff(const ISpawnedUnitList& units, const StatusUpDownProvider& provider,
                          const IPlaceAttributeEffect& bonus);

 private:
  void ApplyBuff(IAllyUnit& ally, const UnitAttributeCondition& condition);

  StatusUpDownSkillEffect attackUpEffect_;
  StatusUpDownSkillEffect hpUpEffect_;
};

}  // namespace Vorlan::Domain::InGame::UseCase
