/*
 * Runs content requests as operations: it finds a key in the catalogues, has the provider open the
 * bundles, reads the asset's files and decodes them. Begin and BeginLoad pair a coroutine with an
 * OperationState, and Supervise turns an exception from it into a failed operation. fetches_ holds
 * one shared Fetch for each bundle file name, so operations that need the same bundle wait for the
 * same download, and its use count tells CloseIdle what is idle. Workers read an asset's own files
 * and decode them, while the load waits on the frame loop for their flags.
 */
#include "Engine/Content/ContentSystem.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Content/Bundle.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::Engine {
namespace {

// Declared for decltype alone: it names the T of a Task<T>, and is never called.
template <class T>
T ResultOf(Task<T>);

// Keyed by file name, so a bundle that several locations need counts once: two of 10 and 20 bytes
// that share one of 100 make 130, not 230.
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

/// Reads that wait for a bundle being opened, made by the thread that opens it as soon as it is.
class ReadsOnOpen {
 public:
  /// Given null when the bundle is gone.
  using Read = std::function<void(Bundle*)>;

  /// Null when the read is to wait for the bundle; once it is open, the bundle, which the caller is to read from.
  std::shared_ptr<IBundleResource> Add(Read read) {
    // Looking and queuing under one lock leaves no gap: a read is either in the list when Take
    // empties it, or sees the bundle that Take has set.
    const std::scoped_lock lock(mutex_);
    if (!opened_) reads_.push_back(std::move(read));
    return opened_;
  }

  /// Makes those that wait.
  void Run(const std::shared_ptr<IBundleResource>& opened) {
    // The reads run after Take has let go of the lock, so a slow one does not hold up Add.
    for (const Read& read : Take(opened)) read(opened->GetAssetBundle());
  }

  /// Takes no more, and answers those that wait.
  std::vector<Read> Take(const std::shared_ptr<IBundleResource>& opened) {
    const std::scoped_lock lock(mutex_);
    opened_ = opened;
    // Emptying the list hands each read out once; a second Take gets only what the first did not.
    return std::exchange(reads_, {});
  }

 private:
  std::mutex mutex_;
  std::shared_ptr<IBundleResource> opened_;
  std::vector<Read> reads_;
};

/// One bundle from the request for it until it is closed. Operations that use it share it.
struct ContentSystem::Fetch {
  BundleLocation location;
  // Held apart from the fetch, so an operation can go on showing its progress without keeping the
  // bundle in use.
  std::shared_ptr<ByteCounts> bytes = std::make_shared<ByteCounts>();
  std::shared_ptr<IBundleResource> resource;
  std::exception_ptr exception;
  std::shared_ptr<ReadsOnOpen> readsOnOpen = std::make_shared<ReadsOnOpen>();
};

std::string MessageOf(const std::exception_ptr& exception) {
  if (!exception) return "no error";
  // An exception_ptr gives its text only by being thrown again.
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an error of an unknown kind";
  }
}

ContentSystem::ContentSystem(const FrameLoop& loop, IHttpClient& http, std::filesystem::path builtInCatalog)
    : loop_(loop), http_(http), builtInCatalog_(std::move(builtInCatalog)) {}

ContentSystem::~ContentSystem() = default;

/// Runs the coroutine `body(state)` as an operation.
template <class Body>
auto ContentSystem::Begin(std::string name, Body body) {
  const auto state = std::make_shared<OperationState>();
  state->name = std::move(name);
  using Result = decltype(ResultOf(body(*state)));
  const auto result = std::make_shared<Result>();
  // Both closures hold the state and the result by shared pointer. If the body throws, the result
  // keeps its default value and the state carries the exception.
  Start(lifetime_, Supervise(state, [state, result, body]() -> Routine { *result = co_await body(*state); }));
  return Operation<Result>(state, result);
}

// `work` is taken by value because a lambda's coroutine reaches its captures through the closure,
// which must live in this frame until the coroutine ends.
Routine ContentSystem::Supervise(std::shared_ptr<OperationState> state, std::function<Routine()> work) {
  // The work begins when the loop resumes it, not within the call that asked for the operation.
  co_await Next(loop_.After());
  try {
    co_await work();
  } catch (const std::exception&) {
    state->exception = std::current_exception();
  }
  // Set before anyone is told, so that a subscriber finds the operation finished. A failure goes
  // to exception_ first, then to the operation's own `completed`.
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
    // The URL is made from the file's name, since updates and the catalogue's bundles are looked
    // for beside it.
    catalogs_.push_back(ReadCatalog(builtInCatalog_, "BuiltIn", baseUrl_ + "/" + builtInCatalog_.filename().string()));
  }
  return catalogs_;
}

IBundleProvider& ContentSystem::Provider() const {
  if (!provider_) Fail("The content system has no bundle provider.");
  return *provider_;
}

