#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Record.h"

namespace Vorlan::Engine {

/// A catalogue as it is written; see docs/content.md.
struct CatalogFile {
  static constexpr int CurrentFormat = 1;

  struct Entry {
    std::string file;
    std::int64_t size = 0;
    /// The other bundles that its files refer to, directly or not, by their place in the list.
    std::vector<std::size_t> needs;
    std::vector<std::string> labels;
    std::vector<std::string> addresses;
    VORLAN_FIELDS(file, size, needs, labels, addresses)
  };

  int format = 0;
  std::vector<Entry> bundles;
  VORLAN_FIELDS(format, bundles)
};

/// Where one bundle is fetched from, and its size in bytes.
struct BundleLocation {
  std::string Url;
  std::int64_t Size = 0;

  [[nodiscard]] std::string FileName() const { return Url.substr(Url.rfind('/') + 1); }
  bool operator==(const BundleLocation&) const = default;
};

/// One address of the downloadable content, and the bundles that loading it takes. A cheap value.
class ResourceLocation {
 public:
  ResourceLocation(std::string address, std::shared_ptr<const std::vector<BundleLocation>> bundles)
      : address_(std::move(address)), bundles_(std::move(bundles)) {}

  [[nodiscard]] const std::string& PrimaryKey() const { return address_; }
  /// Its own bundle comes first.
  [[nodiscard]] const std::vector<BundleLocation>& Dependencies() const { return *bundles_; }
  /// Equal for locations with the same dependencies.
  [[nodiscard]] std::size_t DependencyHashCode() const;

 private:
  std::string address_;
  std::shared_ptr<const std::vector<BundleLocation>> bundles_;
};

/// The resource locator of one catalogue: which addresses and labels it knows, and in which bundles. Immutable.
class Catalog {
 public:
  /// `url` is where the catalogue is published, and its bundles beside it. `id` stays the same through updates.
  /// Fails on anything malformed, and on an address or file name that could lead out of its folder.
  Catalog(std::string id, std::string url, std::string_view json);

  /// What is published as "<catalogue>.hash", so that a change shows without the whole download.
  static std::string HashOf(std::string_view json);

  [[nodiscard]] const std::string& LocatorId() const { return id_; }
  [[nodiscard]] const std::string& Url() const { return url_; }
  [[nodiscard]] const std::string& Hash() const { return hash_; }

  /// Every address and label, sorted.
  [[nodiscard]] std::vector<std::string> Keys() const;
  /// The location of an address or those of a label; none for an unknown key.
  [[nodiscard]] const std::vector<ResourceLocation>& Locate(std::string_view key) const;
  [[nodiscard]] bool Lists(const BundleLocation& bundle) const;
  /// Whether one of its bundles is stored under this file name.
  [[nodiscard]] bool ListsFile(std::string_view fileName) const;

 private:
  std::string id_;
  std::string url_;
  std::string hash_;
  std::vector<BundleLocation> bundles_;
  std::map<std::string, std::vector<ResourceLocation>, std::less<>> locations_;
};

using CatalogPtr = std::shared_ptr<const Catalog>;

}  // namespace Vorlan::Engine
