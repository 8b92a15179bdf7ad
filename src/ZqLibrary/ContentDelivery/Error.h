#pragma once

#include <exception>
#include <string_view>

#include "Core/Enum.h"

namespace Vorlan::ZqLibrary::ContentDelivery {

VORLAN_ENUM(ErrorCode, RequestCanceled, BadUrl, NotEnoughMemory, NotConnected, CantWriteData, CantReadData, Timeout, Unknown);

/// A failed content operation, classified by the text of the request that caused it.
class Error {
 public:
  /// Looks through nested exceptions. Without an exception, the request counts as cancelled.
  explicit Error(std::exception_ptr exception);

  [[nodiscard]] const std::exception_ptr& Exception() const { return exception_; }
  [[nodiscard]] ContentDelivery::ErrorCode ErrorCode() const { return code_; }
  [[nodiscard]] std::string_view Message() const;

 private:
  std::exception_ptr exception_;
  ContentDelivery::ErrorCode code_;
};

}  // namespace Vorlan::ZqLibrary::ContentDelivery
