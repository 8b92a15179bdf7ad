/*
 * Sends the requests that strengthen units, save teams, equip gadget sub-skills and mix
 * sub-skills. Each method turns its parameter record into text fields, wraps them with the
 * callbacks in a POST and queues it through `client_`.
 */
#include "Data/Api/Connector/UnitApis.h"

#include "Data/Api/Connector/Request.h"

namespace Vorlan::Data::Api::Connector {

void UnitApi::LevelUpUnit(Lifetime& lifetime, const PostParameter::LevelUp& parameter,
                          Succeeded<Response::LevelUpApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::LevelUp, GetParameter(parameter), succeeded, failed));
}

void UnitApi::LevelUpUnitClass(Lifetime& lifetime, const PostParameter::ClassLevelUp& parameter, Done succeeded, Failed failed) {
  // With a `Done`, `Post` drops the answer's contents, but the callback still runs after the
  // stores have been updated and can read the new state there.
  client_.WWW(lifetime, Post(Kind::ClassLevelUp, GetParameter(parameter), succeeded, failed));
}

void UnitApi::LevelUpUnitSkill(Lifetime& lifetime, const PostParameter::SkillLevelUp& parameter, Done succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::SkillLevelUp, GetParameter(parameter), succeeded, failed));
}

void TeamApi::UpdateTeam(Lifetime& lifetime, const PostParameter::TeamUpdate& parameter, Done succeeded, Failed failed) {
  // `TeamUpdate` has its own `GetParameter`, which numbers the slots from 1: three slots follow
  // `TeamId` and `Name` as "Slot1" to "Slot3".
  ConnectOne request = Post(Kind::TeamSave, GetParameter(parameter), succeeded, failed);
  request.IsMultiRegist = true;  // A second save is no double tap: dropping it would lose the edit.
  client_.WWW(lifetime, std::move(request));
}

void GadgetApi::EquipGadgetSubSkill(Lifetime& lifetime, const PostParameter::EquipGadgetSubSkill& parameter, Done succeeded,
                                    Failed failed) {
  // Unlike a team save, a second equip is dropped without a callback while the first is queued,
  // even for another gadget or slot, since only the URL is compared.
  client_.WWW(lifetime, Post(Kind::EquipGadgetSubSkill, GetParameter(parameter), succeeded, failed));
}

void SubSkillMixedApi::RequestSubSkillMix(Lifetime& lifetime, const PostParameter::SubSkillMix& parameter,
                                          Succeeded<Response::SubSkillMixApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::SubSkillMix, GetParameter(parameter), succeeded, failed));
}

}  // namespace Vorlan::Data::Api::Connector
