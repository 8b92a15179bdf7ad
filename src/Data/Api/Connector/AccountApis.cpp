/*
 * Builds the requests for start-up, account, login, login bonus, device transfer and tutorial, and
 * queues each on the shared connector under the caller's lifetime. Get or Post ties a request kind
 * to its callbacks, and some requests are then tightened or given other failure handling before
 * WWW takes them. The classes hold nothing but the connector reference, so no call here depends on
 * an earlier one.
 */
#include "Data/Api/Connector/AccountApis.h"

#include "Core/Callback.h"
#include "Core/Text.h"
#include "Data/Api/Connector/Request.h"

namespace Vorlan::Data::Api::Connector {
namespace {

constexpr char NoResult[] = "サーバーの応答に結果がありません。";

// Overwrites the request's failure callback with one that drops the code and passes on the text,
// which is why callers give Post an empty Failed(). An empty `failed` is allowed.
ConnectOne WithMessage(ConnectOne request, FailedWithMessage failed) {
  request.Failed = [failed = std::move(failed)](int, const std::string& message) { CallIfPresent(failed, message); };
  return HandledByCaller(std::move(request));
}

}  // namespace

// The terms version arrives as text, and an answer where it does not parse as an int is not taken
// for whole: "3" passes, "abc" does not.
void TitleApi::RequestStartUp(Lifetime& lifetime, Succeeded<Response::StartUpApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, RequiringWhole<Response::StartUpApiResponse>(
                            Get(Kind::StartUp, succeeded, failed), [](const Response::StartUpData& result) {
                              return Text::ParseNumber<int>(result.TermsOfServiceVersion).has_value();
                            }));
}

void UserApi::GetUser(Lifetime& lifetime, Succeeded<Response::UserApiResponse> succeeded,
                      std::function<void(int code, const std::string& message)> failed, bool isFailureHandled) {
  ConnectOne request = Get(Kind::User, succeeded, Failed());
  // The start cannot go on without the account's identity; the check of whether an account can be reached needs none.
  if (!isFailureHandled) {
    request = RequiringWhole<Response::UserApiResponse>(std::move(request), [](const Response::UserResponseData& result) {
      return result.User && !result.User->UserId.empty() && !result.User->Uuid.empty();
    });
  }
  // The caller's failure callback takes a code and a text, unlike the one Get accepts, so it
  // replaces the empty one here. Of these switches only IsFailureHandled follows the argument.
  request.IsFailureHandled = isFailureHandled;
  request.Failed = std::move(failed);
  request.IsMultiRegist = true;
  request.IsUpdateUnitGetInformation = false;
  request.CheckMasterVersion = false;
  client_.WWW(lifetime, std::move(request));
}

// Sends the same kind as LoginBonusApi::RequestLogin, but tells the caller only of the success and
// not what the answer held.
void LoginApi::Login(Lifetime& lifetime, Done succeeded, Failed failed) {
  client_.WWW(lifetime, Get(Kind::Login, succeeded, failed));
}

void LoginBonusApi::LoginBonusAdReward(Lifetime& lifetime, const PostParameter::LoginBonusAdReward& parameter,
                                       Succeeded<Response::LoginBonusAdRewardApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::LoginBonusAdReward, GetParameter(parameter), succeeded, failed));
}

void LoginBonusApi::LoginBonusList(Lifetime& lifetime, Succeeded<Response::LoginBonusListApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Get(Kind::LoginBonusList, succeeded, failed));
}

void LoginBonusApi::RequestLogin(Lifetime& lifetime, Succeeded<Response::LoginApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Get(Kind::Login, succeeded, failed));
}

void TakeOverApi::GetPassword(Lifetime& lifetime, Succeeded<std::string> succeeded, FailedWithMessage failed) {
  // An answer may succeed and still lack its Result, so `failed` is reached both from this test
  // and from a failed request.
  const Succeeded<Response::TakeOverApiResponse> onAnswer = [=](const auto& answer) {
    answer.Result ? CallIfPresent(succeeded, answer.Result->Password) : CallIfPresent(failed, NoResult);
  };
  client_.WWW(lifetime, WithMessage(Post(Kind::TakeOver, onAnswer, Failed()), failed));
}

void TakeOverApi::CheckTakeOver(Lifetime& lifetime, const std::string& userId, const std::string& passCode,
                                Succeeded<std::string> succeeded, FailedWithMessage failed, Failed userFailed) {
  // Capturing by copy keeps the strings and callbacks themselves, since the caller's `userId` may
  // be gone when the answer comes.
  const Succeeded<Response::TakeOverCheckApiResponse> onAnswer = [=](const auto& answer) {
    if (!answer.Result) return CallIfPresent(failed, NoResult);
    // Asked for "A1", an answer naming "A1" calls `succeeded` with it, while one naming "B2" calls
    // `userFailed` and not `failed`.
    answer.Result->UserId == userId ? CallIfPresent(succeeded, userId) : CallIfPresent(userFailed);
  };
  client_.WWW(lifetime,
              WithMessage(Post(Kind::TakeOverCheck, {{"UserId", userId}, {"Password", passCode}}, onAnswer, Failed()), failed));
}

void TakeOverApi::RunTakeOver(Lifetime& lifetime, const std::string& userId, const std::string& passCode,
                              Succeeded<Response::TakeOverRunApiResponse> succeeded, FailedWithMessage failed) {
  // The answer is passed on as it came, so `succeeded` has to handle an absent Result itself.
  client_.WWW(lifetime,
              WithMessage(Post(Kind::TakeOverRun, {{"UserId", userId}, {"Password", passCode}}, succeeded, Failed()), failed));
}

void VorlanStrondApi::RequestVorlanStrondSelect(Lifetime& lifetime, const PostParameter::VorlanStrondUpdate& parameter,
                                                Done succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::VorlanStrond, GetParameter(parameter), succeeded, failed));
}

void TutorialClearBattleApi::ClearBattleTutorial(Lifetime& lifetime, Done succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::DebugTutorialClearBattle, succeeded, failed));
}

}  // namespace Vorlan::Data::Api::Connector
