#pragma once

#include <optional>

#include "Engine/Content/Operation.h"
#include "ZqLibrary/ContentDelivery/Error.h"

namespace Vorlan::ZqLibrary::ContentDelivery {

/// How one content operation stands. A cheap value that stays up to date.
class DownloadStatus {
 public:
  explicit DownloadStatus(Engine::OperationHandle handle) : handle_(std::move(handle)) {}

  [[nodiscard]] bool IsDone() const { return handle_.IsDone(); }
  [[nodiscard]] bool IsError() const { return handle_.IsFailed(); }
  [[nodiscard]] Engine::ByteCounts GetDownloadStatus() const { return handle_.GetDownloadStatus(); }
  /// From 0 to 1.
  [[nodiscard]] float GetPercent() const { return handle_.PercentComplete(); }
  /// What went wrong, once it has failed.
  [[nodiscard]] std::optional<Error> GetError() const {
    return IsError() ? std::optional(Error(handle_.Exception())) : std::nullopt;
  }

 private:
  Engine::OperationHandle handle_;
};

}  // namespace Vorlan::ZqLibrary::ContentDelivery
