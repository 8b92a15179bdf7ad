/*
 * Builds the requests of the home screen and the features around it, such as missions, presents,
 * profile, serial codes and cycle events, and queues them on the shared connector. Most pass the
 * caller's callbacks straight through, so `succeeded` must itself handle an answer without a
 * Result. The mission and present lists go through Read instead, which also gets the caller's
 * `reading`, a test for a whole answer and words for what was missing.
 */
#include "Data/Api/Connector/HomeApis.h"

#include "Data/Api/Connector/Request.h"

namespace Vorlan::Data::Api::Connector {

// Sent as a Post without fields, although the caller only reads the answer.
void HomeApi::GetHome(Lifetime& lifetime, Succeeded<Response::HomeApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::Home, succeeded, failed));
}

void HomeApi::GetLimitedQuests(Lifetime& lifetime, Succeeded<Response::LimitedLineupsApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Get(Kind::LimitedLineups, succeeded, failed));
}

// Only this list is tested for completeness; the receiving and panel requests below hand over
// whatever came.
void MissionApi::NormalList(Lifetime& lifetime, Reading reading, Succeeded<Response::MissionNormalListApiResponse> succeeded,
                            Failed failed) {
  // A kind without missions is shown empty, but one that the answer leaves out was not read.
  const auto isWhole = [](const Response::MissionNormalListData& read) {
    // Tests that each list is present, not that it holds anything: four empty lists pass, while
    // three full ones with the weekly list absent do not.
    return read.NormalMissions && read.NormalDailyMissions && read.NormalWeeklyMissions && read.NormalAchievementMissions;
  };
  client_.WWW(lifetime, Read<Response::MissionNormalListApiResponse>(reading, Post(Kind::NormalList, succeeded, failed), isWhole,
                                                                     "a kind of mission"));
}

// The answer has its own type and is not the list of NormalList.
void MissionApi::NormalReceive(Lifetime& lifetime, const PostParameter::MissionNormalRecieve& parameter,
                               Succeeded<Response::MissionNormalReceiveApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::NormalReceive, GetParameter(parameter), succeeded, failed));
}

void MissionApi::Panel(Lifetime& lifetime, const PostParameter::MissionPanel& parameter,
                       Succeeded<Response::MissionPanelApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::PanelList, GetParameter(parameter), succeeded, failed));
}

// The fields of `parameter` travel with a Get here, while Receive sends its own with a Post.
void PresentApi::List(Lifetime& lifetime, Reading reading, const PostParameter::PresentList& parameter,
                      Succeeded<Response::PresentListApiResponse> succeeded, Failed failed) {
  // The server's pages count from 1, an empty box's too.
  const auto isWhole = [](const Response::PresentListData& read) { return read.CurrentPage >= 1; };
  // The page number stands for the whole answer: an empty box on page 1 passes, and a page of 0
  // counts as an answer that lacks its page.
  client_.WWW(lifetime, Read<Response::PresentListApiResponse>(
                            reading, Get(Kind::PresentList, GetParameter(parameter), succeeded, failed), isWhole, "its page"));
}

void PresentApi::Receive(Lifetime& lifetime, const PostParameter::PresentReceive& parameter,
                         Succeeded<Response::PresentReceiveApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::PresentReceive, GetParameter(parameter), succeeded, failed));
}

void ProfileApi::GetProfile(Lifetime& lifetime, Succeeded<Response::UserProfileApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Get(Kind::Profile, succeeded, failed));
}

// Answers with the same type as GetProfile, so one handler can serve both the first reading and
// the saved change.
void ProfileApi::UpdateProfile(Lifetime& lifetime, const PostParameter::ProfileUpdate& parameter,
                               Succeeded<Response::UserProfileApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::ProfileUpdate, GetParameter(parameter), succeeded, failed));
}

// The code is sent just as given, with no trimming or check for an empty one, so any tidying of
// the player's input belongs to the caller. The field name is written out here because there is no
// parameter struct to supply it.
void SerialCodeApi::SerialCode(Lifetime& lifetime, const std::string& serialCode,
                               Succeeded<Response::SerialCodeApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::SerialCode, {{"SerialCode", serialCode}}, succeeded, failed));
}

// `Done` carries no answer, so a caller learns that the boost request succeeded but none of its
// details.
void ExpBoostApi::RequestExpBoost(Lifetime& lifetime, Done succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::ExpBoost, succeeded, failed));
}

// Takes no event id, so a caller that wants one event has to pick it out of the answer.
void ScenarioBookApi::GetEventScenarioLineups(Lifetime& lifetime,
                                              Succeeded<Response::EventQuestScenarioLineupsResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Get(Kind::EventScenarioLineups, succeeded, failed));
}

// This and the other cycle event requests take their fields from a parameter struct through
// GetParameter; a field added to what is sent therefore belongs there and not here.
void CycleEventApi::GetCycleEventData(Lifetime& lifetime, const PostParameter::CycleEventData& parameter,
                                      Succeeded<Response::CycleEventDataApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::CycleEventData, GetParameter(parameter), succeeded, failed));
}

void CycleEventApi::RollRoulette(Lifetime& lifetime, const PostParameter::RollRoulette& parameter,
                                 Succeeded<Response::RouletteRollApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::CycleEventRollRoulette, GetParameter(parameter), succeeded, failed));
}

// Reads the event's missions, while ReceiveEventMission below claims them. They are separate kinds
// with separate answer types, so a claim's answer cannot go to the handler of this one.
void CycleEventApi::GetEventMissionData(Lifetime& lifetime, const PostParameter::CycleEventMissionData& parameter,
                                        Succeeded<Response::CycleEventMissionDataApiResponce> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::CycleEventMission, GetParameter(parameter), succeeded, failed));
}

void CycleEventApi::ReceiveEventMission(Lifetime& lifetime, const PostParameter::ReceiveCycleEventMission& parameter,
                                        Succeeded<Response::ReceiveCycleEventMissionApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::ReceiveCycleEventMission, GetParameter(parameter), succeeded, failed));
}

}  // namespace Vorlan::Data::Api::Connector
