/*
 * Keeps each table's JSON as an enciphered file whose path is derived from the table's name. Save
 * enciphers before it hands the write over, and Load reads and deciphers in the calling thread.
 */
#include "ZqLibrary/TableHandling/LocalMasterStorage.h"

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::ZqLibrary::TableHandling {
namespace {

constexpr std::string_view PrefixMasterName = "Master";

std::string Md5Sum(std::string_view text) { return Crypto::ToHex(Crypto::Md5(text)); }

}  // namespace

// The tables get a folder to themselves because DeleteAll empties the whole of it.
LocalMasterStorage::LocalMasterStorage(const std::filesystem::path& dataFolder, Encyption::Encrypt cipher)
    : folder_(dataFolder / Md5Sum(PrefixMasterName)), cipher_(std::move(cipher)) {}

Engine::Files::Written LocalMasterStorage::Save(std::string_view json, std::string_view masterName) {
  return Engine::Files::WriteLater(GetLocalMasterDataFileFullPath(masterName), cipher_.EncryptData(json));
}

std::optional<std::string> LocalMasterStorage::Load(std::string_view masterName) const {
  try {
    const std::string stored = Engine::Files::Read(GetLocalMasterDataFileFullPath(masterName)).value_or("");
    // A missing file and an empty one both give empty text, which callers can tell from the
    // nullopt of a failed read. Nothing is deciphered then.
    if (stored.empty()) return stored;
    auto deciphered = cipher_.TryDecryptData(stored);
    if (deciphered.text) return std::move(deciphered.text);
    Log::Info("[Scene]{}", deciphered.failure);
  } catch (const Failure& failure) {
    Log::Info("[Scene]{}", failure.what());
  }
  return std::nullopt;
}

void LocalMasterStorage::DeleteAll() { static_cast<void>(Engine::Files::EmptyFolderLater(folder_)); }

std::filesystem::path LocalMasterStorage::GetLocalMasterDataFileFullPath(std::string_view masterName) const {
  // "a/b" is hashed as "a___b". Save and Load both depend on this mapping, so changing it would
  // orphan the files already stored.
  return folder_ / Md5Sum(Text::Replace(masterName, "/", "___"));
}

}  // namespace Vorlan::ZqLibrary::TableHandling
