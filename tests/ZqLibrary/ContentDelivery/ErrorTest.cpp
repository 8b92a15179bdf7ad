/*
 * Feeds Error hand-made exceptions and checks the message or code it settles on, whether the
 * failure is direct, nested or a null pointer.
 */
#include <gtest/gtest.h>

#include "Engine/Content/BundleProvider.h"
#include "ZqLibrary/ContentDelivery/Error.h"

namespace Vorlan::ZqLibrary::ContentDelivery {
namespace {

std::exception_ptr Remote(const char* message, std::optional<std::string> requestError) {
  return std::make_exception_ptr(Engine::RemoteProviderException(message, std::move(requestError)));
}

// The inner handler nests the caught exception in a new one, which the outer handler captures as a
// pointer.
std::exception_ptr Wrapped(const std::exception_ptr& inner) try {
  try {
    std::rethrow_exception(inner);
  } catch (...) {
    std::throw_with_nested(std::runtime_error("outer"));
  }
} catch (...) {
  return std::current_exception();
}

TEST(ContentError, ClassifiesByTheRequestsTextInTableOrder) {
  EXPECT_EQ(Error(Remote("タイムアウト", "リクエストは中止されました")).Message(), "リクエストがキャンセルされた");
  // With no request text the exception's own message decides: it names the timeout first, yet
  // memory wins.
  EXPECT_EQ(Error(Wrapped(Remote("タイムアウト、メモリ不足", std::nullopt))).ErrorCode(), ErrorCode::NotEnoughMemory);
  EXPECT_EQ(Error(std::make_exception_ptr(std::runtime_error("タイムアウト"))).Message(), "不明なエラー");
  EXPECT_EQ(Error(nullptr).ErrorCode(), ErrorCode::RequestCanceled);
}

}  // namespace
}  // namespace Vorlan::ZqLibrary::ContentDelivery
