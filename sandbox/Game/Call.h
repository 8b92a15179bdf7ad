#pragma once

#include <map>

#include "Core/DateTime.h"
#include "Core/Random.h"
#include "sandbox/Game/Player.h"
#include "sandbox/Tables/GameData.h"

namespace Vorlan::Sandbox {

class Accounts;

/// The game's error codes that the sandbox sends.
enum class Code {
  UuidNotFound = 100401,
  UserNotFound = 100403,
  UserIdMismatch = 100405,
  UserIdNotFound = 100406,
  BadStatus = 100408,
  Common = 100500,
  ParamIllegal = 100702,
  DailySessionExpired = 102000,
  QuestNotFound = 113001,
  QuestCostNotEnough = 113002,
  UserNotQuestBattle = 113003,
  QuestBattleStatusInvalid = 113004,
  QuestRemainingContinueCount = 113005,
  QuestCanNotSkip = 113007,
  QuestSkipUnreleased = 113008,
  TakeOverNotFound = 119006,
  TakeOverSameUser = 119007,
};

/// Ends a request with an error code. Nothing that the request has changed is kept.
class Refusal : public std::runtime_error {
 public:
  Refusal(Code code, const std::string& why) : runtime_error(why), code(code) {}
  Code code;
};

/// Refuses the request unless `condition` holds.
void Require(bool condition, const std::string& whyNot, Code code = Code::ParamIllegal);

/// One request, and all that its handler may touch.
struct Call {
  using Fields = std::map<std::string, std::string, std::less<>>;

  /// A form or query field. Each refuses one that is missing or malformed.
  [[nodiscard]] const std::string& Text(std::string_view field) const;
  [[nodiscard]] Int Number(std::string_view field, Int min = 0, Int max = std::numeric_limits<Int>::max()) const;
  /// The numbers in a field such as "3,5,8".
  [[nodiscard]] std::vector<Int> Numbers(std::string_view field, std::string_view separator = ",") const;
  /// A field that holds a JSON object of numbers.
  [[nodiscard]] Row Record(std::string_view field, std::initializer_list<std::string_view> columns) const;
  /// Likewise the objects under `key` in a field such as `{"Items":[...]}`.
  [[nodiscard]] Table List(std::string_view field, std::string_view key, std::initializer_list<std::string_view> columns) const;

  /// Adds to one of the envelope's lists, such as "NewUnits".
  void Announce(const std::string& list, Json::Value entry) { announcements[list].AsArray().push_back(std::move(entry)); }

  /// The row with real dates for those like "today+3". An end date is the last second of its day.
  [[nodiscard]] Row Dated(Row row) const;
  [[nodiscard]] Table Dated(Table rows) const;
  [[nodiscard]] std::string Today() const { return now.ToString("yyyy-MM-dd"); }
  /// True `rate` times in 10000.
  bool Chance(Int rate) { return random.Range(0, TenThousand) < rate; }
  /// A row, drawn by its `Weight`.
  Row Draw(const Table& rows);

  std::string path;
  Fields fields;
  DateTime now;
  const GameData& data;
  IRandom& random;
  Accounts& accounts;
  Player player{0, ""};  ///< Has the id 0 at an endpoint that anyone may call.
  Row announcements;
};

}  // namespace Vorlan::Sandbox
