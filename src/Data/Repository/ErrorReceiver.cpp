#include "Data/Repository/ErrorReceiver.h"

namespace Vorlan::Data::Repository {

using Api::ErrorCode;
using Domain::Api::Model::Error;

void ErrorReceiver::Initialize() {
  events_.OnFailed().Subscribe(lifetime_, [this](const Api::Error& error) {
    Error shown = Explain(error);
    // Left alone, such a request's screen would wait for good for an answer that is not coming.
    shown.IsBackToHome =
        error.IsBackToHome && !(shown.IsRetry || shown.IsServerMaintenance || shown.IsBackToTitle || shown.IsShutDown);
    failed_.OnNext(std::move(shown));
  });
  masterErrors_.OnError().Subscribe(lifetime_, [this](ErrorCode code) { failed_.OnNext(Explain({.Code = code})); });
}

Error ErrorReceiver::Explain(const Api::Error& error) const {
  using enum App::GameStrings::GameStringKey;
  const auto text = [this](App::GameStrings::GameStringKey key) { return strings_.GetString(key); };
  const auto show = [&](std::string title, std::string message, bool Error::* reaction = nullptr) {
    Error shown{
        .ServerMessage = error.Message, .Title = std::move(title), .Message = std::move(message), .Code = ToNumber(error.Code)};
    if (reaction != nullptr) shown.*reaction = true;
    return shown;
  };

  switch (error.Code) {
    case ErrorCode::MasterVersionGroupIsNullOrEmpty:
      return show(text(MasterVersionGroupIsEmptyOrNullTitle), text(MasterVersionGroupIsEmptyOrNullMessage),
                  &Error::IsBackToTitle);
    case ErrorCode::HasUpdateData: {
      Error shown = show(text(UpdateDataTitle), text(UpdateDataMessage), &Error::IsShutDown);
      shown.ServerMessage = shown.Message;
      return shown;
    }
    case ErrorCode::Network:
      // A request that the server may already have carried out, and whose loss would cost the player what it paid for, is sent
      // again with its nonce, by which the server knows it, as is a list read again to show what such a request left; any other
      // ends the game.
      if (error.IsRetry) return show(text(ConnectionFailedTitle), text(ConfirmRetryYesNoMessage), &Error::IsRetry);
      [[fallthrough]];
    case ErrorCode::RetryOver:
    case ErrorCode::UserBan:
      return show("シャットダウン", text(ConnectionErrorShutDownMessage), &Error::IsShutDown);
    case ErrorCode::Timeout:
      if (error.IsResponseReceived) return show(text(DataMismatchTitle), text(DataMismatchMessage), &Error::IsBackToTitle);
      if (error.IsRetry) return show(text(ConnectionFailedTitle), text(ConfirmRetryYesNoMessage), &Error::IsRetry);
      return show(text(ConnectingTitle), text(ConnectingMessage));
    case ErrorCode::BadStatus:
    case ErrorCode::DuplicateUniqueKey:
    case ErrorCode::ParamIllegal:
      return show(text(HaveUpdateErrorTitle), text(HaveUpdateErrorMessage), &Error::IsBackToTitle);
    case ErrorCode::CommonBackTitle:
      return show(text(ConnectionErrorTitle), error.Message, &Error::IsBackToTitle);
    case ErrorCode::ServerMaintenance:
      return show(text(ConnectionErrorTitle), error.Message, &Error::IsServerMaintenance);
    case ErrorCode::DailySessionExpired:
      return show("日付更新", text(DailySessionExpired), &Error::IsBackToTitle);
    default:
      return show(text(ConnectionErrorTitle), error.Message);
  }
}

}  // namespace Vorlan::Data::Repository
