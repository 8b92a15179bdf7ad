#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Core/Enum.h"
#include "Core/Format.h"

namespace Vorlan::App::GameStrings {

/// The app's fixed texts. An enumerator's name is the text's key in the built-in table and in the server's.
VORLAN_ENUM(GameStringKey, ConnectionErrorTitle, ConnectionUnstableErrorRetryMessage, ConnectionErrorShutDownMessage,
            ConnectionFailedTitle, ErrorDefaultTitle, TakeoverFinishTitle, TakeoverFinishMessage, UserNotFoundErrorTitle,
            UserNotFoundErrorMessageFormat, AlreadyTakeoverErrorTitle, AlreadyTakeoverErrorMessageFormat,
            TakeoverFunctionErrorTitle, HaveUpdateErrorTitle, HaveUpdateErrorMessage, DataMismatchTitle, DataMismatchMessage,
            UserTakeoverBothErrorMessageFormat, SuggestAppsTryMessage, ConnectingTitle, ConnectingMessage,
            ConfirmRetryYesNoMessage, UpdateDataTitle, UpdateDataMessage, DownloadChecks, DownloadResources, ConfirmModalTitle,
            ConfirmModalMessageTitleBack, ConfirmModalMessageAppQuit, ConfirmUseCoinMessage, UserDataDeleteTitle,
            UserDataDeleteMessage, UserDataDeleteConfirmTitle, UserDataDeleteConfirmMessage, DailySessionExpired,
            MasterVersionGroupIsEmptyOrNullTitle, MasterVersionGroupIsEmptyOrNullMessage);

/// Looks texts up: the server's first, then the built-in ones.
class IGameStrings {
 public:
  virtual ~IGameStrings() = default;

  /// An unknown key is logged and gives the empty text.
  [[nodiscard]] virtual std::string GetString(std::string_view key) const = 0;
  [[nodiscard]] std::string GetString(GameStringKey key) const { return GetString(EnumName(key)); }

  template <class... Args>
  [[nodiscard]] std::string GetStringFormat(GameStringKey key, const Args&... arguments) const {
    return Format(GetString(key), arguments...);
  }
};

using TextTable = std::map<std::string, std::string, std::less<>>;

class IGameStringsLoader {
 public:
  virtual ~IGameStringsLoader() = default;
  /// Reads the built-in texts from "key,text" lines, in which "\n" is a line break and "[Coin]" a game word. A bad line throws
  /// and leaves the table as it was.
  virtual void Deserialize(std::string_view text) = 0;
  /// Replaces all the server's texts, which are taken as they stand.
  virtual void SetServerGameStrings(TextTable texts) = 0;
};

}  // namespace Vorlan::App::GameStrings
