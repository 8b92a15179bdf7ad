#include "Data/Api/APIConnector.h"

#include <algorithm>

#include "Config/Global.h"
#include "Core/Crypto/Crypto.h"
#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Core/Random.h"
#include "Core/Text.h"
#include "Data/Api/Redaction.h"
#include "Engine/Device/Application.h"

namespace Vorlan::Data::Api {
namespace {

/// A request that has failed this often is given up.
constexpr int RetryLimit = 6;

std::string WithQuery(std::string url, const Engine::HttpFields& fields) {
  char separator = '?';
  for (const auto& [key, value] : fields) {
    url += fmt::format("{}{}={}", std::exchange(separator, '&'), Text::UrlEncode(key), Text::UrlEncode(value));
  }
  return url;
}

}  // namespace

APIConnector::APIConnector(Engine::IHttpClient& http, Domain::User::Model::IUser& user,
                           DataStore::LocalData::INotificationSetter& notification, App::Time::IServerTimeUpdater& serverTime,
                           App::Time::IFakeTimeUpdater& fakeTime, const IRequestToken& requestToken,
                           Domain::Analytics::IAnalyticsSender& analytics, UserUpdateReflection& userUpdate,
                           const FrameLoop& loop, const Config::Global& config, const UrlDefine& urls)
    : http_(http),
      user_(user),
      notification_(notification),
      serverTime_(serverTime),
      fakeTime_(fakeTime),
      requestToken_(requestToken),
      analytics_(analytics),
      userUpdate_(userUpdate),
      loop_(loop),
      config_(config),
      urls_(urls) {
  ResetNonce();
  loop_.OnUpdate().Subscribe(lifetime_, [this] { Update(); });
}

void APIConnector::WWW(Lifetime& lifetime, ConnectOne request) {
  request.Url.insert(0, urls_.GetPrefix());
  const auto hasSameUrl = [&](const Request& queued) { return queued->Url == request.Url; };
  if (!request.IsMultiRegist && std::ranges::any_of(queue_, hasSameUrl)) return;

  std::string parameters;
  for (const auto& [key, value] : request.Parameters) parameters += fmt::format("\n{} : {}", key, Redaction::Field(key, value));
  Log::Info("WWW Connect Set : {}", request.Url);
  Log::Info("WWW Connect Set Parameter : {}", parameters);

  if (request.Succeeded) request.Succeeded = lifetime.Guard(std::move(request.Succeeded));
  if (request.Failed) request.Failed = lifetime.Guard(std::move(request.Failed));
  queue_.push_back(std::make_shared<const ConnectOne>(std::move(request)));
}

void APIConnector::CancelPause() {
  isPause_ = false;
  pauseCanceled_.OnNext();
}

void APIConnector::ReConnect() {
  isPause_ = false;
  exchange_.reset();
}

void APIConnector::ClearConnectAll() {
  ResetConnection();
  queue_.clear();
  cleared_.OnNext();
}

void APIConnector::Update() {
  if (isPause_ || queue_.empty()) return;
  const Request request = queue_.front();
  if (!exchange_) return Connect(request);
  if (const auto response = std::exchange(exchange_->response, std::nullopt)) return Result(request, *response);

  exchange_->timeCounter += loop_.DeltaTime();
  if (exchange_->timeCounter >= TimeOutInterval) FailByTimeOut(request);
}

void APIConnector::Connect(const Request& request) {
  Engine::HttpRequest message;
  if (request->ConnectType == ConnectType::Get) {
    message.url = WithQuery(request->Url, request->Parameters);
  } else {
    message.url = request->Url;
    message.method = Engine::HttpMethod::Post;
    message.form = request->Parameters;
  }
  message.headers = {
      {"User-id", user_.UserID()},
      {"User-uuid", user_.UUID()},
      {"User-hash", user_.UUIDHash()},
      {"Device-type", std::to_string(Config::Global::GetDeviceType())},
      {"App-version", std::string(Engine::Application::Version())},
      {"Debug-key", config_.GetDebugKey()},
      {"Nonce", nonce_},
      {"Request-Token", requestToken_.Token()},
  };
  // It goes out at once, beside downloads from the same host, so that its minute is all its own and no download can hold it.
  message.isUrgent = true;

  isConnecting_ = true;
  isResponseReceived_ = false;
  exchange_ = Exchange{};
  http_.Send(exchange_->transfer, std::move(message),
             [this](const Engine::HttpResponse& response) { exchange_->response = response; });
  started_.OnNext(request);
  Log::Info("WWW Connect Start : {}", request->Url);
}

void APIConnector::Result(const Request& request, const Engine::HttpResponse& response) {
  isConnecting_ = false;
  const std::unique_ptr<Answer> answer = response.body.empty() ? nullptr : request->Parser(response.body);
  if (!answer || answer->JsonData) {
    return FailByTransport(request, response.IsSuccess() ? "The answer is empty or cannot be read." : response.error);
  }

  Log::Info("WWW Connect Response : {}\nresult :{}", request->Url, Redaction::Body(response.body));
  Announce(request, *answer);
  if (answer->IsError()) return FailByCode(request, *answer);
  if (CheckChangedData(request, *answer)) {
    ClearConnectAll();
    Report(ErrorCode::HasUpdateData, "");
    if (request->Failed) request->Failed(ToNumber(ErrorCode::CommonBackTitle), "");
    return;
  }
  response.IsSuccess() ? Succeed(request, *answer) : FailByTransport(request, response.error);
}

void APIConnector::Announce(const Request& request, const Answer& answer) {
  notification_.SetMaintenanceStartTimeString(answer.MaintenanceTelop);
  notification_.SetMissionCleareds(answer.MissionCleared);
  if (!answer.MissionCleared.empty()) {
    analytics_.SendEvent(Domain::Analytics::EventType::AchievementUnlocked, {.MissionCleareds = answer.MissionCleared});
  }
  if (request->IsUpdateUnitGetInformation) {
    notification_.SetUnitGetInformation(
        {answer.NewUnits, answer.UnitRarities, answer.ConvertUnitRarityItems, answer.GadgetLevelUps, answer.ConvertGadgets});
  }
}

bool APIConnector::CheckChangedData(const Request& request, const Answer& answer) {
  user_.SetFeatureShowUntilVersion(answer.FeatureShowUntilVersion);
  if (!request->CheckMasterVersion) {
    user_.SetMasterVersion(answer.MasterVersionSum);
    user_.SetAssetbundleVersion(answer.AssetBundleVersion);
    return false;
  }

  // Learning a version for the first time is no change. When both change, the content's decides alone: while it is still
  // unknown, the start has yet to download.
  bool isChanged = false;
  if (answer.IsChangedMaster(user_.MasterVersion())) {
    isChanged = user_.MasterVersion() != 0;
    user_.SetNeedRedownloadMaster(isChanged);
    user_.SetMasterVersion(answer.MasterVersionSum);
  }
  if (answer.IsChangedAssetBundle(user_.AssetbundleVersion())) {
    isChanged = user_.AssetbundleVersion() != 0;
    user_.SetNeedRedownloadAssetbundle(isChanged);
    user_.SetAssetbundleVersion(answer.AssetBundleVersion);
  }
  return isChanged;
}

void APIConnector::Succeed(const Request& request, const Answer& answer) {
  isResponseReceived_ = true;
  if (const auto serverTime = answer.GetServerTime()) {
    serverTime_.SyncTime(*serverTime);
  } else if (!answer.ServerTime.empty()) {
    Log::Warning("The server's time cannot be read: {}", answer.ServerTime);
  }
  if (!answer.FakeTime.empty()) fakeTime_.SyncTime(answer.FakeTime);
  if (answer.UserUpdate) userUpdate_.Reflection(*answer.UserUpdate);
  if (request->Succeeded) Contain([&] { request->Succeeded(answer); });
  if (!queue_.empty() && queue_.front() == request) ToNextConnection();
}

void APIConnector::FailByCode(const Request& request, const Answer& answer) {
  if (HoldAndCountFailure()) return Report(ErrorCode::Network, request->Url);

  Log::Error("WWW Connect Error : {}", answer.Code);
  Log::Error("WWW Connect Error Dev Comment : {}", answer.Message);
  const auto code = static_cast<ErrorCode>(answer.Code);
  std::string message = fmt::format("エラーコード:{}\n\n{}", answer.Code, answer.Message);
  if (!TellFailure(request, code, message)) return;
  request->IsFailureHandled ? ClearConnectAll() : Report(code, request->Url, std::move(message));
}

void APIConnector::FailByTimeOut(const Request& request) {
  isConnecting_ = false;
  exchange_->timeCounter = 0;
  const std::string message = "WWW Connect TimeOut : " + request->Url;
  Log::Info("{}", message);
  // A caller that handles its failures may still get a late answer.
  if (!TellFailure(request, ErrorCode::Timeout, message) || request->IsFailureHandled) return;

  Log::Info("===Connection Timeout!!===");
  const bool isOver = HoldAndCountFailure();
  Report(isOver ? ErrorCode::RetryOver : ErrorCode::Timeout, request->Url, "", !isOver && request->IsRetrySelect);
}

void APIConnector::FailByTransport(const Request& request, const std::string& error) {
  Log::Info("WWW Connect Failed : {}", error);
  if (!TellFailure(request, ErrorCode::Network, error)) return;
  if (request->IsFailureHandled) return ToNextConnection();

  Log::Info("===Connection Failed!!===");
  const bool isOver = HoldAndCountFailure();
  Report(isOver ? ErrorCode::RetryOver : ErrorCode::Network, request->Url, "", !isOver && request->IsRetrySelect);
}

/// Calls the failure callback, and tells whether the request is still the head afterwards.
bool APIConnector::TellFailure(const Request& request, ErrorCode code, const std::string& message) {
  if (request->Failed) Contain([&] { request->Failed(ToNumber(code), message); });
  return !queue_.empty() && queue_.front() == request;
}

/// Tells whether the head request has now failed too often.
bool APIConnector::HoldAndCountFailure() {
  isPause_ = true;
  return ++retryCount_ >= RetryLimit;
}

void APIConnector::Report(ErrorCode code, std::string url, std::string message, bool isRetry) {
  const bool isBackToHome = !queue_.empty() && queue_.front()->IsBackToHomeOnFailure;
  failed_.OnNext({code, std::move(url), std::move(message), isResponseReceived_, isRetry, isBackToHome});
}

void APIConnector::ToNextConnection() {
  ResetConnection();
  queue_.pop_front();
  completed_.OnNext(static_cast<int>(queue_.size()));
}

void APIConnector::ResetConnection() {
  isPause_ = false;
  isConnecting_ = false;
  retryCount_ = 0;
  exchange_.reset();
  ResetNonce();
}

// The server tells a re-sent request from a new one by the nonce, so it must differ between launches too, which the time since
// the start would not guarantee.
void APIConnector::ResetNonce() { nonce_ = Crypto::ToHex(Crypto::Md5(NewUuid() + config_.GetCheckSalt())); }

}  // namespace Vorlan::Data::Api
