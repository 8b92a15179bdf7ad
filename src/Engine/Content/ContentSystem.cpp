#include "Engine/Content/ContentSystem.h"

#include <algorithm>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Content/Bundle.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::Engine {
namespace {

template <class T>
T ResultOf(Task<T>);

std::map<std::string, BundleLocation> DistinctBundles(std::span<const ResourceLocation> locations) {
  std::map<std::string, BundleLocation> bundles;
  for (const ResourceLocation& location : locations) {
    for (const BundleLocation& bundle : location.Dependencies()) bundles.try_emplace(bundle.FileName(), bundle);
  }
  return bundles;
}

CatalogPtr ReadCatalog(const std::filesystem::path& file, const std::string& id, const std::string& url) {
  const auto json = Files::Read(file);
  if (!json) Fail("There is no catalogue {}", file.string());
  return std::make_shared<const Catalog>(id, url, *json);
}

}  // namespace

/// One bundle from the request for it until it is closed. Operations that use it share it.
struct ContentSystem::Fetch {
  BundleLocation location;
  std::shared_ptr<ByteCounts> bytes = std::make_shared<ByteCounts>();
  std::shared_ptr<IBundleResource> resource;
  std::exception_ptr exception;
};

std::string MessageOf(const std::exception_ptr& exception) {
  if (!exception) return "no error";
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an error of an unknown kind";
  }
}

ContentSystem::ContentSystem(IHttpClient& http, std::filesystem::path builtInCatalog)
    : http_(http), builtInCatalog_(std::move(builtInCatalog)) {}

ContentSystem::~ContentSystem() = default;

/// Runs the coroutine `body(state)` as an operation.
template <class Body>
auto ContentSystem::Begin(std::string name, Body body) {
  const auto state = std::make_shared<OperationState>();
  state->name = std::move(name);
  using Result = decltype(ResultOf(body(*state)));
  const auto result = std::make_shared<Result>();
  Start(lifetime_, Supervise(state, [state, result, body]() -> Routine { *result = co_await body(*state); }));
  return Operation<Result>(state, result);
}

Routine ContentSystem::Supervise(std::shared_ptr<OperationState> state, std::function<Routine()> work) {
  co_await NextFrame();
  try {
    co_await work();
  } catch (const std::exception&) {
    state->exception = std::current_exception();
  }
  state->isDone = true;
  if (state->exception) {
    if (exception_.SubscriberCount() == 0) Log::Warning("{}: {}", state->name, MessageOf(state->exception));
    exception_.OnNext(OperationHandle(state));
  }
  state->completed.OnNext();
}

std::vector<CatalogPtr>& ContentSystem::Catalogs() {
  // An app that ships without a catalogue works with those that it downloads.
  if (!std::exchange(isInitialized_, true) && Files::Exists(builtInCatalog_)) {
    catalogs_.push_back(ReadCatalog(builtInCatalog_, "BuiltIn", baseUrl_ + "/" + builtInCatalog_.filename().string()));
  }
  return catalogs_;
}

IBundleProvider& ContentSystem::Provider() const {
  if (!provider_) Fail("The content system has no bundle provider.");
  return *provider_;
}

Operation<CatalogPtr> ContentSystem::Initialize() {
  return Begin("Initialize", [this](auto&) -> Task<CatalogPtr> { co_return Catalogs().empty() ? nullptr : Catalogs().front(); });
}

Operation<CatalogPtr> ContentSystem::LoadCatalog(std::filesystem::path file, std::string url) {
  return Begin("LoadCatalog", [=](auto&) -> Task<CatalogPtr> { co_return ReadCatalog(file, url, url); });
}

void ContentSystem::AddLocator(CatalogPtr catalog) { Catalogs().push_back(std::move(catalog)); }

void ContentSystem::RemoveLocator(const Catalog& catalog) {
  std::erase_if(Catalogs(), [id = catalog.LocatorId()](const CatalogPtr& other) { return other->LocatorId() == id; });
}

Task<std::string> ContentSystem::Get(std::string url) {
  HttpResponse response = co_await Request(http_, {.url = url});
  if (!response.IsSuccess()) throw RemoteProviderException("Cannot download " + url, response.error);
  co_return std::move(response.body);
}

