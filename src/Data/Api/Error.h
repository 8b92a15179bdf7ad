#pragma once

#include <string>

namespace Vorlan::Data::Api {

/// Why a request failed. Negative codes are the client's own; the server may send others than these.
enum class ErrorCode {
  MasterVersionGroupIsNullOrEmpty = -5,
  HasUpdateData = -4,
  RetryOver = -3,
  Network = -2,
  Timeout = -1,
  Common = 100500,
  CommonBackTitle = 100501,
  ServerMaintenance = 100502,
  UuidNotFound = 100401,
  UserBan = 100402,
  UserNotFound = 100403,
  DeviceNotFound = 100404,
  UserIdMismatch = 100405,
  UserIdNotFound = 100406,
  BadStatus = 100408,
  DuplicateUniqueKey = 100600,
  ParamIllegal = 100702,
  QuestNotFound = 113001,
  QuestCostNotEnough = 113002,
  UserNotQuestBattle = 113003,
  QuestBattleStatusInvalid = 113004,
  QuestRemainingContinueCount = 113005,
  QuestRewardNotFound = 113006,
  QuestCanNotSkip = 113007,
  QuestSkipUnreleased = 113008,
  UserTakeOverCommon = 119000,
  UserTakeOver = 100407,
  TakeOverDone = 119002,
  TakeOverBan = 119003,
  TakeOverLock = 119004,
  TakeOverMissLimit = 119005,
  TakeOverNotFound = 119006,
  TakeOverSameUser = 119007,
  DailySessionExpired = 102000,
};

/// A failure as the API client publishes it. Only the server's codes come with a message.
struct Error {
  ErrorCode Code{};
  std::string Url;
  std::string Message;
  bool IsResponseReceived = false;
  bool IsRetry = false;
  bool IsBackToHome = false;
};

}  // namespace Vorlan::Data::Api
