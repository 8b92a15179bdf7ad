/*
 * Produces a key stream from the pass phrase, the salt and the position in the file, and combines
 * it with the bytes. Each 16-byte block depends only on its own number, so `Read` can start
 * anywhere after a seek.
 */
#include "ZqLibrary/ContentDelivery/SeekableAesStream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace Vorlan::ZqLibrary::ContentDelivery {
namespace {

static_assert(std::endian::native == std::endian::little, "the counter is stored little-endian");

constexpr std::size_t BlockSize = Crypto::Aes128::BlockSize;
constexpr int KeyIterations = 100;
/// Enough for the processor to work on many blocks at once, and few enough to stay in its nearest cache.
constexpr std::size_t BlocksPerBatch = 512;

std::string DeriveKey(std::string_view password, std::string_view salt) {
  std::string digest = std::string(password).append(salt);
  for (int i = 0; i < KeyIterations; ++i) digest = Crypto::Sha1(digest);
  // Keeps 16 of the digest's 20 bytes, the length of an AES-128 key.
  return digest.substr(0, BlockSize);
}

void Combine(std::span<char> bytes, const std::uint8_t* keyStream) {
  std::transform(bytes.begin(), bytes.end(), keyStream, bytes.begin(), std::bit_xor<char>());
}

}  // namespace

BundleCipher::BundleCipher(std::string_view password, std::string_view salt) : aes_(DeriveKey(password, salt)) {}

void BundleCipher::Cipher(std::span<char> bytes, std::int64_t position) {
  // Blocks count from 1. Position 40 starts in block 3 with 8 bytes skipped, and 10 bytes from
  // there need (8 + 10 + 15) / 16 = 2 blocks.
  std::uint64_t counter = static_cast<std::uint64_t>(position) / BlockSize + 1;
  std::size_t skipped = static_cast<std::uint64_t>(position) % BlockSize;
  std::array<std::uint8_t, BlocksPerBatch * BlockSize> keyStream;
  while (!bytes.empty()) {
    const std::size_t count = std::min(bytes.size(), keyStream.size() - skipped);
    const std::size_t blocks = (skipped + count + BlockSize - 1) / BlockSize;
    for (std::size_t block = 0; block < blocks; ++block) {
      const std::array<std::uint64_t, 2> counterBlock{counter++, 0};
      std::memcpy(&keyStream[block * BlockSize], &counterBlock, BlockSize);
    }
    aes_.EncryptBlocks(std::span(keyStream).first(blocks * BlockSize));
    Combine(bytes.first(count), &keyStream[skipped]);
    bytes = bytes.subspan(count);
    // Only the first batch can start inside a block; it ends on a block boundary unless the bytes
    // run out.
    skipped = 0;
  }
}

std::size_t SeekableAesStream::Read(std::span<char> buffer) {
  // Taken before the read, which moves the position on; the key stream must match where the bytes
  // began.
  const std::int64_t position = Position();
  const std::size_t count = baseStream_->Read(buffer);
  cipher_.Cipher(buffer.first(count), position);
  return count;
}

}  // namespace Vorlan::ZqLibrary::ContentDelivery
