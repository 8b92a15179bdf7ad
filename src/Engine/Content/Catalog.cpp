/*
 * Turns a catalogue's JSON into a map from each address and label to the bundles that it takes.
 * The constructor checks the whole file and throws at the first bad entry, so a Catalog that
 * exists is complete; its lookups only read what was built then.
 */
#include "Engine/Content/Catalog.h"

#include <algorithm>

#include "Core/Crypto/Crypto.h"
#include "Core/Json/Json.h"
#include "Core/Log.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::Engine {
namespace {

// Widened before the shift, as 4 << 30 does not fit a 32-bit int.
constexpr std::int64_t MaxBundleSize = std::int64_t{4} << 30;

}  // namespace

std::size_t ResourceLocation::DependencyHashCode() const {
  std::size_t hash = 0;
  // Depends on the order of the bundles as well as on their URLs.
  for (const BundleLocation& bundle : *bundles_) hash = hash * 31 + std::hash<std::string>()(bundle.Url);
  return hash;
}

Catalog::Catalog(std::string id, std::string url, std::string_view json)
    : id_(std::move(id)), url_(std::move(url)), hash_(HashOf(json)) {
  const auto file = Json::Parse<CatalogFile>(json);
  if (file.format != CatalogFile::CurrentFormat) Fail("The catalogue has the unknown format {}.", file.format);

  // Keeps the last slash: "a/b/main.json" gives "a/b/". Without a slash, npos + 1 wraps to 0 and
  // the folder is empty.
  const std::string folder = url_.substr(0, url_.rfind('/') + 1);
  for (const auto& entry : file.bundles) {
    if (!Files::IsPlainName(entry.file)) Fail("The catalogue names the bad file \"{}\".", entry.file);
    if (entry.size <= 0 || entry.size > MaxBundleSize) Fail("The catalogue gives {} a bad size.", entry.file);
    bundles_.push_back({folder + entry.file, entry.size});
  }

  // A second pass, because a bundle may need one that is listed after it.
  for (std::size_t i = 0; i < bundles_.size(); ++i) {
    const auto& entry = file.bundles[i];
    // One list, its own bundle first, shared by all the addresses of this entry.
    const auto needed = std::make_shared<std::vector<BundleLocation>>(1, bundles_[i]);
    for (const std::size_t other : entry.needs) {
      if (other >= bundles_.size()) Fail("The catalogue's {} needs a bundle that is not listed.", entry.file);
      needed->push_back(bundles_[other]);
    }
    for (const std::string& address : entry.addresses) {
      if (!Files::IsPlainPath(address)) Fail("The catalogue names the bad address \"{}\".", address);
      // Addresses and labels share one map, so a key that is used as both finds the locations of
      // both.
      locations_[address].emplace_back(address, needed);
      for (const std::string& label : entry.labels) locations_[label].emplace_back(address, needed);
    }
  }
}

std::string Catalog::HashOf(std::string_view json) { return Crypto::ToHex(Crypto::Sha1(json)); }

std::vector<std::string> Catalog::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, locations] : locations_) keys.push_back(key);
  return keys;
}

const std::vector<ResourceLocation>& Catalog::Locate(std::string_view key) const {
  // Static, as the answer is a reference that must outlive the call.
  static const std::vector<ResourceLocation> none;
  const auto entry = locations_.find(key);
  return entry != locations_.end() ? entry->second : none;
}

bool Catalog::Lists(const BundleLocation& bundle) const { return std::ranges::find(bundles_, bundle) != bundles_.end(); }

bool Catalog::ListsFile(std::string_view fileName) const {
  return std::ranges::any_of(bundles_, [&](const BundleLocation& bundle) { return bundle.FileName() == fileName; });
}

}  // namespace Vorlan::Engine
