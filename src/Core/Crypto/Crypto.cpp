/*
 * Wraps OpenSSL's digests, Base64 coding and AES block function so that callers deal in strings
 * and spans of bytes. Md5 and Sha1 share Digest, and FromBase64 can divide a long text among
 * threads. Aes128 sets its key once in a context that each EncryptBlocks call reuses. Results
 * passed to Require throw unless they are 1, whereas malformed Base64 yields an empty optional.
 */
#include "Core/Crypto/Crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

#include "Core/ThreadPool.h"

namespace Vorlan::inline Core::Crypto {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

void Require(int result) {
  if (result != 1) throw std::runtime_error("The cryptographic library refused an operation");
}

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
  std::string digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)), '\0');
  Require(EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, algorithm, nullptr));
  return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }
std::string Sha1(std::string_view bytes) { return Digest(bytes, EVP_sha1()); }

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string hex;
  // The byte is unsigned so that the shift cannot give a negative index; 0xa7 becomes "a7".
  for (const unsigned char byte : bytes) hex += {Digits[byte >> 4], Digits[byte & 0xf]};
  return hex;
}

std::string ToBase64(std::string_view bytes) {
  // Each group of three bytes, even an incomplete one, takes four characters: 4 bytes give (4 + 2)
  // / 3 * 4 = 8.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  // Counts everything from the first "=". "QQ==" gives 2, "Q=Q=" gives 3 and is refused, and
  // "QQ=Q" gives 2 but fails on its last character.
  const std::size_t padding = text.size() - std::min(text.find('='), text.size());
  if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '=')) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  // A large text is decoded in parts side by side, each a whole number of four-character groups.
  const std::size_t groups = text.size() / 4;
  const std::size_t parts = ParallelParts(text.size(), std::size_t{256} << 10);
  // Chars rather than bools, whose packed bits several threads could not write at once.
  std::vector<char> isGood(parts, 0);
  ParallelFor(parts, [&](std::size_t part) {
    const std::size_t first = groups * part / parts;
    const std::size_t length = (groups * (part + 1) / parts - first) * 4;
    // The decoder trims whitespace at the ends, so only the full length proves that every
    // character counted.
    isGood[part] = EVP_DecodeBlock(Bytes(bytes) + first * 3, Bytes(text) + first * 4, static_cast<int>(length)) ==
                   static_cast<int>(length / 4 * 3);
  });
  if (!std::ranges::all_of(isGood, [](char good) { return good != 0; })) return std::nullopt;
  // Padding was decoded as zero bytes, which are cut off here.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

Aes128::Aes128(std::string_view key) : context_(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
  if (key.size() != BlockSize) throw std::invalid_argument("An AES-128 key has 16 bytes");
  Require(EVP_EncryptInit_ex(context_.get(), EVP_aes_128_ecb(), nullptr, Bytes(key), nullptr));
}

void Aes128::EncryptBlocks(std::span<std::uint8_t> blocks) {
  // The context would hold back an incomplete block and mix it into the next call.
  if (blocks.size() % BlockSize != 0) throw std::invalid_argument("AES enciphers whole blocks");
  int written = 0;
  Require(EVP_EncryptUpdate(context_.get(), blocks.data(), &written, blocks.data(), static_cast<int>(blocks.size())));
}

}  // namespace Vorlan::inline Core::Crypto