Task<std::vector<CatalogPtr>> ContentSystem::OutdatedCatalogs() {
  std::vector<CatalogPtr> outdated;
  for (const CatalogPtr& catalog : std::vector(Catalogs())) {
    const std::string published = co_await Get(Rewritten(std::filesystem::path(catalog->Url()).replace_extension(".hash")));
    if (Text::Trim(published) != catalog->Hash()) outdated.push_back(catalog);
  }
  co_return outdated;
}

Operation<std::vector<std::string>> ContentSystem::CheckForCatalogUpdates() {
  return Begin("CheckForCatalogUpdates", [this](auto&) -> Task<std::vector<std::string>> {
    std::vector<std::string> ids;
    for (const CatalogPtr& catalog : co_await OutdatedCatalogs()) ids.push_back(catalog->LocatorId());
    co_return ids;
  });
}

Operation<std::vector<CatalogPtr>> ContentSystem::UpdateCatalogs() {
  return Begin("UpdateCatalogs", [this](auto&) -> Task<std::vector<CatalogPtr>> {
    std::vector<CatalogPtr> updated;
    for (const CatalogPtr& old : co_await OutdatedCatalogs()) {
      const std::string url = Rewritten(old->Url());
      const std::string json = co_await Get(url);
      updated.push_back(std::make_shared<const Catalog>(old->LocatorId(), url, json));
      std::ranges::replace(catalogs_, old, updated.back());
    }
    co_return updated;
  });
}

