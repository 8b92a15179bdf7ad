#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "App/Api/IAPIStatus.h"
#include "App/Time/GameTime.h"
#include "Data/Api/IAPIConnector.h"
#include "Data/Api/UrlDefine.h"
#include "Data/Api/UserUpdateReflection.h"
#include "Data/DataStore/LocalData/Notification.h"
#include "Domain/Analytics/IAnalyticsSender.h"
#include "Domain/User/Model/IUser.h"
#include "Engine/Net/Http.h"

namespace Vorlan::inline Core {
class FrameLoop;
}

namespace Vorlan::Config {
class Global;
}

namespace Vorlan::Data::Api {

/// Sends the game's requests one at a time, in order, and carries each answer into the clocks and stores before its caller hears
/// of it. A failure holds the queue, with the failed request still at its head, until `ReConnect` or `ClearConnectAll`.
class APIConnector final : public IAPIConnector, public IAPIConnectorObserbable, public App::Api::IAPIStatus, public Subscriber {
 public:
  /// In seconds of frame time.
  static constexpr float TimeOutInterval = 60;

  APIConnector(Engine::IHttpClient& http, Domain::User::Model::IUser& user,
               DataStore::LocalData::INotificationSetter& notification, App::Time::IServerTimeUpdater& serverTime,
               App::Time::IFakeTimeUpdater& fakeTime, const IRequestToken& requestToken,
               Domain::Analytics::IAnalyticsSender& analytics, UserUpdateReflection& userUpdate, const FrameLoop& loop,
               const Config::Global& config, const UrlDefine& urls);

  void WWW(Lifetime& lifetime, ConnectOne request) override;
  void CancelPause() override;
  void ReConnect() override;
  void ClearConnectAll() override;

  [[nodiscard]] Stream<std::shared_ptr<const ConnectOne>> OnStarted() const override { return started_; }
  [[nodiscard]] Stream<int> OnCompleted() const override { return completed_; }
  [[nodiscard]] Stream<Error> OnFailed() const override { return failed_; }
  [[nodiscard]] Stream<> OnCleared() const override { return cleared_; }
  [[nodiscard]] Stream<> OnPauseCanceled() const override { return pauseCanceled_; }
  [[nodiscard]] bool IsConnecting() const override { return isConnecting_; }
  [[nodiscard]] bool HasRequests() const override { return !queue_.empty(); }

 private:
  /// Callbacks may clear the queue, so each step holds its request and checks that it is still the head.
  using Request = std::shared_ptr<const ConnectOne>;
  using Answer = Response::JsonResponseBase;

  /// The head request, from its sending until it is completed or dropped. Destroying it aborts the transfer.
  struct Exchange {
    float timeCounter = 0;
    std::optional<Engine::HttpResponse> response;
    Lifetime transfer;
  };

  void Update();
  void Connect(const Request& request);
  void Result(const Request& request, const Engine::HttpResponse& response);
  void Announce(const Request& request, const Answer& answer);
  [[nodiscard]] bool CheckChangedData(const Request& request, const Answer& answer);
  void Succeed(const Request& request, const Answer& answer);
  void FailByCode(const Request& request, const Answer& answer);
  void FailByTimeOut(const Request& request);
  void FailByTransport(const Request& request, const std::string& error);
  [[nodiscard]] bool TellFailure(const Request& request, ErrorCode code, const std::string& message);
  [[nodiscard]] bool HoldAndCountFailure();
  void Report(ErrorCode code, std::string url, std::string message = {}, bool isRetry = false);
  void ToNextConnection();
  void ResetConnection();
  void ResetNonce();

  Engine::IHttpClient& http_;
  Domain::User::Model::IUser& user_;
  DataStore::LocalData::INotificationSetter& notification_;
  App::Time::IServerTimeUpdater& serverTime_;
  App::Time::IFakeTimeUpdater& fakeTime_;
  const IRequestToken& requestToken_;
  Domain::Analytics::IAnalyticsSender& analytics_;
  UserUpdateReflection& userUpdate_;
  const FrameLoop& loop_;
  const Config::Global& config_;
  const UrlDefine& urls_;

  std::deque<Request> queue_;
  std::optional<Exchange> exchange_;
  std::string nonce_;
  int retryCount_ = 0;
  bool isPause_ = false;
  bool isConnecting_ = false;
  bool isResponseReceived_ = false;

  Subject<Request> started_;
  Subject<int> completed_;
  Subject<Error> failed_;
  Subject<> cleared_;
  Subject<> pauseCanceled_;
};

}  // namespace Vorlan::Data::Api
