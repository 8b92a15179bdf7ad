#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Core/Ambient.h"
#include "Engine/Content/BundleProvider.h"
#include "Engine/Content/Operation.h"
#include "Engine/Content/Resources.h"
#include "Engine/Net/Http.h"

namespace Vorlan::Engine {

/// Downloadable content: finds addresses in catalogues, has their bundles provided and loads assets from them.
///
/// The catalogue that came with the app is always there, and a later one comes before an earlier. No operation completes inside
/// the call that starts it.
class ContentSystem : public Ambient<ContentSystem> {
 public:
  using Locations = std::vector<ResourceLocation>;

  /// Its operations run, and its files are read aside, on `loop`.
  ContentSystem(const FrameLoop& loop, IHttpClient& http, std::filesystem::path builtInCatalog);
  ~ContentSystem();

  /// Call both before any operation. The built-in catalogue and its bundles are published in the folder `url`.
  void SetBaseUrl(std::string url) { baseUrl_ = std::move(url); }
  void SetProvider(std::unique_ptr<IBundleProvider> provider) { provider_ = std::move(provider); }
  [[nodiscard]] bool HasProvider() const { return provider_ != nullptr; }
  /// Rewrites the address of each request that the system itself sends; the provider's do not pass through it.
  void SetRequestOverride(std::function<std::string(const std::string&)> rewrite) { rewrite_ = std::move(rewrite); }
  /// Hears every failed operation, before its own callbacks. Without a subscriber they are logged as warnings.
  [[nodiscard]] Stream<OperationHandle> OnException() const { return exception_; }

  /// Ends with the system: the owner of what caches its assets.
  [[nodiscard]] Lifetime& Scope() { return lifetime_; }

  /// Reads the built-in catalogue, which any other operation would do too.
  Operation<CatalogPtr> Initialize();
  /// Reads the stored copy of the catalogue that is published at `url`, without adding it.
  Operation<CatalogPtr> LoadCatalog(std::filesystem::path file, std::string url);
  void AddLocator(CatalogPtr catalog);
  void RemoveLocator(const Catalog& catalog);
  /// The ids of the catalogues whose published hash differs.
  Operation<std::vector<std::string>> CheckForCatalogUpdates();
  /// Replaces those catalogues, and gives the new ones.
  Operation<std::vector<CatalogPtr>> UpdateCatalogs();

  /// The locations of an address or label, from the latest catalogue that knows it.
  [[nodiscard]] Locations Locate(std::string_view key);
  Operation<Locations> LoadResourceLocations(std::string key);
  /// The bytes still to download, each bundle counted once. The first fails on an unknown key.
  [[nodiscard]] std::int64_t GetDownloadSize(std::string_view key);
  [[nodiscard]] std::int64_t GetDownloadSize(std::span<const ResourceLocation> locations) const;
  /// The result is whether all bundles are there now.
  Operation<bool> DownloadDependencies(std::string key);
  Operation<bool> DownloadDependencies(Locations locations);

  /// Loads any kind of asset that `ReadAsset` knows, and first downloads what it needs. Nothing is merged or cached here. The
  /// bundles are opened, and the asset's own files read from its bundle, on a worker thread from the call on, so that no frame
  /// waits for the disk; a kind that `ReadAssetAside` knows is decoded on one too.
  template <class T>
  Operation<std::shared_ptr<const T>> Load(std::string address) {
    const auto asset = std::make_shared<std::shared_ptr<const T>>();
    Reader read;
    if constexpr (requires { ReadAssetAside(address, asset); }) {
      read = [asset, address](AssetDecoder& decode) { return (decode = ReadAssetAside(address, asset)) != nullptr; };
    } else {
      read = [asset, address](AssetDecoder&) { return (*asset = Resources::Load<T>(address)) != nullptr; };
    }
    return {BeginLoad(std::move(address), std::move(read)), asset};
  }

  /// Whether an asset is being loaded: a screen that has just opened may still lack pictures.
  [[nodiscard]] bool IsLoading();

  /// Completes when all have, and fails if one did.
  Operation<std::vector<OperationHandle>> Group(std::vector<OperationHandle> handles);

  /// Closes the open bundles that no catalogue lists any more.
  Operation<bool> CleanBundleCache();
  /// Closes all open bundles and deletes the stored ones, so that each is downloaded again. False when some are being
  /// downloaded or loaded from, and stay, or when one could not be deleted.
  bool ClearBundleCache();
  /// Closes the idle bundles that no catalogue lists, and deletes the stored ones, such as those of an earlier content version;
  /// those in use stay. False when one could not be deleted.
  bool DeleteUnlistedBundles();

 private:
  struct Fetch;
  using Fetches = std::vector<std::shared_ptr<Fetch>>;
  struct OwnFiles;

  template <class Body>
  auto Begin(std::string name, Body body);
  /// Reads an asset from the files of its open bundles, in the frame that they are open; false when they hold none. What it
  /// puts in `decode` finishes the asset on a worker thread.
  using Reader = std::function<bool(AssetDecoder& decode)>;
  std::shared_ptr<OperationState> BeginLoad(std::string address, Reader read);
  void ReadAside(const Locations& locations, const Fetches& bundles, const std::string& address,
                 const std::shared_ptr<OwnFiles>& own);
  Routine Supervise(std::shared_ptr<OperationState> state, std::function<Routine()> work);

  std::vector<CatalogPtr>& Catalogs();
  Locations Require(std::string_view key);
  [[nodiscard]] IBundleProvider& Provider() const;
  [[nodiscard]] std::string Rewritten(const std::string& url) const { return rewrite_ ? rewrite_(url) : url; }
  Task<std::string> Get(std::string url);
  Task<std::vector<CatalogPtr>> OutdatedCatalogs();
  Task<Fetches> Open(Locations locations, OperationState& state);
  /// Has the bundles of `locations` provided, those not yet open or on their way from now on.
  Fetches RequestBundles(const Locations& locations, OperationState& state);
  /// Waits until they are open, and fails if one could not be.
  Task<Fetches> Opened(Fetches fetches) const;
  Routine Provide(std::shared_ptr<Fetch> fetch);
  void CloseIdle(const std::function<bool(const BundleLocation&)>& isUnwanted);
  [[nodiscard]] bool IsListed(const BundleLocation& bundle);

  const FrameLoop& loop_;
  IHttpClient& http_;
  std::filesystem::path builtInCatalog_;
  std::string baseUrl_;
  std::unique_ptr<IBundleProvider> provider_;
  std::function<std::string(const std::string&)> rewrite_;
  std::vector<CatalogPtr> catalogs_;
  bool isInitialized_ = false;
  /// The bundles that are open or on their way, by file name, which is the same wherever they are published.
  std::map<std::string, std::shared_ptr<Fetch>> fetches_;
  /// The loads begun; each is held by its routine until it ends.
  std::vector<std::weak_ptr<const OperationState>> loads_;
  Subject<OperationHandle> exception_;
  Lifetime lifetime_;
};

/// The message of an exception, or "no error" when there is none.
std::string MessageOf(const std::exception_ptr& exception);

}  // namespace Vorlan::Engine
