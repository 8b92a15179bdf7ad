/*
 * Holds the one check that reads AutoQuestBattle's members, as the header only forward-declares
 * that class.
 */
#include "Domain/Tutorial/System/Model/Conditions/SkipConditions.h"

#include "Domain/User/Model/QuestAids.h"

namespace Vorlan::Domain::Tutorial::System::Model {

bool AutoBattleStartSkipCondition::IsMeetCondition() const {
  return ServerIdSkipCondition::IsMeetCondition() || autoBattle_.IsAuto.Value() == 1;
}

}  // namespace Vorlan::Domain::Tutorial::System::Model
