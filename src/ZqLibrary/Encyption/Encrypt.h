#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Core/Crypto/Crypto.h"

namespace Vorlan::ZqLibrary::Encyption {

/// Enciphers a text into Base64. The initialisation vector is fixed, so equal texts give equal results, which look-ups by an
/// enciphered name rely on. Immutable, and safe to share between threads.
class Encrypt {
 public:
  Encrypt(std::string_view key, std::string_view iv) : cipher_(key, iv) {}

  [[nodiscard]] std::string EncryptData(std::string_view text) const { return Crypto::ToBase64(cipher_.Encrypt(text)); }

  /// A deciphered text, or the cipher's message of why there is none.
  struct Deciphered {
    std::optional<std::string> text;
    std::string_view failure;
  };

  /// No text for one that is damaged or was enciphered under another key. The message tells which, and holds nothing of the text.
  [[nodiscard]] Deciphered TryDecryptData(std::string_view base64) const {
    auto bytes = Crypto::FromBase64(base64);
    if (!bytes) return {.failure = "The text is not Base64."};
    if (bytes->empty() || bytes->size() % cipher_.BlockSize() != 0)
      return {.failure = "The data is not a whole number of blocks."};
    auto text = cipher_.Decrypt(std::move(*bytes));
    return text ? Deciphered{.text = std::move(text)} : Deciphered{.failure = "The padding is invalid."};
  }

  /// None for a text that is damaged or was enciphered under another key.
  [[nodiscard]] std::optional<std::string> DecryptData(std::string_view base64) const { return TryDecryptData(base64).text; }

 private:
  Crypto::RijndaelCbc cipher_;
};

}  // namespace Vorlan::ZqLibrary::Encyption
