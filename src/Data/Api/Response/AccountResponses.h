/*
 * Holds the payloads for start-up, the user, account take-over and a debug list, read from JSON
 * into the `Result` of an `ApiResponse`. Take-over is split over three answers: one brings a
 * password, one a user id, and one the whole identity. One further answer is the bare envelope
 * without a payload.
 */
#pragma once

#include "Data/Api/Response/JsonResponseBase.h"
#include "Data/Api/Response/UserRecords.h"

namespace Vorlan::Data::Api::Response {

/// `TermsOfServiceVersion` is an integer written as text.
struct StartUpData {
  std::string AppVersion;
  std::string AppStoreUrl;
  std::string PlayStoreUrl;
  std::string TermsOfServiceVersion;
  VORLAN_FIELDS(AppVersion, AppStoreUrl, PlayStoreUrl, TermsOfServiceVersion)
};
using StartUpApiResponse = ApiResponse<StartUpData>;

/// `ResponseToken` goes into the header of every later request.
struct UserResponseData {
  std::optional<Response::User::User> User;
  std::string ResponseToken;
  VORLAN_FIELDS(User, ResponseToken)
};
using UserApiResponse = ApiResponse<UserResponseData>;

// `Redaction::Body` masks `Password` by its key, so a renamed field needs its new name in
// `SecretKeys` as well.
struct TakeOverData {
  std::string Password;
  VORLAN_FIELDS(Password)
};
using TakeOverApiResponse = ApiResponse<TakeOverData>;

struct TakeOverCheckData {
  std::string UserId;
  VORLAN_FIELDS(UserId)
};
using TakeOverCheckApiResponse = ApiResponse<TakeOverCheckData>;

/// The identity to switch to.
struct TakeOverRunData {
  // Text here, while `LoginData` holds `UserId` as an int, so comparing the two takes a
  // conversion.
  std::string UserId;
  std::string Uuid;
  std::string UidHash;
  VORLAN_FIELDS(UserId, Uuid, UidHash)
};
using TakeOverRunApiResponse = ApiResponse<TakeOverRunData>;

using VorlanStrondApiResponse = JsonResponseBase;

struct DebugApiResponseData {
  std::string URL;
  std::string Title;
  std::vector<std::string> PostKeyList;
  VORLAN_FIELDS(URL, Title, PostKeyList)
};

struct DebugApiResponseListData {
  std::vector<DebugApiResponseData> ApiList;
  VORLAN_FIELDS(ApiList)
};
using DebugApiListApiResponse = ApiResponse<DebugApiResponseListData>;

}  // namespace Vorlan::Data::Api::Response
