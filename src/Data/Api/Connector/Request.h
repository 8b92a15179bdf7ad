#pragma once

#include "Data/Api/Connector/Connector.h"
#include "Data/Api/IAPIConnector.h"
#include "Data/Api/PostParameter.h"
#include "Data/Api/Response/SafeParse.h"
#include "Data/Api/UrlDefine.h"

/// How the connectors put their requests together.
namespace Vorlan::Data::Api::Connector {

using Kind = UrlDefine::Kind;

/// A POST without fields, whose answer is read as an `Answer`.
template <class Answer>
ConnectOne Post(Kind kind, Succeeded<Answer> succeeded, Failed failed) {
  ConnectOne request{.Url = UrlDefine::PathOf(kind)};
  request.Parser = [](std::string_view text) { return std::make_unique<Answer>(Response::SafeParse<Answer>(text)); };
  if (succeeded) {
    request.Succeeded = [succeeded = std::move(succeeded)](const Response::JsonResponseBase& answer) {
      succeeded(static_cast<const Answer&>(answer));
    };
  }
  if (failed) request.Failed = [failed = std::move(failed)](int, const std::string&) { failed(); };
  return request;
}

/// The same for a caller that wants nothing of the answer.
inline ConnectOne Post(Kind kind, Done done, Failed failed) {
  const auto dropAnswer = [done = std::move(done)](const Response::JsonResponseBase&) {
    if (done) done();
  };
  return Post<Response::JsonResponseBase>(kind, dropAnswer, std::move(failed));
}

template <class Callback>
ConnectOne Post(Kind kind, PostParameter::Fields fields, Callback succeeded, Failed failed) {
  ConnectOne request = Post(kind, std::move(succeeded), std::move(failed));
  request.Parameters = std::move(fields);
  return request;
}

/// Like `Post`, with any fields in the query.
template <class... Arguments>
ConnectOne Get(Kind kind, Arguments... arguments) {
  ConnectOne request = Post(kind, std::move(arguments)...);
  request.ConnectType = ConnectType::Get;
  return request;
}

/// Takes a success answer whose result `isWhole` finds wanting for one that cannot be read, as one cut short is: for a request
/// without whose result the caller cannot go on, which would otherwise stop with the player told nothing. `wanting` names
/// what such an answer lacks, in the error that it logs.
template <class Answer, class IsWhole>
ConnectOne RequiringWhole(ConnectOne request, IsWhole isWhole, std::string wanting = "what was asked for") {
  request.Parser = [isWhole = std::move(isWhole),
                    wanting = std::move(wanting)](std::string_view text) -> std::unique_ptr<Response::JsonResponseBase> {
    auto answer = std::make_unique<Answer>(Response::SafeParse<Answer>(text));
    if (!answer->JsonData && !answer->IsError() && !(answer->Result && isWhole(*answer->Result))) {
      Log::Error("The server's answer lacks {}.", wanting);
      answer->JsonData = std::string(text);
    }
    return answer;
  };
  return request;
}

/// A list read again, for a screen that has nothing else to show for a request that the server has carried out, asks for the
/// whole list: an answer that `isWhole` finds wanting counts as one cut short, and any failure gets the reaction that the
/// reading promises. A list read to be shown is left as it is.
template <class Answer, class IsWhole>
ConnectOne Read(Reading reading, ConnectOne request, IsWhole isWhole, std::string wanting) {
  if (reading == Reading::ToShow) return request;
  request = RequiringWhole<Answer>(std::move(request), std::move(isWhole), std::move(wanting));
  request.IsRetrySelect = true;
  request.IsBackToHomeOnFailure = true;
  return request;
}

/// Leaves the request's failures to its caller: no common error modal opens.
inline ConnectOne HandledByCaller(ConnectOne request) {
  request.IsFailureHandled = true;
  return request;
}

}  // namespace Vorlan::Data::Api::Connector
