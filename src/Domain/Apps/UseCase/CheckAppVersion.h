#pragma once

#include <string_view>

namespace Vorlan::Domain::Apps::UseCase {

/// Compares versions of two to four numbers, where a missing number is lower than 0. It answers -1 when the current version is
/// the lower, 1 when it is the higher, and otherwise 0, as it also does, with an error log, for a text that is no version.
class CheckAppVersion {
 public:
  /// The current version is the app's own.
  [[nodiscard]] int Do(std::string_view targetVersion) const;
  [[nodiscard]] int Do(std::string_view targetVersion, std::string_view currentVersion) const;
};

using ICheckAppVersion = CheckAppVersion;

}  // namespace Vorlan::Domain::Apps::UseCase
