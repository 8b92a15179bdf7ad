/*
 * Tests the asset downloader against a local web server, with temporary data and install folders
 * and a frame loop that advances only when it is stepped. Subscriptions made in the fixture turn
 * the downloader's events into words in one string. A test starts an operation, calls Settle to
 * run it to its end, and compares the words that Settle takes out of the string. What was stored
 * is read from the data folder, and what was fetched from the server's list of requests.
 */
#include <gmock/gmock.h>

#include "App/AssetDownloader/AssetDownloader.h"
#include "Core/Text.h"
#include "Engine/Device/Platform.h"
#include "Engine/Storage/Files.h"
#include "Support/Files/TempFolder.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/SampleSettings.h"
#include "Support/Server/LocalServer.h"
#include "ZqLibrary/ContentDelivery/AssetManagers.h"
#include "ZqLibrary/ContentDelivery/ContentBuild.h"

namespace Vorlan::App::AssetDownloader {
namespace {

using namespace Engine;
using Config::Global;
using Testing::LocalServer;
using ZqLibrary::ContentDelivery::BuildContent;

// The file name carries the app's version and the folder carries the content's, so the catalogues
// of 7 and 8 share this name and differ only by their folder.
const std::string CatalogName = fmt::format("catalog_{}.json", Application::Version());

/// The app ships with the catalogue of "shipped", and the host also has content version 7.
class AssetDownloaderTest : public testing::Test {
 protected:
  AssetDownloaderTest() {
    Files::Write(install_ / CatalogName, Publish(Application::Version(), "shipped").at(CatalogName));
    published_ = Publish("7", "seven");
    downloader_.OnLoadedCatalog().Subscribe(lifetime_, [this](const ResourceLocations& locations) { locations_ = locations; });
    downloader_.OnLoadedCatalog().Subscribe(lifetime_, [this] { events_ += "catalog "; });
    downloader_.OnFailedCatalog().Subscribe(lifetime_, [this] { events_ += "no-catalog "; });
    downloader_.OnDownloadedFiles().Subscribe(
        lifetime_, [this](DownloadCount n) { events_ += fmt::format("{}/{} ", n.Count(), n.Total()); });
    downloader_.OnDownloadedAllFiles().Subscribe(lifetime_, [this] { events_ += "all "; });
    downloader_.OnFailedDownload().Subscribe(lifetime_, [this](ErrorCode error) { events_ += fmt::format("failed {} ", error); });
    downloader_.OnCompletedGetSize().Subscribe(lifetime_, [this](std::int64_t size) { events_ += fmt::format("{} ", size); });
    // By now all is subscribed, so nothing that Initialize raises goes unheard; Settle then
    // empties the words, and each test starts with none.
    downloader_.Initialize(Global::Current().AssetDefaultUrl(), Global::Current().AssetVersionUrlFormat());
    Settle();
  }

  // Takes the services that are current at the call. It also initialises downloader_, so loop_ and
  // global_, which it reads, have to be declared above that member.
  AssetDownloader Made() { return {ContentSystem::Current(), loop_, Application::Current(), HttpClient::Current(), global_}; }

  static std::string PathOf(std::string_view version, std::string_view name) {
    return fmt::format("/assetbundle/production/{}/Android/{}", version, name);
  }

  // Builds the bundles and their catalogue from the text and serves each under the version's
  // folder. The map is the same in each version, so its bundle is too, and only the text's bundle
  // differs.
  FileSet Publish(std::string_view version, const std::string& text) {
    FileSet files = BuildContent({{"A/Text.txt", text}, {"B/Map.xml", "<Object/>"}}, Global::Current().Settings().BundlePassword);
    for (const auto& [name, bytes] : files) server_.Serve(PathOf(version, name), {bytes});
    return files;
  }