Operation<CatalogPtr> ContentSystem::Initialize() {
  // Answers null when there is no catalogue at all.
  return Begin("Initialize", [this](auto&) -> Task<CatalogPtr> { co_return Catalogs().empty() ? nullptr : Catalogs().front(); });
}

Operation<CatalogPtr> ContentSystem::LoadCatalog(std::filesystem::path file, std::string url) {
  // The URL serves as the id too. The catalogue is only answered; keys are found in it once
  // AddLocator has taken it.
  return Begin("LoadCatalog", [=](auto&) -> Task<CatalogPtr> { co_return ReadCatalog(file, url, url); });
}

void ContentSystem::AddLocator(CatalogPtr catalog) { Catalogs().push_back(std::move(catalog)); }

void ContentSystem::RemoveLocator(const Catalog& catalog) {
  // The id is copied, because `catalog` may itself be destroyed by this erasure.
  std::erase_if(Catalogs(), [id = catalog.LocatorId()](const CatalogPtr& other) { return other->LocatorId() == id; });
}

Task<std::string> ContentSystem::Get(std::string url) {
  HttpResponse response = co_await Request(http_, {.url = url});
  if (!response.IsSuccess()) throw RemoteProviderException("Cannot download " + url, response.error);
  co_return std::move(response.body);
}

Task<std::vector<CatalogPtr>> ContentSystem::OutdatedCatalogs() {
  std::vector<CatalogPtr> outdated;
  // Goes through a copy, as catalogues may be added or removed while a download is awaited.
  for (const CatalogPtr& catalog : std::vector(Catalogs())) {
    // The hash lies beside the catalogue: "main.json" has "main.hash".
    const std::string published = co_await Get(Rewritten(std::filesystem::path(catalog->Url()).replace_extension(".hash")));
    // Trimmed, since a published text file may end in a line break.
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
      // The new catalogue takes the old one's place, and with it its rank in Locate. If the old
      // one was removed during the download, nothing is replaced, though the new one is still
      // answered.
      std::ranges::replace(catalogs_, old, updated.back());
    }
    co_return updated;
  });
}

