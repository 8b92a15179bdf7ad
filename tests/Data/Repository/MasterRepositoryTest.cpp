/*
 * Synchronises the master data with a real local server and checks which tables are downloaded,
 * cached or fetched again. The constructor serves a version list and rows; a test then changes the
 * answers or the cache files and calls Launch(), which restarts the game, loads the master and
 * returns the table names of each download. A table missing from that result was taken from the
 * cache. master_ and progress_ describe the latest launch.
 */
#include "Core/Random.h"
#include "Data/DataStore/Master/UnitTables.h"
#include "Data/Repository/MasterRepository.h"
#include "Engine/Storage/Files.h"
#include "Support/Logs/Logs.h"
#include "Support/Server/LocalServer.h"
#include "Support/Server/ServerFixture.h"

namespace Vorlan::Data::Repository {
namespace {

using DataStore::Master::UnitIntroductionMovies;
using DataStore::Master::Units;
using Domain::Master::Model::DownloadProgress;
using testing::ElementsAre;
using testing::IsEmpty;
using ZqLibrary::TableHandling::LocalMasterStorage;

// The server is held in a base class because bases are constructed before members. RealServer
// comes first in the base list, so real_ is running when ServerFixture's constructor receives its
// address, and it is destroyed after the fixture.
struct RealServer {
  Testing::LocalServer real_;
};

class MasterRepositoryTest : protected RealServer, public Testing::ServerFixture {
 protected:
  MasterRepositoryTest() : ServerFixture(real_.Url()) {
    ServeVersions(1);
    ServeRows(R"({"Units":[{"UnitId":5,"Name":"Aoi"}],
                  "UnitIntroductionMovies":[{"UnitId":5,"Title":"b","Priority":2},{"UnitId":5,"Title":"a","Priority":1}],
                  "GameStrings":[{"StringKey":"Key","Body":"first"},{"StringKey":"Key","Body":"second"}]})");
  }

  // The entry "Unknown" has no table to go with it and is never downloaded, so three of the four
  // entries count. Doubled braces come out of fmt::format as single ones.
  void ServeVersions(int unitsVersion, std::string_view unitsGroup = "A") {
    real_.Serve("/v1/Masterdata/VersionList", {fmt::format(R"({{"FeatureShowUntilVersion":"9.9","Result":{{"VersionList":[
        {{"Name":"Units","Version":{},"Group":"{}"}}, {{"Name":"UnitIntroductionMovies","Version":1,"Group":"A"}},
        {{"Name":"Unknown","Version":1,"Group":"C"}}, {{"Name":"GameStrings","Version":1,"Group":"B"}}]}}}})",
                                                           unitsVersion, unitsGroup)});
  }

  void ServeRows(std::string_view result) { real_.Serve("/v1/Masterdata", {fmt::format(R"({{"Result":{}}})", result)}); }

  /// Starts the game anew, synchronises and gives the name lists that were downloaded.
  std::vector<std::string> Launch() {
    Restart();
    // An empty master_ after the launch then means that this launch did not deliver one, which the
    // failure tests rely on.
    master_.reset();
    progress_.clear();
    const std::size_t before = real_.Requests().size();
    // The subscription comes before LoadMaster so that the first report is caught.
    Get<MasterRepository>().OnUpdateDonloadProgress().Subscribe(lifetime_,
                                                                [this](const auto& report) { progress_.push_back(report); });
    Get<MasterRepository>().LoadMaster(lifetime_, [this](const auto& master) { master_ = master; });
    Settle();

    std::vector<std::string> downloads;
    auto requests = real_.Requests();
    // The first request of a launch asks for the version list and is skipped. Each later one is a
    // download whose Name field lists its tables.
    for (std::size_t i = before + 1; i < requests.size(); ++i) downloads.push_back(requests[i].fields["Name"]);
    return downloads;
  }

  std::filesystem::path CacheFile(std::string_view name) {
    return Get<LocalMasterStorage>().GetLocalMasterDataFileFullPath(name);
  }

  std::optional<Domain::Master::Model::Master> master_;
  std::vector<DownloadProgress> progress_;
};

TEST_F(MasterRepositoryTest, DownloadsEverythingOnceAndThenOnlyWhatChanged) {
  // Tables of one group share a request: GameStrings is alone in group B, and the two tables of
  // group A are joined by a comma.
  EXPECT_THAT(Launch(), ElementsAre("GameStrings", "UnitIntroductionMovies,Units"));
  EXPECT_EQ(progress_.front(), (DownloadProgress{true, 0, 3}));
  // The count starts at 0 of the 3 tables and ends at 2 of 2, the number of download requests.
  // When the cache serves everything, it ends at 3 of 3.
  EXPECT_EQ(progress_.back(), (DownloadProgress{false, 2, 2}));
  EXPECT_THAT(Get<LocalMasterStorage>().Load("OldVersionList"), testing::Optional(testing::HasSubstr(R"("9.9")")))
      << "the whole answer is kept";

  EXPECT_THAT(Launch(), IsEmpty());
  EXPECT_EQ(progress_.back(), (DownloadProgress{true, 3, 3}));
  // Titles follow Priority and not the served order: "a" with 1 comes before "b" with 2.
  EXPECT_THAT(Get<UnitIntroductionMovies>().GetDatas(5).Titles, ElementsAre("a", "b"));
  ASSERT_TRUE(master_);
  EXPECT_EQ(master_->GameStringsDictionary["Key"], "first");
  EXPECT_FALSE(Engine::Application::Current().KeepAwake());

  ServeVersions(2);
  // UnitIntroductionMovies is in the same group, but its version has not changed, so it is not
  // requested again.
  EXPECT_THAT(Launch(), ElementsAre("Units"));

  Get<MasterRepository>().DeleteAllMaster();
  EXPECT_THAT(Get<Units>().GetList(), IsEmpty());
  EXPECT_EQ(Launch().size(), 2U);
}