  /// Runs frames until all is quiet, and answers what was published meanwhile. Each waits for the answers and for the workers,
  /// which open the bundles, as a frame of the game would find them a frame or so later.
  std::string Settle() {
    // Quiet isn't detected: 20 frames run each time, so a chain of steps that needed more would be
    // cut short.
    for (int frame = 0; frame < 20; ++frame) {
      HttpClient::Current().WaitForAnswers();
      loop_.WaitForBackground();
      loop_.Step();
    }
    // Taking the words out leaves the string empty, so an answer holds only what came since the
    // last call.
    return std::exchange(events_, {});
  }

  std::string LoadCatalog(int version) {
    downloader_.LoadContentCatalog(version);
    return Settle();
  }

  std::string LoadText() {
    const auto load = ContentSystem::Current().Load<std::string>("A/Text");
    Settle();
    return load.Result() ? *load.Result() : "missing";
  }

  // Counts from the start of the test, so a test that is after a single step compares the count
  // before and after it.
  [[nodiscard]] long RequestsFor(std::string_view suffix) const {
    return std::ranges::count_if(server_.Requests(), [&](const auto& request) { return request.path.ends_with(suffix); });
  }

  LocalServer server_;
  Testing::TempFolder data_;
  Testing::TempFolder install_;
  Global global_{Testing::SampleSettings(server_.Url())};
  FrameLoop loop_;
  Platform platform_{loop_, data_.Path(), install_.Path()};
  AssetDownloader downloader_ = Made();
  FileSet published_;
  ResourceLocations locations_;
  std::string events_;
  // Declared last and so destroyed first, before the string and the locations that the
  // subscriptions write to.
  Lifetime lifetime_;
};

TEST_F(AssetDownloaderTest, DownloadsAVersionLocationByLocationAndOnlyOnce) {
  EXPECT_EQ(LoadCatalog(7), "catalog ");
  EXPECT_EQ(downloader_.LoadedVersion(), 7);
  const std::int64_t first = downloader_.GetLocationSize(locations_.at(0));
  // Location 0 is asked for twice but counts once: the answer is the sum of the two sizes.
  downloader_.GetDownloadSize({locations_[0], locations_[1], locations_[0]});
  EXPECT_EQ(Settle(), fmt::format("{} ", first + downloader_.GetLocationSize(locations_[1])));

  std::vector<DownloadStatus> statuses;
  downloader_.OnCreatedDownloadStatus().Subscribe(lifetime_, [&](const DownloadStatus& status) { statuses.push_back(status); });
  downloader_.DownloadSeparateAsync(locations_);
  EXPECT_TRUE(Application::Current().KeepAwake());
  EXPECT_EQ(Settle(), "0/2 1/2 2/2 all ");
  EXPECT_FALSE(Application::Current().KeepAwake());
  EXPECT_EQ(statuses.at(0).GetDownloadStatus().DownloadedBytes, first);

  downloader_.GetDownloadSize("Title");
  EXPECT_EQ(Settle(), "0 ");
  EXPECT_EQ(LoadText(), "seven");
  // Two requests for two bundles: the load of the text afterwards was served from the stored file.
  EXPECT_EQ(RequestsFor(".bundle"), 2);
  for (const auto& file : Files::List(data_.Path()))
    EXPECT_FALSE(Text::Contains(*Files::Read(file), "seven")) << "stored in the clear";
}

// A cache clear deletes what was downloaded, the catalogue too, and nothing else of the data folder; then all comes again.
TEST_F(AssetDownloaderTest, ACacheClearDeletesTheDownloadedContentAndTheCatalogue) {
  // The second path is a folder named like a bundle, with a file named like one inside, so a clear
  // that went by the ending alone would delete it.
  const std::filesystem::path others[] = {data_ / "preferences.json", data_ / "notes.bundle" / "x.bundle"};
  for (const auto& file : others) Files::Write(file, "kept");
  LoadCatalog(7);
  downloader_.GetDownloadSize("Title");
  const std::string all = Settle();
  downloader_.DownloadSeparateAsync(locations_);
  Settle();
  EXPECT_EQ(LoadText(), "seven");

  bool isCleared = false;
  downloader_.ClearCache(lifetime_, [&](bool result) { isCleared = result; });
  Settle();
  EXPECT_TRUE(isCleared);
  std::vector<std::string> left;
  for (const auto& file : Files::List(data_.Path())) left.push_back(file.filename().string());
  // The listing covers the folder's own files only, which is why the second kept file is missing
  // here and is read by its path below.
  EXPECT_THAT(left, testing::ElementsAre("preferences.json"));
  EXPECT_THAT(Files::List(data_ / "7"), testing::IsEmpty());
  for (const auto& file : others) EXPECT_EQ(Files::Read(file), "kept");

  downloader_.GetDownloadSize("Title");
  EXPECT_EQ(Settle(), all);
  // Version 7 is already loaded, yet its deleted catalogue is fetched again, with exactly one
  // request.
  const long requests = RequestsFor(".json");
  EXPECT_EQ(LoadCatalog(7), "catalog ");
  EXPECT_EQ(RequestsFor(".json"), requests + 1);
  EXPECT_EQ(LoadText(), "seven");
}

// The bundles and the catalogue of an earlier version that a run before stored go once the catalogue of a new one is loaded;
// the bundles that the two share stay.
TEST_F(AssetDownloaderTest, AContentUpdateDeletesTheBundlesThatItsCatalogueNoLongerLists) {
  const auto bundlesOf = [](const FileSet& files) {
    std::set<std::string> names;
    for (const auto& [name, bytes] : files) {
      if (name.ends_with(".bundle")) names.insert(name);
    }
    return names;
  };
  // Lays out the disk as a run with version 7 would have left it, without this downloader ever
  // having loaded that version.
  for (const std::string& name : bundlesOf(published_)) Files::Write(data_ / name, published_.at(name));
  Files::Write(data_ / "7" / CatalogName, published_.at(CatalogName));
  const FileSet eight = Publish("8", "eight");
  std::set<std::string> shared;
  std::ranges::set_intersection(bundlesOf(published_), bundlesOf(eight), std::inserter(shared, shared.end()));
  ASSERT_EQ(shared.size(), 1u) << "the map is alike";

  EXPECT_EQ(LoadCatalog(8), "catalog ");
  std::set<std::string> stored;
  for (const auto& file : Files::List(data_.Path())) stored.insert(file.filename().string());
  // Nothing of version 8 is downloaded yet, so only the bundle that it shares with version 7 is
  // left.
  EXPECT_EQ(stored, shared);
  EXPECT_FALSE(Files::Exists(data_ / "7" / CatalogName));
  EXPECT_TRUE(Files::Exists(data_ / "8" / CatalogName));
  EXPECT_EQ(LoadText(), "eight");
}

TEST_F(AssetDownloaderTest, TheShippedCatalogueServesUntilAVersionReplacesItsContent) {
  // The answer is true when the map has to be loaded anew, and false when it is still cached, as
  // after the second load of version 7 below.
  const auto getMap = [&] {
    return ZqLibrary::ContentDelivery::ObjectTemplateLoader::GetAsync(ContentSystem::Current(), lifetime_, "B/Map", 0, {});
  };
  getMap();
  getMap();
  EXPECT_EQ(LoadText(), "shipped");
  EXPECT_EQ(LoadCatalog(0), "no-catalog ");
  LoadCatalog(7);
  EXPECT_TRUE(getMap()) << "another version empties the caches";
  EXPECT_EQ(LoadText(), "seven");

  const long requests = RequestsFor(".json");
  EXPECT_EQ(LoadCatalog(7), "catalog ");
  // A version that is loaded already reports its catalogue again without a request.
  EXPECT_EQ(RequestsFor(".json"), requests);
  EXPECT_FALSE(getMap());

  Publish("8", "eight");
  LoadCatalog(8);
  EXPECT_EQ(LoadText(), "eight");
}

// A failed download tells why: a full disk is not the network's fault.
TEST_F(AssetDownloaderTest, ABadBundleOrAFullDiskFailsTheDownloadLeavesNothingAndSucceedsNextTime) {
  Testing::ExpectErrorLog("ダウンロードデータを読み込めない");
  Testing::ExpectErrorLog("ダウンロードデータを書き込めない");
  Testing::ExpectErrorLog("不明なエラー");
  LoadCatalog(7);
  const auto& [name, good] = *published_.begin();
  // The same text packed under another password: it arrives whole but can't be opened.
  const std::string underAnotherPassword = BuildContent({{"A/Text.txt", "seven"}}, "other").begin()->second;
  struct Fault {
    LocalServer::Answer answer;
    int diskError = 0;
    std::string_view events;
  };
  // The words tell the causes apart: bytes that are cut off or are no bundle count as unreadable,
  // a full disk as unwritable, and a 503 or a wrong password as unknown. Each run stops at the
  // first location, so 0/2 is the only count.
  const Fault faults[] = {{{.body = good, .isCutOff = true}, 0, "0/2 failed CantReadData "},
                          {{.body = "<html>Busy</html>", .status = 503}, 0, "0/2 failed Unknown "},
                          {{"<html>Log in</html>"}, 0, "0/2 failed CantReadData "},
                          {{underAnotherPassword}, 0, "0/2 failed Unknown "},
                          {{good}, ENOSPC, "0/2 failed CantWriteData "}};
  for (const auto& [answer, diskError, events] : faults) {
    server_.Serve(PathOf("7", name), answer);
    // Zero simulates nothing, so the first four faults come from the server alone; the reset after
    // the run lets the next one write again.
    Files::SimulateWriteFailure(data_.Path(), diskError);
    downloader_.DownloadSeparateAsync(locations_);
    EXPECT_EQ(Settle(), events);
    Files::SimulateWriteFailure(data_.Path(), 0);
    // No part of a failed file may stay behind. The catalogue of version 7 doesn't show up here,
    // as it lies in a folder of its own.
    EXPECT_THAT(Files::List(data_.Path()), testing::IsEmpty());
    EXPECT_FALSE(Application::Current().KeepAwake());
  }
  EXPECT_TRUE(Testing::WasLogged("another pass phrase"));
  server_.Serve(PathOf("7", name), {good});
  downloader_.DownloadDependenciesAsync("Title");
  EXPECT_EQ(Settle(), "all ");
  EXPECT_EQ(LoadText(), "seven");
}

TEST_F(AssetDownloaderTest, AStoredBundleSpoiltInPlaceIsFetchedAgainInTheNextRun) {
  LoadCatalog(7);
  downloader_.DownloadSeparateAsync(locations_);
  Settle();
  // The text's bundle has a name that starts with a_, and it is the one that LoadText needs.
  const auto stored = std::ranges::find_if(published_, [](const auto& entry) { return entry.first.starts_with("a_"); });
  ASSERT_NE(stored, published_.end());
  const std::filesystem::path file = data_ / stored->first;
  // A turned bit keeps the size: one in the header stops the bundle opening, one further on only its hash tells.
  for (const std::size_t position : {std::size_t{0}, stored->second.size() - 1}) {
    std::string bytes = stored->second;
    bytes[position] = static_cast<char>(bytes[position] ^ 1);
    const long requests = RequestsFor(".bundle");
    bool isCleared = false;
    // The clear comes before the write, as it would delete the spoilt file too, and it also
    // removes the good copy of the round before.
    downloader_.ClearCache(lifetime_, [&](bool result) { isCleared = result; });
    Settle();
    ASSERT_TRUE(isCleared);
    Files::Write(file, bytes);
    const AssetDownloader nextRun = Made();
    EXPECT_EQ(LoadText(), "seven") << position;
    EXPECT_EQ(RequestsFor(".bundle"), requests + 1);
    EXPECT_EQ(Files::Read(file), stored->second);
    EXPECT_TRUE(Testing::WasLogged("is damaged"));
  }
}

TEST_F(AssetDownloaderTest, ABadCatalogueKeepsTheOldLocatorAndFile) {
  Testing::ExpectErrorLog("不明なエラー");
  LoadCatalog(7);
  // A catalogue for version 8 is on disk but not loaded. A failed fetch may neither fall back on
  // it nor overwrite it.
  Files::Write(data_ / "8" / CatalogName, "from an earlier run");
  // In turn: a body that breaks off, a missing file, an answer that isn't JSON, and a catalogue
  // that parses but names a file outside the folder.
  const LocalServer::Answer faults[] = {{.body = published_[CatalogName], .isCutOff = true},
                                        {.status = 404},
                                        {"<html>"},
                                        {R"({"format":1,"bundles":[{"file":"../x","size":1}]})"}};
  for (const auto& fault : faults) {
    server_.Serve(PathOf("8", CatalogName), fault);
    EXPECT_EQ(LoadCatalog(8), "no-catalog ");
    EXPECT_EQ(Files::List(data_ / "8").size(), 1u);
    EXPECT_EQ(Files::Read(data_ / "8" / CatalogName), "from an earlier run");
  }
  EXPECT_EQ(downloader_.LoadedVersion(), 7);
  EXPECT_EQ(LoadText(), "seven");
  Publish("8", "eight");
  EXPECT_EQ(LoadCatalog(8), "catalog ");
}

TEST_F(AssetDownloaderTest, ACatalogueCannotOverwriteThePreferences) {
  Testing::ExpectErrorLog("不明なエラー");
  // The listed size of 2 matches the served body, so a wrong length can't be what stops this
  // download.
  const std::string hostile =
      R"({"format":1,"bundles":[{"file":"preferences.json","size":2,"labels":["Title"],"addresses":["x"]}]})";
  server_.Serve(PathOf("9", CatalogName), {hostile});
  server_.Serve(PathOf("9", "preferences.json"), {"{}"});
  Files::Write(data_ / "preferences.json", "the account");
  LoadCatalog(9);
  downloader_.DownloadDependenciesAsync(locations_);
  EXPECT_EQ(Settle(), "failed Unknown ");
  EXPECT_EQ(Files::Read(data_ / "preferences.json"), "the account");
}

TEST_F(AssetDownloaderTest, TheLibraryGroupsOperationsAndKeepsOneOverride) {
  Testing::ExpectErrorLog("Failed to get download size: ");
  // An unknown label has the size -1, not 0, which would mean that nothing is left to fetch.
  downloader_.GetDownloadSize("NoSuchLabel");
  EXPECT_EQ(Settle(), "-1 ");

  ZqLibrary::ContentDelivery::AssetDownloader library(ContentSystem::Current(), loop_, Application::Current(),
                                                      HttpClient::Current());
  // The second override takes the place of the first: the request still says Android, not Other,
  // and carries the added query.
  library.ReplaceWebRequestURL("Android", "Other");
  library.AddWebRequestURL("?key=1");
  library.CheckForCatalogUpdates([](const auto& outdated) { EXPECT_TRUE(outdated.empty()); });
  Settle();
  EXPECT_THAT(server_.Requests().back().target, testing::ContainsRegex("/Android/.*\\?key=1"));

  ContentSystem& content = ContentSystem::Current();
  // A group can hold loads and other groups. The same address twice gives two results, and one
  // failed member fails the group around it.
  const auto good = library.CreateGroupedHandle({content.Load<std::string>("A/Text"), content.Load<std::string>("A/Text")});
  const auto bad = library.CreateGroupedHandle({good, content.Load<std::string>("A/None")});
  Settle();
  EXPECT_EQ(good.Result().size(), 2u);
  EXPECT_FALSE(library.GetDownloadError(good));
  EXPECT_TRUE(library.GetDownloadError(bad));
  EXPECT_EQ(RequestsFor(".bundle"), 1);
}

}  // namespace
}  // namespace Vorlan::App::AssetDownloader
