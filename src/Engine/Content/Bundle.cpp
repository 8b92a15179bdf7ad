/*
 * Packs files into one archive and reads them back by position: a signature, an index size of
 * fixed width, a JSON index of paths and sizes, then the files' bytes with nothing between them.
 * The constructor turns the sizes into offsets. Reads by path, by address or of the whole set then
 * go through the private Read, which moves the shared stream under a lock; the index stays as
 * built, so looking into it takes none.
 */
#include "Engine/Content/Bundle.h"

#include <vector>

#include "Core/Json/Json.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::Engine {
namespace {

constexpr std::string_view Signature = "VORLAN1:";
constexpr int IndexSizeDigits = 8;
constexpr std::int64_t HeaderSize = Signature.size() + IndexSizeDigits;

struct IndexEntry {
  std::string path;
  std::uint32_t size = 0;
  VORLAN_FIELDS(path, size)
};

}  // namespace

// Opened at its end, so that tellg gives the length; file_ is declared before length_ and so is
// open by then.
FileStream::FileStream(const std::filesystem::path& path)
    : file_(path, std::ios::binary | std::ios::ate), length_(file_.tellg()) {
  if (!file_) Fail("Cannot read {}", path.string());
}

std::size_t FileStream::Read(std::span<char> buffer) {
  // A read that met the end leaves the fail bit set, and the next one would give nothing.
  file_.clear();
  const std::streamsize count = file_.seekg(position_).read(buffer.data(), std::ssize(buffer)).gcount();
  position_ += count;
  return static_cast<std::size_t>(count);
}

Bundle::Bundle(std::unique_ptr<ISeekableStream> stream) : stream_(std::move(stream)) {
  const std::string header = Read(Extent{0, HeaderSize});
  const auto indexSize = Text::ParseNumber<std::uint32_t>(std::string_view(header).substr(Signature.size()));
  if (!header.starts_with(Signature) || !indexSize) Fail("This is no bundle, or it was enciphered with another pass phrase.");

  std::vector<IndexEntry> entries;
  try {
    entries = Json::Parse<std::vector<IndexEntry>>(Read(Extent{HeaderSize, *indexSize}));
  } catch (const Json::Error& error) {
    Fail("The bundle's index cannot be read: {}", error.what());
  }
  std::int64_t offset = HeaderSize + *indexSize;
  // Offsets are not stored but summed: with an index of 40 bytes and files of 5 and 7, they start
  // at 56 and 61, and the stream must end at 68.
  for (IndexEntry& entry : entries) {
    if (!Files::IsPlainPath(entry.path)) Fail("The bundle names the bad path \"{}\".", entry.path);
    index_[std::move(entry.path)] = {offset, entry.size};
    offset += entry.size;
  }
  if (offset != stream_->Length()) Fail("The bundle has {} bytes instead of {}.", stream_->Length(), offset);
}

std::string Bundle::Pack(const FileSet& files) {
  std::vector<IndexEntry> entries;
  for (const auto& [path, bytes] : files) entries.push_back({path, static_cast<std::uint32_t>(bytes.size())});
  const std::string index = Json::Write(entries);
  // The size is padded with zeros, 57 as "00000057", so the header's length never varies.
  std::string bundle = fmt::format("{}{:0{}}{}", Signature, index.size(), IndexSizeDigits, index);
  // The same order as the index, from which the offsets are derived.
  for (const auto& [path, bytes] : files) bundle += bytes;
  return bundle;
}

std::optional<std::string> Bundle::Read(std::string_view path) {
  const auto entry = index_.find(path);
  return entry != index_.end() ? std::optional(Read(entry->second)) : std::nullopt;
}

FileSet Bundle::ReadAddress(std::string_view address) {
  const std::string stem = std::string(address) + '.';
  FileSet files;
  // The dot in the stem keeps "Icons/Gem2.svg" out of "Icons/Gem", and the check below
  // "Icons/Gem.old.svg".
  for (auto entry = index_.lower_bound(stem); entry != index_.end() && entry->first.starts_with(stem); ++entry) {
    const std::string_view extension = std::string_view(entry->first).substr(stem.size());
    if (extension.find_first_of("./") == std::string_view::npos) files.emplace(entry->first, Read(entry->second));
  }
  return files;
}

FileSet Bundle::ReadAll() {
  FileSet files;
  for (const auto& [path, extent] : index_) files[path] = Read(extent);
  return files;
}

std::string Bundle::Read(Extent extent) {
  // Checked first, so that a forged size allocates nothing.
  if (extent.offset + extent.size > stream_->Length()) Fail("The bundle is cut short.");
  std::string bytes(static_cast<std::size_t>(extent.size), '\0');
  const std::scoped_lock lock(reading_);
  stream_->Seek(extent.offset);
  if (stream_->Read(bytes) != bytes.size()) Fail("The bundle cannot be read.");
  return bytes;
}

}  // namespace Vorlan::Engine
