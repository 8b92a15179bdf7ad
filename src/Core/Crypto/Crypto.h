#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct evp_cipher_ctx_st;

/// Digests, encodings and ciphers. Bytes travel as `std::string`.
namespace Vorlan::inline Core::Crypto {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);

/// In lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// None unless the text is padded Base64 and nothing else.
std::optional<std::string> FromBase64(std::string_view text);

/// The AES-128 block function, from which a counter-mode key stream is made. For one thread at a time.
class Aes128 {
 public:
  static constexpr std::size_t BlockSize = 16;

  /// Throws `std::invalid_argument` unless the key has 16 bytes.
  explicit Aes128(std::string_view key);

  /// Enciphers whole blocks in place, each on its own.
  void EncryptBlocks(std::span<std::uint8_t> blocks);

 private:
  std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> context_;
};

/// Rijndael in CBC mode with PKCS#7 padding. The block is as long as the initialisation vector, so this is AES only when that
/// has 16 bytes. Immutable, and safe to share between threads.
class RijndaelCbc {
 public:
  /// Throws `std::invalid_argument` unless each has 16, 24 or 32 bytes.
  RijndaelCbc(std::string_view key, std::string_view iv);

  static constexpr bool IsValidSize(std::size_t bytes) { return bytes == 16 || bytes == 24 || bytes == 32; }

  [[nodiscard]] std::size_t BlockSize() const { return iv_.size(); }

  [[nodiscard]] std::string Encrypt(std::string_view plain) const;
  /// None when the length or the padding is wrong, as it nearly always is under another key.
  /// Deciphers in the text's own memory, which a caller may hand over.
  [[nodiscard]] std::optional<std::string> Decrypt(std::string cipher) const;

 private:
  std::string iv_;
  std::vector<std::uint32_t> encryptionKeys_;
  std::vector<std::uint32_t> decryptionKeys_;
};

}  // namespace Vorlan::inline Core::Crypto