TEST_F(MasterRepositoryTest, ADamagedCacheEntryIsDownloadedAgain) {
  Launch();
  const std::string whole = *Engine::Files::Read(CacheFile("Units"));
  // The cut rounds down to a multiple of four characters, for example 100 to 48, so the rest still
  // divides into Base64 groups and the damage shows only after decoding.
  std::vector<std::string> damaged{"", "not Base64", whole.substr(0, whole.size() / 8 * 4)};
  SeededRandom random(1);
  // Each pass copies the whole text and flips the lowest bit of one character. The fixed seed
  // gives the same positions on each run, and the upper bound spares the end, where Base64 padding
  // may stand.
  for (int i = 0; i < 10; ++i) damaged.emplace_back(whole)[random.Range(0, static_cast<int>(whole.size()) - 4)] ^= 1;
  for (const std::string& bytes : damaged) {
    Engine::Files::Write(CacheFile("Units"), bytes);
    EXPECT_THAT(Launch(), ElementsAre("Units"));
    EXPECT_TRUE(Get<Units>().Contains(5));
  }
  // Together the damaged entries must have produced each of these three reasons at least once,
  // logged as information and not as errors.
  for (const char* message :
       {"[Scene]The text is not Base64.", "[Scene]The data is not a whole number of blocks.", "[Scene]The padding is invalid."}) {
    EXPECT_THAT(Testing::LoggedLines(Log::Level::Info), testing::Contains(testing::HasSubstr(message)));
  }

  // This entry is saved through the storage and can be read back, but its UnitId is a word, so it
  // is the import that fails and causes the download.
  Get<LocalMasterStorage>().Save(R"([{"UnitId":"five"}])", "Units");
  EXPECT_THAT(Launch(), ElementsAre("Units"));
}

TEST_F(MasterRepositoryTest, AnUnreadableDownloadFailsAndIsNotRememberedAsDone) {
  Launch();
  ServeVersions(2);
  Testing::AllowErrorLog();
  // The answers are a null result, a row with a wrong type and JSON that breaks off. After each,
  // the next launch must ask for Units again.
  for (const char* result : {"null", R"({"Units":[{"UnitId":"five"}]})", R"({"Units":[)"}) {
    errors_.clear();
    ServeRows(result);
    EXPECT_THAT(Launch(), ElementsAre("Units"));
    EXPECT_FALSE(master_);
    EXPECT_EQ(errors_.size(), 1U);
    Get<Api::IAPIConnector>().ClearConnectAll();
    EXPECT_FALSE(Engine::Application::Current().KeepAwake());
  }
  // With version 1 served again, the old entry is current and nothing is downloaded. The failed
  // downloads therefore replaced neither the cached rows nor their recorded version.
  ServeVersions(1);
  EXPECT_THAT(Launch(), IsEmpty());
  EXPECT_TRUE(Get<Units>().Contains(5));
}

TEST_F(MasterRepositoryTest, ATableThatCannotBeCachedStillServesAndIsFetchedAgain) {
  // A directory takes the place of the cache file, and its child keeps it from being removed as an
  // empty one, so the save fails.
  std::filesystem::create_directories(CacheFile("Units") / "obstacle");
  Testing::AllowErrorLog();
  Launch();
  EXPECT_TRUE(master_ && Get<Units>().Contains(5));

  std::filesystem::remove_all(CacheFile("Units"));
  // A readable entry now exists, yet Units must be downloaded, because the failed save may not
  // have been recorded as done.
  Get<LocalMasterStorage>().Save("[]", "Units");
  EXPECT_THAT(Launch(), ElementsAre("Units"));
}

TEST_F(MasterRepositoryTest, AnEntryWithoutAGroupSendsThePlayerBackToTheTitle) {
  ServeVersions(1, "");
  EXPECT_THAT(Launch(), IsEmpty());
  Testing::ExpectErrorLog("MasterVersion: Group is null (or Empty)");
  ASSERT_EQ(errors_.size(), 1U);
  // The load stops before any table is requested and reports one error that leads back to the
  // title.
  EXPECT_TRUE(errors_[0].Code == -5 && errors_[0].IsBackToTitle);
  EXPECT_FALSE(master_ || Engine::Application::Current().KeepAwake());
}

}  // namespace
}  // namespace Vorlan::Data::Repository