namespace {

/// Keys come from the server too, as image and map names: one must name something inside the content, never climb out of it.
bool IsContentKey(std::string_view key) {
  if (key.empty() || key.front() == '/' || key.find('\\') != std::string_view::npos) return false;
  for (std::size_t start = 0; start <= key.size();) {
    const std::size_t end = std::min(key.find('/', start), key.size());
    if (key.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

ContentSystem::Locations ContentSystem::Locate(std::string_view key) {
  if (!IsContentKey(key)) return {};
  for (auto catalog = Catalogs().rbegin(); catalog != catalogs_.rend(); ++catalog) {
    if (const Locations& locations = (*catalog)->Locate(key); !locations.empty()) return locations;
  }
  return {};
}

ContentSystem::Locations ContentSystem::Require(std::string_view key) {
  if (!IsContentKey(key)) Fail("\"{}\" is no content key: it starts at the root or climbs out of the content.", key);
  Locations locations = Locate(key);
  if (locations.empty()) Fail("No catalogue lists \"{}\".", key);
  return locations;
}

Operation<ContentSystem::Locations> ContentSystem::LoadResourceLocations(std::string key) {
  return Begin("Locate " + key, [this, key](auto&) -> Task<Locations> { co_return Locate(key); });
}

std::int64_t ContentSystem::GetDownloadSize(std::string_view key) { return GetDownloadSize(Require(key)); }

std::int64_t ContentSystem::GetDownloadSize(std::span<const ResourceLocation> locations) const {
  std::int64_t size = 0;
  for (const auto& [name, bundle] : DistinctBundles(locations)) size += Provider().ComputeSize(bundle);
  return size;
}

Operation<bool> ContentSystem::DownloadDependencies(std::string key) {
  return Begin("Download " + key, [this, key](OperationState& state) -> Task<bool> {
    co_await Open(Require(key), state);
    co_return true;
  });
}

Operation<bool> ContentSystem::DownloadDependencies(Locations locations) {
  return Begin("Download", [this, locations = std::move(locations)](OperationState& state) -> Task<bool> {
    co_await Open(locations, state);
    co_return true;
  });
}

std::shared_ptr<OperationState> ContentSystem::BeginLoad(std::string address, Reader read) {
  const auto state = std::make_shared<OperationState>();
  state->name = "Load " + address;
  const auto load = [this, state, address = std::move(address), read = std::move(read)]() -> Routine {
    const Fetches bundles = co_await Open(Require(Text::Cut(address, "?").first), *state);
    AssetDecoder decode;
    {
      const Assets::Overlay files([&bundles](std::string_view path) -> std::optional<std::string> {
        for (const auto& fetch : bundles) {
          if (auto bytes = fetch->resource->GetAssetBundle()->Read(path)) return bytes;
        }
        return std::nullopt;
      });
      if (!read(decode)) Fail("\"{}\" holds no asset of that kind.", address);
    }
    if (!decode) co_return;
    struct Outcome {
      bool done = false;
      std::exception_ptr exception;
    };
    const auto outcome = std::make_shared<Outcome>();
    FrameLoop::Current().RunInBackground(
        lifetime_,
        [outcome, decode = std::move(decode)] {
          try {
            decode();
          } catch (const std::exception&) {
            outcome->exception = std::current_exception();
          }
        },
        [outcome] { outcome->done = true; });
    co_await WaitUntil([outcome] { return outcome->done; });
    if (outcome->exception) std::rethrow_exception(outcome->exception);
  };
  std::erase_if(loads_, [](const auto& begun) { return begun.expired(); });
  loads_.emplace_back(state);
  Start(lifetime_, Supervise(state, load));
  return state;
}

bool ContentSystem::IsLoading() {
  std::erase_if(loads_, [](const auto& begun) {
    const auto state = begun.lock();
    return !state || state->isDone;
  });
  return !loads_.empty();
}

Task<ContentSystem::Fetches> ContentSystem::Open(Locations locations, OperationState& state) {
  Fetches needed;
  for (const auto& [name, bundle] : DistinctBundles(locations)) {
    const auto known = fetches_.find(name);
    const auto fetch = known != fetches_.end() ? known->second : std::make_shared<Fetch>(Fetch{.location = bundle});
    if (fetches_.try_emplace(name, fetch).second) Start(lifetime_, Provide(fetch));
    if (!fetch->bytes->IsDone) state.downloads.push_back(fetch->bytes);
    needed.push_back(fetch);
  }
  co_await WaitUntil([&needed] { return std::ranges::all_of(needed, [](const auto& fetch) { return fetch->bytes->IsDone; }); });
  for (const auto& fetch : needed) {
    if (fetch->exception) std::rethrow_exception(fetch->exception);
  }
  co_return needed;
}

Routine ContentSystem::Provide(std::shared_ptr<Fetch> fetch) {
  ByteCounts& bytes = *fetch->bytes;
  try {
    bytes.TotalBytes = Provider().ComputeSize(fetch->location);
    fetch->resource = co_await Provider().Provide(
        fetch->location, [&bytes](std::int64_t received) { bytes.DownloadedBytes = std::min(received, bytes.TotalBytes); });
  } catch (const std::exception&) {
    fetch->exception = std::current_exception();
    fetches_.erase(fetch->location.FileName());  // The next operation tries again.
  }
  bytes.IsDone = true;
}

Operation<std::vector<OperationHandle>> ContentSystem::Group(std::vector<OperationHandle> handles) {
  return Begin("Group", [handles = std::move(handles)](auto&) -> Task<std::vector<OperationHandle>> {
    for (const OperationHandle& handle : handles) co_await Next(handle.OnCompleted());
    const auto failed = std::ranges::find_if(handles, &OperationHandle::IsFailed);
    if (failed != handles.end()) std::rethrow_exception(failed->Exception());
    co_return handles;
  });
}

Operation<bool> ContentSystem::CleanBundleCache() {
  return Begin("CleanBundleCache", [this](auto&) -> Task<bool> {
    CloseIdle([this](const BundleLocation& bundle) {
      return std::ranges::none_of(Catalogs(), [&](const CatalogPtr& catalog) { return catalog->Lists(bundle); });
    });
    co_return true;
  });
}

bool ContentSystem::ClearBundleCache() {
  CloseIdle([](const BundleLocation&) { return true; });
  return fetches_.empty();
}

void ContentSystem::CloseIdle(const std::function<bool(const BundleLocation&)>& isUnwanted) {
  std::erase_if(fetches_, [&](const auto& entry) {
    const std::shared_ptr<Fetch>& fetch = entry.second;
    if (fetch.use_count() > 1 || !isUnwanted(fetch->location)) return false;
    provider_->Release(fetch->location, fetch->resource.get());
    return true;
  });
}

}  // namespace Vorlan::Engine
