/*
 * Pins the bundle cipher to fixed key-stream bytes, then checks that a stream over an encrypted
 * file gives back the plain bytes from several positions and with several buffer sizes.
 */
#include <gtest/gtest.h>

#include "Core/Random.h"
#include "Engine/Storage/Files.h"
#include "Support/Files/TempFolder.h"
#include "ZqLibrary/ContentDelivery/SeekableAesStream.h"

namespace Vorlan::ZqLibrary::ContentDelivery {
namespace {

TEST(BundleCipher, MatchesKnownKeyStreams) {
  // The second case straddles a 16-byte block: its 81 and 44 are bytes 15 and 16 of the first
  // case's stream. The last position is 2^36 + 7, so its block index, 2^32, no longer fits in 32
  // bits.
  const struct {
    const char* file;
    std::int64_t position;
    std::string hex;
  } cases[] = {
      {"units.bundle", 0, "9f7b1aecd0bb2c3175862f6c8603f681444d621471f196ef1cc1207e45c003cf"},
      {"units.bundle", 15, "8144"},
      {"maps.v2.bundle", 4090, "9a187e62f86ed5b05aa63bde3d78ce3b52f30d4df967df34"},
      {"maps.v2.bundle", 68719476743, "e1d623ef318a01d433a5c2cbb58c3cab"},
  };
  for (const auto& [file, position, hex] : cases) {
    // Ciphering zeros leaves the bare key stream.
    std::string bytes(hex.size() / 2, '\0');
    BundleCipher("testword", BundleCipher::SaltOf(file)).Cipher(bytes, position);
    EXPECT_EQ(Crypto::ToHex(bytes), hex);
  }
}

TEST(SeekableAesStream, ReadsTheSameInAnyChunksFromAnyPosition) {
  SeededRandom random(1);
  std::string plain(20'000, '\0');
  for (char& byte : plain) byte = static_cast<char>(random.Range(0, 256));
  std::string stored = plain;
  BundleCipher("word", "salt").Cipher(stored, 0);
  const Testing::TempFolder folder;
  Engine::Files::Write(folder / "file", stored);

  SeekableAesStream stream(std::make_unique<Engine::FileStream>(folder / "file"), "word", "salt");
  // One stream serves all sizes, so each later Seek must also recover from having read to the end.
  for (const std::size_t chunk : {1, 15, 16, 17, 4096, 30'000}) {
    const int start = random.Range(0, 5000);
    stream.Seek(start);
    std::string read;
    std::string buffer(chunk, '\0');
    while (const std::size_t count = stream.Read(buffer)) read.append(buffer, 0, count);
    EXPECT_TRUE(read == plain.substr(start)) << chunk;
  }
}

}  // namespace
}  // namespace Vorlan::ZqLibrary::ContentDelivery
