/*
 * Checks digests, Base64 and the Rijndael cipher in CBC mode against fixed answers and damaged
 * input. Ciphertext is compared as Base64, so the cipher tests lean on the codec tested before
 * them. Bad data comes back as nullopt, whereas a key of the wrong length throws.
 */
#include <gtest/gtest.h>

#include "Core/Crypto/Crypto.h"

namespace Vorlan::Crypto {
namespace {

// The key and the vector below have 32 characters each, so that substr can cut 16, 24 or 32 from
// them.
constexpr std::string_view Key = "k3Yq8ZtW1nB5vC7xR2mL9pD4sF6hJ0aE";
constexpr std::string_view Iv = "Qw7eR1tY5uI9oP3aS8dF2gH6jK0lZ4xC";

TEST(Crypto, DigestsMatchThePublishedValues) {
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Crypto, Base64IsStrict) {
  // Lengths 0 to 3 cover each amount of padding: "f" needs two signs, "fo" one and "foo" none. The
  // last entry has bytes above 127.
  for (const std::string bytes : {"", "f", "fo", "foo", "\xff\xfe\x01\x02"}) EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
  // Missing padding, data after padding, two texts joined together, foreign characters and blanks
  // are each refused.
  for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z!==", "    "}) EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

TEST(Crypto, RijndaelMatchesKnownAnswersAtEachBlockSize) {
  // The size sets the block as well as the key. Padding is always added: the empty text gives one
  // block of 32 bytes, and 32 letters give 64.
  const struct {
    std::size_t size;
    std::string plain;
    std::string base64;
  } cases[] = {
      {32, "", "s4Oi6xexmh4yVVS3EWyqDKewRDVS+RUeoOnxvneavao="},
      {32, "True", "trzFxI2efvQahJiXZi2nzylSgrYw+QR5+DxnX0uF1Wc="},
      {32, std::string(32, 'x'), "x4Phd0xeRFmFkjPXbbjc40TQn4DgqkrQbtC7IIBWIYpzmyjNTTztwHDyItX6LzDrMiC2EtlYpP0YJVgJqjhlyQ=="},
      {32, R"([{"Id":1,"Name":"出撃数が最大です"},{"Id":2,"Name":"拠点"}])",
       "pW1uAB1rQUEtfvVR0RanmW458hEHuOn+CsmpBBVtx85Ty4zdx5MEVGokHJapRp+KzzcyzosNQCMojuYeXw7Vi+yqa2LNDLest+9HWSDWpRAS3EzX0ot6+"
       "lS3bynRl30R"},
      {24, "twenty-four byte blocks here", "4Edkg4YSUIr4sHAPa8Shj8QcbzbxS7IPlQXpIvGqZYfYef1CIeFm0YIPBPq9huIw"},
      {16, "sixteen", "vpQo9drFICrTfO95Myi5AQ=="},
  };
  for (const auto& [size, plain, base64] : cases) {
    const RijndaelCbc cipher(Key.substr(0, size), Iv.substr(0, size));
    EXPECT_EQ(ToBase64(cipher.Encrypt(plain)), base64);
    EXPECT_EQ(cipher.Decrypt(*FromBase64(base64)), plain);
  }
}

TEST(Crypto, RijndaelRefusesWhatItDidNotWrite) {
  const RijndaelCbc cipher(Key, Iv);
  EXPECT_EQ(cipher.Decrypt(""), std::nullopt);
  // Without its first byte the 32-byte ciphertext is 31 long, which is no whole number of blocks.
  EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("True").substr(1)), std::nullopt);
  EXPECT_EQ(cipher.Decrypt(RijndaelCbc(Iv, Iv).Encrypt("True")), std::nullopt);
  EXPECT_THROW(RijndaelCbc("short", Iv), std::invalid_argument);
}

TEST(Crypto, LargeTextsAreDecodedAndDecipheredInPartsAlike) {
  std::string plain(800'005, '\0');
  // The pattern repeats after 251 bytes, which shares no factor with the 32-byte block, so
  // neighbouring blocks differ and a misplaced one would show.
  for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(i * 7919 % 251);
  const RijndaelCbc cipher(Key, Iv);
  const std::string base64 = ToBase64(cipher.Encrypt(plain));
  EXPECT_EQ(cipher.Decrypt(FromBase64(base64).value()), plain);

  std::string spoilt = base64;
  // The bad character stands far from both ends, so a decoder working in parts must report a fault
  // from the middle.
  spoilt[spoilt.size() / 2] = '!';
  EXPECT_EQ(FromBase64(spoilt), std::nullopt);
  std::string flipped = *FromBase64(base64);
  flipped[flipped.size() / 2] ^= 1;
  const auto damaged = cipher.Decrypt(flipped);
  // The last block, which holds the padding, is untouched, so deciphering still succeeds. The
  // 800,005 bytes are padded to 800,032; the flipped byte is 400,016, and its block starts at
  // 400,000.
  ASSERT_TRUE(damaged);
  // Only the damaged block and the bit after it in the next block change.
  const std::size_t block = flipped.size() / 2 / 32 * 32;
  EXPECT_EQ(damaged->substr(0, block), plain.substr(0, block));
  EXPECT_NE(damaged->substr(block, 32), plain.substr(block, 32));
  EXPECT_EQ(damaged->substr(block + 64), plain.substr(block + 64));
}

}  // namespace
}  // namespace Vorlan::Crypto
