/*
 * Turns a set of files into publishable bundles in three passes: it groups the files by folder and
 * gives each an address, searches the XML files for addresses of other folders, then packs, names
 * and enciphers each folder. A folder's place in the sorted list is its identity throughout, in
 * the address book, in the references and in the catalogue's `needs`. The catalogue is written
 * last, because it lists the final bundle names and sizes.
 */
#include "ZqLibrary/ContentDelivery/ContentBuild.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "Core/Json/Json.h"
#include "Core/Log.h"
#include "Engine/Content/Catalog.h"
#include "Engine/Device/Application.h"
#include "Engine/Storage/Files.h"
#include "ZqLibrary/ContentDelivery/SeekableAesStream.h"

namespace Vorlan::ZqLibrary::ContentDelivery {

using namespace Engine;

namespace {

constexpr const char* DownloadLabel = "Title";
constexpr std::size_t HashDigits = 16;
constexpr std::size_t MaxNameLength = 80;

/// The files of one bundle.
struct Folder {
  std::string path;
  FileSet files;
  std::set<std::size_t> refersTo;
};

/// The folder of each address, by its place in the list.
using AddressBook = std::map<std::string, std::size_t, std::less<>>;

// "Figures/Hair/a.xml" becomes "Figures/Hair/a", so files that differ only in their extension
// share one address.
std::string AddressOf(std::string_view path) { return std::filesystem::path(path).replace_extension(); }

std::vector<Folder> GroupByFolder(const FileSet& files) {
  // The map sorts the folders by path, which keeps their indices the same for the same input.
  std::map<std::string, FileSet> byPath;
  for (const auto& file : files) {
    if (!Files::IsPlainPath(file.first)) Fail("\"{}\" cannot be a content path.", file.first);
    byPath[std::filesystem::path(file.first).parent_path()].insert(file);
  }
  std::vector<Folder> folders;
  for (auto& [path, own] : byPath) folders.push_back({path, std::move(own)});
  return folders;
}

/// A word that is an address refers to it. One that goes on with a parameter, such as "Figures/Hair/$style", refers to every
/// address that begins so.
void FindReferences(std::string_view text, const AddressBook& addresses, std::set<std::size_t>& folders) {
  while (!text.empty()) {
    const std::string_view word = text.substr(0, text.find_first_of("\"' \t\r\n?&;=,<>"));
    // Drops the separator along with the word; the minimum covers the last word, which has none
    // after it.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    const std::string_view stem = word.substr(0, word.find('$'));
    // A slash is required before the parameter, so that a bare "$style", whose stem is empty, does
    // not refer to every address.
    const bool isPattern = stem != word && stem.find('/') != std::string_view::npos;
    // Addresses that begin with the stem lie side by side in the sorted map, from the lower bound
    // on, so the first mismatch ends the search.
    for (auto entry = addresses.lower_bound(stem); entry != addresses.end(); ++entry) {
      if (isPattern ? !entry->first.starts_with(stem) : entry->first != word) break;
      folders.insert(entry->second);
    }
  }
}

// Follows references through other folders too. `reached` also ends cycles: with 0 to 1, 1 to 2
// and 2 to 0, folder 0 needs 1 and 2.
std::vector<std::size_t> AllNeedsOf(std::size_t own, const std::vector<Folder>& folders) {
  std::set<std::size_t> reached{own};
  for (std::vector<std::size_t> open{own}; !open.empty();) {
    const Folder& folder = folders[open.back()];
    open.pop_back();
    for (const std::size_t other : folder.refersTo) {
      if (reached.insert(other).second) open.push_back(other);
    }
  }
  reached.erase(own);
  return {reached.begin(), reached.end()};
}

std::string BundleName(std::string folder, std::string_view plain, std::string_view password) {
  // "Figures/Hair" gives "figures_hair_", then the hash. Only the folder part is ever cut to the
  // maximum length, so `NamedContentHash` can find the hash at its fixed distance from the end.
  std::ranges::transform(folder, folder.begin(), [](unsigned char c) { return std::isalnum(c) ? std::tolower(c) : '_'; });
  return fmt::format("{}_{}.bundle", folder.substr(0, MaxNameLength), ContentHash(plain, password));
}

}  // namespace

// The hash covers the pass phrase too: devices keep a bundle while a catalogue lists its name, so other bytes need another name.
std::string ContentHash(std::string_view plain, std::string_view password) {
  return Crypto::ToHex(Crypto::Sha1(std::string(password).append(plain))).substr(0, HashDigits);
}

std::optional<std::string_view> NamedContentHash(std::string_view fileName) {
  constexpr std::string_view Extension = ".bundle";
  // The shortest name that passes has 24 characters: the underscore, 16 digits and the extension.
  // This check also keeps the subtractions below from wrapping around. The result is a view into
  // `fileName`, which must outlive it.
  if (!fileName.ends_with(Extension) || fileName.size() < Extension.size() + HashDigits + 1) return std::nullopt;
  const std::string_view hash = fileName.substr(fileName.size() - Extension.size() - HashDigits, HashDigits);
  const bool isHex = std::ranges::all_of(hash, [](char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
  if (!isHex || fileName[fileName.size() - Extension.size() - HashDigits - 1] != '_') return std::nullopt;
  return hash;
}

FileSet BuildContent(const FileSet& files, std::string_view password) {
  std::vector<Folder> folders = GroupByFolder(files);
  CatalogFile catalog{.format = CatalogFile::CurrentFormat, .bundles = std::vector<CatalogFile::Entry>(folders.size())};
  AddressBook addresses;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    for (const auto& [path, bytes] : folders[i].files) {
      if (addresses.emplace(AddressOf(path), i).second) catalog.bundles[i].addresses.push_back(AddressOf(path));
    }
  }
  // This needs a loop of its own, since a file may refer to a folder that comes later in the list.
  for (Folder& folder : folders) {
    for (const auto& [path, bytes] : folder.files) {
      if (path.ends_with(".xml")) FindReferences(bytes, addresses, folder.refersTo);
    }
  }

  FileSet published;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    std::string bundle = Bundle::Pack(folders[i].files);
    CatalogFile::Entry& entry = catalog.bundles[i];
    // The name must exist before the bytes are enciphered: it hashes the plain bundle, and the
    // cipher's salt is taken from it. The cipher keeps the length, so the size set below is also
    // that of the stored file, which `ComputeSize` compares.
    entry.file = BundleName(folders[i].path, bundle, password);
    entry.size = std::ssize(bundle);
    entry.needs = AllNeedsOf(i, folders);
    entry.labels = {DownloadLabel};
    BundleCipher(password, BundleCipher::SaltOf(entry.file)).Cipher(bundle, 0);
    published[entry.file] = std::move(bundle);
  }
  const std::string name = fmt::format("catalog_{}", Application::Version());
  published[name + ".json"] = Json::Write(catalog);
  published[name + ".hash"] = Catalog::HashOf(published[name + ".json"]);
  return published;
}

}  // namespace Vorlan::ZqLibrary::ContentDelivery
