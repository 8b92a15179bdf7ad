/*
 * Implements Rijndael in CBC mode for keys and blocks of 16, 24 or 32 bytes. Look-up tables are
 * computed at compile time, and the constructor expands the key into round keys for both
 * directions. Encrypt pads its text and Decrypt checks and strips the padding; between these steps
 * both use Chain, which picks the block width from the initialisation vector. ChainAll then
 * divides the data into parts, and ChainBlocks runs the rounds over each block in place.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "Core/Crypto/Crypto.h"
#include "Core/ThreadPool.h"

namespace Vorlan::inline Core::Crypto {
namespace {

static_assert(std::endian::native == std::endian::little, "a column is a word with its first row in the lowest byte");

using Word = std::uint32_t;
using Box = std::array<std::uint8_t, 256>;

/// Multiplication in the cipher's field of 256 elements.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  std::uint8_t product = 0;
  // Adds a for each set bit of b and doubles it between bits. Addition in this field is exclusive
  // or.
  for (; b != 0; b >>= 1) {
    if (b & 1) product ^= a;
    // A doubling that overflows is reduced by the field's polynomial: 0x80 becomes 0x100, and then
    // 0x1b.
    a = static_cast<std::uint8_t>((a << 1) ^ (a & 0x80 ? 0x1b : 0));
  }
  return product;
}

constexpr Box MakeSubstitution() {
  // Zero has no inverse and the loop below never reaches it, so its entry is set here.
  Box box{0x63};
  // 3 generates the field and 0xf6 is its inverse, so the two powers stay each other's inverse.
  std::uint8_t value = 1;
  std::uint8_t inverse = 1;
  do {
    // For value 1 the inverse is 1, the rotations combine to 0x1f, and the entry is 0x1f ^ 0x63 =
    // 0x7c.
    box[value] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^ std::rotl(inverse, 4) ^ 0x63;
    value = Multiply(value, 3);
    inverse = Multiply(inverse, 0xf6);
  } while (value != 1);
  return box;
}

constexpr Box Invert(const Box& box) {
  Box inverse{};
  // The box is a permutation, so each entry is filled exactly once: box[0] is 0x63, hence
  // inverse[0x63] is 0.
  for (std::size_t i = 0; i < box.size(); ++i) inverse[box[i]] = static_cast<std::uint8_t>(i);
  return inverse;
}

/// One direction of the cipher: its substitution, and for each row the substitution and column mixing in one look-up.
struct Tables {
  Box substitution;
  std::array<std::array<Word, 256>, 4> mix{};

  constexpr Tables(const Box& box, std::array<std::uint8_t, 4> factors) : substitution(box) {
    for (std::size_t i = 0; i < box.size(); ++i) {
      Word column = 0;
      // In Forward, byte 0 is substituted by 0x63, whose products 0xc6, 0x63, 0x63 and 0xa5 make
      // the word 0xa56363c6.
      for (int row = 0; row < 4; ++row) column |= Word{Multiply(box[i], factors[row])} << (8 * row);
      // Each row of the mixing matrix is the one before it rotated, so the other rows need only a
      // rotated column: row 1 holds 0x6363c6a5 for byte 0.
      for (int row = 0; row < 4; ++row) mix[row][i] = std::rotl(column, 8 * row);
    }
  }
};

constexpr Tables Forward(MakeSubstitution(), {2, 1, 1, 3});
constexpr Tables Backward(Invert(Forward.substitution), {14, 9, 13, 11});

constexpr std::uint8_t Row(Word column, int row) { return static_cast<std::uint8_t>(column >> (8 * row)); }

Word Substitute(Word column) {
  Word result = 0;
  for (int row = 0; row < 4; ++row) result |= Word{Forward.substitution[Row(column, row)]} << (8 * row);
  return result;
}

std::vector<Word> ExpandKey(std::string_view key, std::size_t columns) {
  const std::size_t keyColumns = key.size() / sizeof(Word);
  // The longer of key and block sets the rounds: 4 and 4 columns give 10, and a key of 8 gives 14.
  // There is one more round key than rounds, because the first is applied before them.
  const std::size_t rounds = std::max(keyColumns, columns) + 6;
  std::vector<Word> words(columns * (rounds + 1));
  std::memcpy(words.data(), key.data(), key.size());
  std::uint8_t roundConstant = 1;
  for (std::size_t i = keyColumns; i < words.size(); ++i) {
    Word word = words[i - 1];
    if (i % keyColumns == 0) {
      // With the first row in the lowest byte, rotating right moves each byte up one row, and the
      // constant falls on the first row.
      word = Substitute(std::rotr(word, 8)) ^ roundConstant;
      roundConstant = Multiply(roundConstant, 2);
    } else if (keyColumns > 6 && i % keyColumns == 4) {
      // Only keys of 8 columns get this extra substitution, halfway between two rotated words.
      word = Substitute(word);
    }
    words[i] = words[i - keyColumns] ^ word;
  }
  return words;
}

/// The round keys backwards, the inner ones unmixed, which gives deciphering the same form as enciphering.
std::vector<Word> InvertKeys(const std::vector<Word>& keys, std::size_t columns) {
  std::vector<Word> inverted;
  // Reverses the order of the round keys but keeps the columns within each in order.
  for (auto round = keys.end(); round != keys.begin(); round -= columns) inverted.insert(inverted.end(), round - columns, round);
  // The first and last round keys are applied outside the column mixing and stay as they are. With
  // 4 columns and 44 words, words 4 to 39 are changed.
  for (Word& key : std::span(inverted).subspan(columns, inverted.size() - 2 * columns)) {
    // Backward.mix includes the inverse substitution, so substituting first cancels it and leaves
    // only the inverse mixing.
    const Word substituted = Substitute(key);
    key = 0;
    for (int row = 0; row < 4; ++row) key ^= Backward.mix[row][Row(substituted, row)];
  }
  return inverted;
}

template <int Columns>
using Block = std::array<Word, Columns>;

template <int Columns, bool Encrypting, bool Last>
Block<Columns> Round(const Block<Columns>& state, const Word* key) {
  constexpr const Tables& tables = Encrypting ? Forward : Backward;
  constexpr std::array Shifts = Columns == 8 ? std::array{0, 1, 3, 4} : std::array{0, 1, 2, 3};
  Block<Columns> next;
#pragma GCC unroll 8
  for (int column = 0; column < Columns; ++column) {
    next[column] = key[column];
#pragma GCC unroll 4
    for (int row = 0; row < 4; ++row) {
      // Deciphering shifts the other way, and adding Columns keeps the index from going negative.
      // For column 0, row 1 of a 4-column block, enciphering reads column 1 and deciphering column
      // 3.
      const std::uint8_t byte = Row(state[(column + (Encrypting ? Shifts[row] : Columns - Shifts[row])) % Columns], row);
      // The last round has no column mixing, so it uses the plain substitution.
      next[column] ^= Last ? Word{tables.substitution[byte]} << (8 * row) : tables.mix[row][byte];
    }
  }
  return next;
}

template <int Columns>
Block<Columns> Xor(Block<Columns> block, const Word* other) {
  for (int column = 0; column < Columns; ++column) block[column] ^= other[column];
  return block;
}

/// Chains the whole blocks of `data` in place, starting from the block `previous` that comes before them.
template <int Columns, bool Encrypting>
void ChainBlocks(std::span<char> data, Block<Columns> previous, const std::vector<Word>& keys) {
  const Word* lastKey = keys.data() + keys.size() - Columns;
  for (std::size_t offset = 0; offset < data.size(); offset += sizeof previous) {
    Block<Columns> input;
    std::memcpy(&input, data.data() + offset, sizeof input);
    // Enciphering mixes in the previous ciphertext before the rounds; deciphering removes it after
    // them.
    auto state = Xor<Columns>(Encrypting ? Xor<Columns>(input, previous.data()) : input, keys.data());
    for (const Word* key = keys.data() + Columns; key != lastKey; key += Columns)
      state = Round<Columns, Encrypting, false>(state, key);
    state = Round<Columns, Encrypting, true>(state, lastKey);
    if (!Encrypting) state = Xor<Columns>(state, previous.data());
    // Must be the ciphertext in both directions. When deciphering, that is the saved input, since
    // the data is about to be overwritten.
    previous = Encrypting ? state : input;
    std::memcpy(data.data() + offset, &state, sizeof state);
  }
}

/// Enciphering chains each block to the one before, but deciphering a block needs only the ciphertext before it, so a large
/// text is deciphered in parts side by side.
template <int Columns, bool Encrypting>
void ChainAll(std::string& data, std::string_view iv, const std::vector<Word>& keys) {
  constexpr std::size_t BlockSize = sizeof(Block<Columns>);
  const std::size_t blocks = data.size() / BlockSize;
  const std::size_t parts = Encrypting ? 1 : ParallelParts(data.size(), std::size_t{256} << 10);
  std::vector<std::size_t> starts(parts + 1);
  std::vector<Block<Columns>> previous(parts);
  // Multiplying before dividing makes the parts adjoin and cover every block: 10 blocks of 16
  // bytes in 4 parts start at 0, 32, 80 and 112, and the extra entry is the end, 160.
  for (std::size_t part = 0; part <= parts; ++part) starts[part] = blocks * part / parts * BlockSize;
  for (std::size_t part = 0; part < parts; ++part) {
    // Taken before any part is deciphered, since each overwrites its own ciphertext.
    std::memcpy(&previous[part], part == 0 ? iv.data() : data.data() + starts[part] - BlockSize, BlockSize);
  }
  ParallelFor(parts, [&](std::size_t part) {
    ChainBlocks<Columns, Encrypting>(std::span(data).subspan(starts[part], starts[part + 1] - starts[part]), previous[part],
                                     keys);
  });
}

template <bool Encrypting>
void Chain(std::string& data, std::string_view iv, const std::vector<Word>& keys) {
  switch (iv.size() / sizeof(Word)) {
    case 4:
      return ChainAll<4, Encrypting>(data, iv, keys);
    case 6:
      return ChainAll<6, Encrypting>(data, iv, keys);
    // Only 8 columns remain, since the constructor admits no other size.
    default:
      return ChainAll<8, Encrypting>(data, iv, keys);
  }
}

}  // namespace

RijndaelCbc::RijndaelCbc(std::string_view key, std::string_view iv) : iv_(iv) {
  if (!IsValidSize(key.size()) || !IsValidSize(iv.size())) {
    throw std::invalid_argument("A Rijndael key and initialisation vector have 16, 24 or 32 bytes");
  }
  encryptionKeys_ = ExpandKey(key, iv.size() / sizeof(Word));
  decryptionKeys_ = InvertKeys(encryptionKeys_, iv.size() / sizeof(Word));
}

std::string RijndaelCbc::Encrypt(std::string_view plain) const {
  // Ranges from 1 to a whole block, so there is always padding to strip. With 16-byte blocks, 5
  // bytes get 11 more and 16 bytes get 16 more.
  const std::size_t padding = iv_.size() - plain.size() % iv_.size();
  std::string data;
  data.reserve(plain.size() + padding);
  data.append(plain).append(padding, static_cast<char>(padding));
  Chain<true>(data, iv_, encryptionKeys_);
  return data;
}

std::optional<std::string> RijndaelCbc::Decrypt(std::string cipher) const {
  // Encrypt yields at least one block, and an empty text would have no last byte to read below.
  if (cipher.empty() || cipher.size() % iv_.size() != 0) return std::nullopt;
  std::string data = std::move(cipher);
  Chain<false>(data, iv_, decryptionKeys_);
  const std::size_t padding = static_cast<unsigned char>(data.back());
  // Must come before the scan, which would otherwise start before the data when the count exceeds
  // its length.
  if (padding == 0 || padding > iv_.size()) return std::nullopt;
  if (!std::all_of(data.end() - static_cast<std::ptrdiff_t>(padding), data.end(), [&](char c) { return c == data.back(); })) {
    return std::nullopt;
  }
  data.resize(data.size() - padding);
  return data;
}

}  // namespace Vorlan::inline Core::Crypto
