#pragma once

#include "Data/Api/Connector/Connector.h"
#include "Data/Api/PostParameter.h"
#include "Data/Api/Response/AccountResponses.h"
#include "Data/Api/Response/LoginResponses.h"

namespace Vorlan::Data::Api::Connector {

using FailedWithMessage = std::function<void(const std::string&)>;

class TitleApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void RequestStartUp(Lifetime& lifetime, Succeeded<Response::StartUpApiResponse> succeeded, Failed failed);
};
using ITitleApi = TitleApi;

/// Registers a new player or fetches a known one, and learns the present data versions.
class UserApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void GetUser(Lifetime& lifetime, Succeeded<Response::UserApiResponse> succeeded,
               std::function<void(int code, const std::string& message)> failed, bool isFailureHandled = false);
};
using IUserApi = UserApi;

class LoginApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void Login(Lifetime& lifetime, Done succeeded, Failed failed);
};
using ILoginApi = LoginApi;

class LoginBonusApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void LoginBonusAdReward(Lifetime& lifetime, const PostParameter::LoginBonusAdReward& parameter,
                          Succeeded<Response::LoginBonusAdRewardApiResponse> succeeded, Failed failed);
  void LoginBonusList(Lifetime& lifetime, Succeeded<Response::LoginBonusListApiResponse> succeeded, Failed failed);
  void RequestLogin(Lifetime& lifetime, Succeeded<Response::LoginApiResponse> succeeded, Failed failed);
};
using ILoginBonusApi = LoginBonusApi;

/// Moves an account between devices. Its failures open no common error modal: the caller gets their text.
class TakeOverApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void GetPassword(Lifetime& lifetime, Succeeded<std::string> succeeded, FailedWithMessage failed);
  /// Gives the user id back, or calls `userFailed` if the server names another.
  void CheckTakeOver(Lifetime& lifetime, const std::string& userId, const std::string& passCode, Succeeded<std::string> succeeded,
                     FailedWithMessage failed, Failed userFailed);
  void RunTakeOver(Lifetime& lifetime, const std::string& userId, const std::string& passCode,
                   Succeeded<Response::TakeOverRunApiResponse> succeeded, FailedWithMessage failed);
};
using ITakeOverApi = TakeOverApi;

/// Reports the first hero selection.
class VorlanStrondApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void RequestVorlanStrondSelect(Lifetime& lifetime, const PostParameter::VorlanStrondUpdate& parameter, Done succeeded,
                                 Failed failed);
};
using IVorlanStrondApi = VorlanStrondApi;

/// Has a development server mark the guided battles as cleared.
class TutorialClearBattleApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void ClearBattleTutorial(Lifetime& lifetime, Done succeeded, Failed failed);
};
using ITutorialClearBattleApi = TutorialClearBattleApi;

}  // namespace Vorlan::Data::Api::Connector
