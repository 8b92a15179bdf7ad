/*
 * Requests the normal and panel missions and hands their translated answers to the caller without
 * keeping them. Its one lasting effect is a preference noting that the daily missions are done,
 * written after a receipt or after a list that is read again in a receipt's place.
 */
#include "Data/Repository/Home/MissionRepository.h"

#include <algorithm>

#include "Data/Repository/Translating.h"

namespace Vorlan::Data::Repository {

namespace Model = Domain::Menu::HomeMenu::Model;

void MissionRepository::RequestMissionList(Lifetime& lifetime, Api::Connector::Reading reading,
                                           Completion<Model::MissionLists> succeeded, Completion<> failed) {
  // Carries the kind of reading along to the answer, because an ordinary reading of the lists must
  // leave the preference alone.
  const auto translate = [this, reading](const auto& data) {
    auto lists = missions_.TranslateMissionLists(data);
    // Read again, the lists stand for those that the receipt's answer lacked, which would have told the same.
    if (reading == Api::Connector::Reading::Again) RememberDailyEnd(lists);
    return lists;
  };
  api_.NormalList(lifetime, reading, Translating(translate, succeeded, failed), failed);
}

void MissionRepository::RequestMissionRecieve(Lifetime& lifetime, int missionCategory, std::vector<int> missionIds,
                                              Completion<Model::NormalMissionReceived> succeeded, Completion<> failed) {
  const auto translate = [this](const auto& data) { return missions_.TranslateReceived(data); };
  // The caller sees the receipt first; the day's end is noted after it.
  const Completion<Model::NormalMissionReceived> done = [this, succeeded](const Model::NormalMissionReceived& received) {
    if (succeeded) succeeded(received);
    RememberDailyEnd(received.Lists);
  };
  // The completion given here is done and not succeeded, as passing succeeded directly would skip
  // the note of the day's end.
  api_.NormalReceive(lifetime, {missionCategory, std::move(missionIds)}, Translating(translate, done, failed), failed);
}

void MissionRepository::RememberDailyEnd(const Model::MissionLists& lists) {
  const auto daily = std::ranges::find(lists, Model::MissionType::Daily, &Model::MissionList::MissionType);
  // Only ever sets the preference, and only from the first daily list. A remainder of 0 sets it; a
  // remainder of 1, or an answer without a daily list, leaves it as it was.
  if (daily != lists.end() && daily->RestNum() == 0) preferences_.SetDailyMissionEnd(true);
}

void MissionRepository::RequestPanelMission(Lifetime& lifetime, int sheetId, Completion<Model::PanelMission> succeeded,
                                            Completion<> failed) {
  const auto translate = [this](const auto& data) {
    // The sheet comes wrapped in an optional part of the answer, so Required is asked for it
    // before the translation runs.
    return missions_.TranslatePanelMission(Required(data.PanelMissions, "PanelMissions"));
  };
  api_.Panel(lifetime, {sheetId}, Translating(translate, succeeded, failed), failed);
}

}  // namespace Vorlan::Data::Repository
