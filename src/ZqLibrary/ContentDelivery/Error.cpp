/*
 * Reduces an exception to one error code and a fixed message. The constructor unwraps the
 * exception down to the request's text, and the first row of `Matches` found in that text gives
 * the code. The code then indexes `Messages`, so that array must keep the order of the
 * enumeration.
 */
#include "ZqLibrary/ContentDelivery/Error.h"

#include <array>
#include <utility>

#include "Core/Text.h"
#include "Engine/Content/BundleProvider.h"

namespace Vorlan::ZqLibrary::ContentDelivery {
namespace {

/// By code.
constexpr std::array<std::string_view, 8> Messages{"リクエストがキャンセルされた",
                                                   "URLが不正",
                                                   "メモリが足りない",
                                                   "ネットワークに接続されていない",
                                                   "ダウンロードデータを書き込めない",
                                                   "ダウンロードデータを読み込めない",
                                                   "タイムアウト",
                                                   "不明なエラー"};

/// The first that occurs in a failure's text decides.
constexpr std::pair<std::string_view, ErrorCode> Matches[] = {
    {"リクエストがキャンセル", ErrorCode::RequestCanceled},
    {"リクエストは中止", ErrorCode::RequestCanceled},
    {"不正な形式のURL", ErrorCode::BadUrl},
    {"メモリ不足", ErrorCode::NotEnoughMemory},
    {"インターネット接続", ErrorCode::NotConnected},
    {"データを書き込めません", ErrorCode::CantWriteData},
    {"データを読み取れません", ErrorCode::CantReadData},
    {"タイムアウト", ErrorCode::Timeout},
};

ErrorCode CodeOf(std::string_view text) {
  // The order of the rows decides, not the place in the text: one that holds both "タイムアウト" and
  // "インターネット接続" gives `NotConnected`.
  for (const auto& [match, code] : Matches) {
    if (Text::Contains(text, match)) return code;
  }
  return ErrorCode::Unknown;
}

ErrorCode CodeOf(const std::exception_ptr& exception) {
  try {
    if (exception) std::rethrow_exception(exception);
  } catch (const Engine::RemoteProviderException& remote) {
    return CodeOf(remote.RequestError().value_or(remote.what()));
  } catch (const std::nested_exception& outer) {
    return CodeOf(outer.nested_ptr());
  } catch (const std::exception&) {
    // It did not come from a request.
  }
  return ErrorCode::Unknown;
}

}  // namespace

// `code_` is computed from `exception_`, since the parameter has been moved from by then; this
// relies on `exception_` being declared first.
Error::Error(std::exception_ptr exception)
    : exception_(std::move(exception)), code_(exception_ ? CodeOf(exception_) : ContentDelivery::ErrorCode::RequestCanceled) {}

std::string_view Error::Message() const { return Messages.at(static_cast<std::size_t>(code_)); }

}  // namespace Vorlan::ZqLibrary::ContentDelivery
