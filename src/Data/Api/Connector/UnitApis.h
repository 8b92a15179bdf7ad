/*
 * Declares the requests that change units, teams and gadgets. Where the caller needs the answer
 * the callback is a `Succeeded` of its type; elsewhere a `Done` only reports success. The
 * callbacks stop once `lifetime` has ended, though a queued request still runs.
 */
#pragma once

#include "Data/Api/Connector/Connector.h"
#include "Data/Api/PostParameter.h"
#include "Data/Api/Response/ReinforceResponses.h"

namespace Vorlan::Data::Api::Connector {

class UnitApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void LevelUpUnit(Lifetime& lifetime, const PostParameter::LevelUp& parameter, Succeeded<Response::LevelUpApiResponse> succeeded,
                   Failed failed);
  void LevelUpUnitClass(Lifetime& lifetime, const PostParameter::ClassLevelUp& parameter, Done succeeded, Failed failed);
  // `SkillSlotNum` in the parameter picks the slot, and 0 is sent if it is left unset.
  void LevelUpUnitSkill(Lifetime& lifetime, const PostParameter::SkillLevelUp& parameter, Done succeeded, Failed failed);
};
using IUnitApi = UnitApi;

class TeamApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  // Takes the whole team, since only the slots in `Slots` are sent.
  void UpdateTeam(Lifetime& lifetime, const PostParameter::TeamUpdate& parameter, Done succeeded, Failed failed);
};
using ITeamApi = TeamApi;

class GadgetApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void EquipGadgetSubSkill(Lifetime& lifetime, const PostParameter::EquipGadgetSubSkill& parameter, Done succeeded,
                           Failed failed);
};
using IGadgetApi = GadgetApi;

class SubSkillMixedApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  // `UseItems` travels as one field of compact JSON, beside `Rarity` as decimal text.
  void RequestSubSkillMix(Lifetime& lifetime, const PostParameter::SubSkillMix& parameter,
                          Succeeded<Response::SubSkillMixApiResponse> succeeded, Failed failed);
};
using ISubSkillMixedApi = SubSkillMixedApi;

}  // namespace Vorlan::Data::Api::Connector
