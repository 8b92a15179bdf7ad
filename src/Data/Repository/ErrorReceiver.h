/*
 * Turns each failure of the API client or of the master table loading into an error that a screen
 * can show, and hands every other client event and each screen command straight through.
 * Initialize makes the two subscriptions that feed failed_, so until it has run no failure reaches
 * those who listen to OnFailed.
 */
#pragma once

#include "App/GameStrings/IGameStrings.h"
#include "Core/Container.h"
#include "Data/Api/IAPIConnector.h"
#include "Data/Repository/MasterBridge.h"
#include "Domain/Api/Model/Error.h"

namespace Vorlan::Data::Repository {

/// Stands between the API client and the screens: gives each failure its texts and reaction, and passes the screens' answers
/// back.
class ErrorReceiver final : public Domain::Api::Model::IAPIConnectorObservable,
                            public Domain::Api::Model::IAPIErrorObservable,
                            public Domain::Api::Model::IAPIErrorAction,
                            public IInitializable,
                            public Subscriber {
 public:
  ErrorReceiver(Api::IAPIConnector& client, Api::IAPIConnectorObserbable& events, IMasterBridgeErrorObservable& masterErrors,
                const App::GameStrings::IGameStrings& strings)
      : client_(client), events_(events), masterErrors_(masterErrors), strings_(strings) {}

  void Initialize() override;

  [[nodiscard]] Stream<> OnStarted() const override { return events_.OnStarted().AsEvent(); }
  [[nodiscard]] Stream<int> OnCompleted() const override { return events_.OnCompleted(); }
  // Gives this object's own subject rather than the client's stream, so listeners get the
  // explained error and not the raw one.
  [[nodiscard]] Stream<Domain::Api::Model::Error> OnFailed() const override { return failed_; }
  [[nodiscard]] Stream<> OnCleared() const override { return events_.OnCleared(); }
  [[nodiscard]] Stream<> OnPauseCanceled() const override { return events_.OnPauseCanceled(); }

  void CancelPause() override { client_.CancelPause(); }
  void ReConnect() override { client_.ReConnect(); }
  void ClearConnectAll() override { client_.ClearConnectAll(); }

 private:
  // Chooses texts and at most one reaction flag from the code, and for some codes also from
  // IsRetry and IsResponseReceived. IsBackToHome is left to Initialize, which sets it for client
  // errors only.
  [[nodiscard]] Domain::Api::Model::Error Explain(const Api::Error& error) const;

  Api::IAPIConnector& client_;
  Api::IAPIConnectorObserbable& events_;
  IMasterBridgeErrorObservable& masterErrors_;
  const App::GameStrings::IGameStrings& strings_;
  // Fed by both sources, so a screen needs one subscription for client and master errors alike.
  Subject<Domain::Api::Model::Error> failed_;
};

}  // namespace Vorlan::Data::Repository