namespace {

/// Keys come from the server too, as image and map names: one must name something inside the content, never climb out of it.
bool IsContentKey(std::string_view key) {
  if (key.empty() || key.front() == '/' || key.find('\\') != std::string_view::npos) return false;
  // Goes through the parts between slashes. Only a part that is exactly ".." is refused:
  // "Icons/../Gem" fails and "Icons/Gem..png" passes. After the last part, `start` is size + 1 and
  // the loop ends.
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
  // The catalogue added last wins, and answers alone: locations are not merged across catalogues.
  // Catalogs() must come before the use of catalogs_, because it may add the built-in one.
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
    // The answer is dropped, but the opened bundles stay in fetches_, where a later load finds
    // them.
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

/// The files of an asset's own address, read from its bundle on a worker thread; the rest only once `isRead`.
struct ContentSystem::OwnFiles {
  // `files` and `exception` have no lock: the reader writes them before it sets `isRead`, and the
  // load looks at them only after that.
  bool isBegun = false;
  std::atomic<bool> isRead = false;
  FileSet files;
  std::exception_ptr exception;
};

/// Begins reading the files of `address` from its own bundle, the first of its location's: on a worker once it is open, or in
/// the work that opens it until then. Begins nothing for a bundle that could not be opened.
void ContentSystem::ReadAside(const Locations& locations, const Fetches& bundles, const std::string& address,
                              const std::shared_ptr<OwnFiles>& own) {
  const std::string name = locations.front().Dependencies().front().FileName();
  // Searched by name, because the fetches are in the order of file names, not with the asset's own
  // bundle first.
  const auto found = std::ranges::find_if(bundles, [&name](const auto& bundle) { return bundle->location.FileName() == name; });
  if (found == bundles.end()) return;
  const Fetch& fetch = **found;
  // Sets `isRead` whether it succeeds, fails or is given no bundle, as the load would otherwise
  // wait for ever.
  const auto read = [own, address](Bundle* bundle) {
    try {
      if (bundle) own->files = bundle->ReadAddress(address);
    } catch (const std::exception&) {
      own->exception = std::current_exception();
    }
    own->isRead = true;
  };
  // Done without a resource means that opening failed. `isBegun` stays false, so nobody waits for
  // this read.
  if (fetch.bytes->IsDone && !fetch.resource) return;
  own->isBegun = true;
  // Add answers null when it has queued the read for the opening thread. Otherwise the bundle is
  // open already, and the task's own pointer keeps it alive while a worker reads.
  if (auto opened = fetch.resource ? fetch.resource : fetch.readsOnOpen->Add(read)) {
    loop_.RunInBackground(lifetime_, [read, opened = std::move(opened)] { read(opened->GetAssetBundle()); }, [] {});
  }
}

std::shared_ptr<OperationState> ContentSystem::BeginLoad(std::string address, Reader read) {
  const auto state = std::make_shared<OperationState>();
  state->name = "Load " + address;
  // The key ends at the first question mark: "Icons/Gem?size=2" is looked up as "Icons/Gem", while
  // the operation's name and errors keep the whole address.
  std::string key(Text::Cut(address, "?").first);
  // Its bundles are asked for, and its files read if they are open, in the call: what a worker opens or reads by the next frame
  // leaves that frame nothing to wait for. An unknown key fails in the frame, as any failure does.
  Locations locations = Locate(key);
  Fetches requested = locations.empty() ? Fetches() : RequestBundles(locations, *state);
  const auto own = std::make_shared<OwnFiles>();
  if (!requested.empty()) ReadAside(locations, requested, key, own);
  const auto load = [this, state, address = std::move(address), key = std::move(key), locations = std::move(locations),
                     requested = std::move(requested), own, read = std::move(read)]() -> Routine {
    // An unknown key is looked up again, as a catalogue may have been added since the call. If it
    // is still unknown, Require throws here, inside Supervise, and the operation fails.
    const Locations located = locations.empty() ? Require(key) : locations;
    // `bundles` shares the fetches until the load ends, which keeps CloseIdle from closing them
    // under it.
    const Fetches bundles = requested.empty() ? co_await Open(located, *state) : co_await Opened(requested);
    // For a key that was unknown in the call, and so had no read begun for it.
    if (!own->isBegun) ReadAside(located, bundles, key, own);
    co_await Next(loop_.Until([own] { return !own->isBegun || own->isRead; }));
    if (own->exception) std::rethrow_exception(own->exception);
    AssetDecoder decode;
    {
      // What the asset's files refer to in other bundles, such as an atlas's pictures, is read as it is asked for.
      const Assets::Overlay files([&bundles, &own](std::string_view path) -> std::optional<std::string> {
        // The files already read come first; other paths are looked for in each bundle of the
        // location, read on the spot.
        if (const auto file = own->files.find(path); file != own->files.end()) return file->second;
        for (const auto& fetch : bundles) {
          if (auto bytes = fetch->resource->GetAssetBundle()->Read(path)) return bytes;
        }
        return std::nullopt;
      });
      // `read` may leave work in `decode` for a worker. It answers false when the files hold
      // nothing that it can use.
      if (!read(decode)) Fail("\"{}\" holds no asset of that kind.", address);
    }
    // Frees the raw files before the decoding, so `decode` must own whatever it still needs.
    own->files.clear();
    // Nothing is left for a worker, so the asset is complete.
    if (!decode) co_return;
    struct Outcome {
      bool done = false;
      std::exception_ptr exception;
    };
    // Shared with the tasks, which may outlast this coroutine's frame. `done` is set by the second
    // callback, after the work, so `exception` is settled when it is read.
    const auto outcome = std::make_shared<Outcome>();
    loop_.RunInBackground(
        lifetime_,
        [outcome, decode = std::move(decode)] {
          try {
            decode();
          } catch (const std::exception&) {
            outcome->exception = std::current_exception();
          }
        },
        [outcome] { outcome->done = true; });
    co_await Next(loop_.Until([outcome] { return outcome->done; }));
    if (outcome->exception) std::rethrow_exception(outcome->exception);
  };
  // loads_ holds weak pointers: being listed keeps no operation alive, and those that are gone are
  // dropped here.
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
  co_return co_await Opened(RequestBundles(locations, state));
}

ContentSystem::Fetches ContentSystem::RequestBundles(const Locations& locations, OperationState& state) {
  Fetches needed;
  for (const auto& [name, bundle] : DistinctBundles(locations)) {
    const auto known = fetches_.find(name);
    const auto fetch = known != fetches_.end() ? known->second : std::make_shared<Fetch>(Fetch{.location = bundle});
    // The fetch is entered before Provide starts. If Provide fails before it first waits, it
    // erases the entry at once; in the other order the failed fetch would stay. Only a new entry
    // starts a Provide, so each bundle is fetched once however many ask.
    if (fetches_.try_emplace(name, fetch).second) Start(lifetime_, Provide(fetch));
    // Bundles that are open already add nothing to the operation's progress.
    if (!fetch->bytes->IsDone) state.downloads.push_back(fetch->bytes);
    needed.push_back(fetch);
  }
  return needed;
}

Task<ContentSystem::Fetches> ContentSystem::Opened(Fetches fetches) const {
  // Waits for all of them, even when one has failed, and only then throws the first failure in the
  // order of file names. The condition refers to `fetches` in this coroutine's frame, which lasts
  // through the wait.
  co_await Next(
      loop_.Until([&fetches] { return std::ranges::all_of(fetches, [](const auto& fetch) { return fetch->bytes->IsDone; }); }));
  for (const auto& fetch : fetches) {
    if (fetch->exception) std::rethrow_exception(fetch->exception);
  }
  co_return fetches;
}

Routine ContentSystem::Provide(std::shared_ptr<Fetch> fetch) {
  ByteCounts& bytes = *fetch->bytes;
  try {
    // Inside the try, so that a missing provider also becomes the fetch's failure.
    bytes.TotalBytes = Provider().ComputeSize(fetch->location);
    // Progress never passes the total: 120 bytes received of 100 show as 100. The open callback
    // holds only the reads, not the fetch, whose use count would otherwise show it as busy for as
    // long as the provider kept the callback.
    fetch->resource = co_await Provider().Provide(
        fetch->location, [&bytes](std::int64_t received) { bytes.DownloadedBytes = std::min(received, bytes.TotalBytes); },
        [reads = fetch->readsOnOpen](const std::shared_ptr<IBundleResource>& opened) { reads->Run(opened); });
    // A provider that opened it without a word leaves the reads that wait for it to a worker.
    if (std::vector<ReadsOnOpen::Read> left = fetch->readsOnOpen->Take(fetch->resource); !left.empty()) {
      loop_.RunInBackground(
          lifetime_,
          [left = std::move(left), resource = fetch->resource] {
            // Without a resource the reads are given null, so they still report that they are
            // over.
            for (const ReadsOnOpen::Read& read : left) read(resource ? resource->GetAssetBundle() : nullptr);
          },
          [] {});
    }
  } catch (const std::exception&) {
    // Operations that share this fetch keep it and rethrow the exception from Opened. Reads still
    // queued go unanswered, but their loads fail there before they would wait for them.
    fetch->exception = std::current_exception();
    fetches_.erase(fetch->location.FileName());  // The next operation tries again.
  }
  // Comes last: whoever waits for it looks at `resource` and `exception` straight away.
  bytes.IsDone = true;
}

Operation<std::vector<OperationHandle>> ContentSystem::Group(std::vector<OperationHandle> handles) {
  return Begin("Group", [handles = std::move(handles)](auto&) -> Task<std::vector<OperationHandle>> {
    // Waiting for them in turn takes no longer than the slowest. The failure reported is the first
    // in the list, not the first in time, and an empty group succeeds.
    for (const OperationHandle& handle : handles) co_await Next(handle.OnCompleted());
    const auto failed = std::ranges::find_if(handles, &OperationHandle::IsFailed);
    if (failed != handles.end()) std::rethrow_exception(failed->Exception());
    co_return handles;
  });
}

Operation<bool> ContentSystem::CleanBundleCache() {
  return Begin("CleanBundleCache", [this](auto&) -> Task<bool> {
    // Closes idle bundles only and does not call DeleteStored, as DeleteUnlistedBundles does.
    CloseIdle([this](const BundleLocation& bundle) { return !IsListed(bundle); });
    co_return true;
  });
}

bool ContentSystem::ClearBundleCache() {
  CloseIdle([](const BundleLocation&) { return true; });
  // Bundles still in use keep their files. The answer is true only when none was left open and the
  // provider could delete all the others.
  const bool isDeleted =
      !provider_ || provider_->DeleteStored([this](const std::string& name) { return fetches_.contains(name); });
  return fetches_.empty() && isDeleted;
}

bool ContentSystem::DeleteUnlistedBundles() {
  CloseIdle([this](const BundleLocation& bundle) { return !IsListed(bundle); });
  // Stored files are matched by name alone, where the idle bundles above were matched by URL and
  // size. Bundles in use are kept here without making the answer false.
  return !provider_ || provider_->DeleteStored([this](const std::string& name) {
    return fetches_.contains(name) ||
           std::ranges::any_of(Catalogs(), [&](const CatalogPtr& catalog) { return catalog->ListsFile(name); });
  });
}

bool ContentSystem::IsListed(const BundleLocation& bundle) {
  return std::ranges::any_of(Catalogs(), [&](const CatalogPtr& catalog) { return catalog->Lists(bundle); });
}

void ContentSystem::CloseIdle(const std::function<bool(const BundleLocation&)>& isUnwanted) {
  std::erase_if(fetches_, [&](const auto& entry) {
    const std::shared_ptr<Fetch>& fetch = entry.second;
    // A count of one means that only the map holds the fetch. A running Provide, a load or a
    // waiting operation each hold another, so a bundle is never closed while it is being opened or
    // read from.
    if (fetch.use_count() > 1 || !isUnwanted(fetch->location)) return false;
    // Released before the entry goes, since the entry owns the resource that is passed. A fetch
    // that stays in the map has passed through Provider(), so there was a provider to open it.
    provider_->Release(fetch->location, fetch->resource.get());
    return true;
  });
}

}  // namespace Vorlan::Engine
