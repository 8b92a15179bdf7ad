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

  /// None for a text that is damaged or was enciphered under another key.
  [[nodiscard]] std::optional<std::string> DecryptData(std::string_view base64) const {
    auto bytes = Crypto::FromBase64(base64);
    return bytes ? cipher_.Decrypt(std::move(*bytes)) : std::nullopt;
  }

 private:
  Crypto::RijndaelCbc cipher_;
};

}  // namespace Vorlan::ZqLibrary::Encyption
