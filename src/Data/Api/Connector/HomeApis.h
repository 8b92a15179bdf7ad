/*
 * Declares the requests for home data, missions, presents, the profile, serial codes, exp boosts,
 * event scenarios and cycle events. Each class takes its constructors from `ConnectorBase` and
 * adds only request methods, which return nothing: results come through the callbacks. A `Reading`
 * lets the caller tell a list read to be shown from one read again after a request that the server
 * has carried out. The `I` names are aliases of the same classes, so there is no second set of
 * signatures to keep in step.
 */
#pragma once

#include "Data/Api/Connector/Connector.h"
#include "Data/Api/PostParameter.h"
#include "Data/Api/Response/BattleResponses.h"
#include "Data/Api/Response/CycleEventResponses.h"
#include "Data/Api/Response/HomeResponses.h"
#include "Data/Api/Response/MissionResponses.h"

namespace Vorlan::Data::Api::Connector {

class HomeApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void GetHome(Lifetime& lifetime, Succeeded<Response::HomeApiResponse> succeeded, Failed failed);
  void GetLimitedQuests(Lifetime& lifetime, Succeeded<Response::LimitedLineupsApiResponse> succeeded, Failed failed);
};
using IHomeApi = HomeApi;

class MissionApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void NormalList(Lifetime& lifetime, Reading reading, Succeeded<Response::MissionNormalListApiResponse> succeeded,
                  Failed failed);
  // `GetParameter` joins `MissionIds` with commas, so ids 3 and 7 become "3,7" and an empty list
  // becomes an empty value.
  void NormalReceive(Lifetime& lifetime, const PostParameter::MissionNormalRecieve& parameter,
                     Succeeded<Response::MissionNormalReceiveApiResponse> succeeded, Failed failed);
  void Panel(Lifetime& lifetime, const PostParameter::MissionPanel& parameter,
             Succeeded<Response::MissionPanelApiResponse> succeeded, Failed failed);
};
using IMissionApi = MissionApi;

class PresentApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  // `Page` in the parameter starts at 0 although pages count from 1, so the caller has to set it.
  void List(Lifetime& lifetime, Reading reading, const PostParameter::PresentList& parameter,
            Succeeded<Response::PresentListApiResponse> succeeded, Failed failed);
  void Receive(Lifetime& lifetime, const PostParameter::PresentReceive& parameter,
               Succeeded<Response::PresentReceiveApiResponse> succeeded, Failed failed);
};
using IPresentApi = PresentApi;

class ProfileApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void GetProfile(Lifetime& lifetime, Succeeded<Response::UserProfileApiResponse> succeeded, Failed failed);
  // `GetParameter` writes out every field of a `ProfileUpdate`, so one left unset becomes 0 or
  // empty text rather than being left out: fill in the whole profile, not just the change.
  void UpdateProfile(Lifetime& lifetime, const PostParameter::ProfileUpdate& parameter,
                     Succeeded<Response::UserProfileApiResponse> succeeded, Failed failed);
};
using IProfileApi = ProfileApi;

class SerialCodeApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void SerialCode(Lifetime& lifetime, const std::string& serialCode, Succeeded<Response::SerialCodeApiResponse> succeeded,
                  Failed failed);
};
using ISerialCodeApi = SerialCodeApi;

class ExpBoostApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  // `Done` carries no answer, so the caller learns only that the request succeeded.
  void RequestExpBoost(Lifetime& lifetime, Done succeeded, Failed failed);
};
using IExpBoostApi = ExpBoostApi;

class ScenarioBookApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void GetEventScenarioLineups(Lifetime& lifetime, Succeeded<Response::EventQuestScenarioLineupsResponse> succeeded,
                               Failed failed);
};
using IScenarioBookApi = ScenarioBookApi;

class CycleEventApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void GetCycleEventData(Lifetime& lifetime, const PostParameter::CycleEventData& parameter,
                         Succeeded<Response::CycleEventDataApiResponse> succeeded, Failed failed);
  // The parameter is the same type as those of `GetCycleEventData` and `GetEventMissionData`, so
  // the compiler does not tell them apart.
  void RollRoulette(Lifetime& lifetime, const PostParameter::RollRoulette& parameter,
                    Succeeded<Response::RouletteRollApiResponse> succeeded, Failed failed);
  void GetEventMissionData(Lifetime& lifetime, const PostParameter::CycleEventMissionData& parameter,
                           Succeeded<Response::CycleEventMissionDataApiResponce> succeeded, Failed failed);
  // The parameter is an alias of `MissionNormalRecieve`: it holds a category and mission ids, but
  // no event id.
  void ReceiveEventMission(Lifetime& lifetime, const PostParameter::ReceiveCycleEventMission& parameter,
                           Succeeded<Response::ReceiveCycleEventMissionApiResponse> succeeded, Failed failed);
};
using ICycleEventApi = CycleEventApi;

}  // namespace Vorlan::Data::Api::Connector
