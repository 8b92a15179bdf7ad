/*
 * Tests the download stop after the tutorial summary: it loads the catalog, asks about the missing
 * size, downloads, saves the version and goes Home. Content plays the asset downloader and answers
 * the catalog and size requests at once, so a single Start runs as far as the question or, with
 * nothing missing, to the change of scene. The later steps happen when the test closes the message
 * and sends the completed or failed signal itself. Scenes, Account and RecordedModals keep the
 * results that the tests compare.
 */
#include <gmock/gmock.h>

#include "Core/FrameLoop.h"
#include "Domain/TutorialSummary/UseCase/Downloader.h"
#include "Support/Fakes/RecordedModals.h"

namespace Vorlan::Domain::TutorialSummary::UseCase {
namespace {

using App::AssetDownloader::ResourceLocations;
using testing::NiceMock;

// NiceMock keeps the mocked methods here quiet when they are called without an expectation; they
// then return default values. The methods written out by hand are those whose answers drive the
// flow.
struct Content : App::AssetDownloader::IAssetDownloader, App::AssetDownloader::IAssetDownloaderObservable {
  MOCK_METHOD(int, LoadedVersion, (), (const, override));
  MOCK_METHOD(void, Initialize, (const std::string&, const std::string&), (override));
  // A version above 0 delivers the catalog and any other reports a failure, both before the call
  // returns. The catalog must therefore be filled in before Start.
  void LoadContentCatalog(int version) override { version > 0 ? loaded.OnNext(catalog) : failed.OnNext(); }
  MOCK_METHOD(void, GetDownloadSize, (const std::string&), (override));
  // Adds up exactly the locations it is handed, without removing duplicates. With a, a, b and c
  // from the first test it would give 2,577,143, so the expected 1.577143MB shows that the
  // repeated location was dropped beforehand.
  void GetDownloadSize(const ResourceLocations& locations) override {
    std::int64_t bytes = 0;
    for (const auto& location : locations) bytes += GetLocationSize(location);
    sized.OnNext(bytes);
  }
  MOCK_METHOD(App::AssetDownloader::DownloadStatus, DownloadDependenciesAsync, (const std::string&), (override));
  MOCK_METHOD(App::AssetDownloader::DownloadStatus, DownloadDependenciesAsync, (const ResourceLocations&), (override));
  // Only remembers the request. No progress or end follows until the test sends it through all or
  // failedFile.
  void DownloadSeparateAsync(const ResourceLocations& locations) override { downloading = locations; }
  MOCK_METHOD(void, ClearCache, (Lifetime&, std::function<void(bool)>), (override));
  // Reads the first dependency without checking that there is one, so a location needs at least
  // one bundle. Location below always gives it exactly one.
  std::int64_t GetLocationSize(const Engine::ResourceLocation& location) const override {
    return location.Dependencies().front().Size;
  }

  Stream<ResourceLocations> OnLoadedCatalog() const override { return loaded; }
  Stream<> OnFailedCatalog() const override { return failed; }
  Stream<> OnLoadedFiles() const override { return none; }
  Stream<App::AssetDownloader::DownloadCount> OnDownloadedFiles() const override { return counts; }
  Stream<> OnDownloadedAllFiles() const override { return all; }
  Stream<App::AssetDownloader::ErrorCode> OnFailedDownload() const override { return failedFile; }
  Stream<std::int64_t> OnCompletedGetSize() const override { return sized; }
  Stream<App::AssetDownloader::DownloadStatus> OnCreatedDownloadStatus() const override { return statuses; }

  // Here missing is the number of bytes still to be fetched; 0 stands for a file that is already
  // there.
  static Engine::ResourceLocation Location(std::string url, std::int64_t missing) {
    return {url, std::make_shared<const std::vector<Engine::BundleLocation>>(std::vector{Engine::BundleLocation{url, missing}})};
  }

  ResourceLocations catalog;
  // Empty until a download is requested, which keeps "never asked" apart from "asked for an empty
  // list".
  std::optional<ResourceLocations> downloading;
  Subject<ResourceLocations> loaded;
  Subject<> failed, none, all;
  Subject<App::AssetDownloader::ErrorCode> failedFile;
  Subject<App::AssetDownloader::DownloadCount> counts;
  Subject<std::int64_t> sized;
  Subject<App::AssetDownloader::DownloadStatus> statuses;
};

struct Account final : User::Model::IUser {
  const std::string& UserID() const override { return text; }
  const std::string& UUID() const override { return text; }
  const std::string& UUIDHash() const override { return text; }
  void Update(std::string, std::string, std::string) override {}
  void SaveUser() override {}
  bool IsSavingUser() override { return false; }
  bool HasFailedToSaveUser() override { return false; }
  void DeleteUser() override {}
  int MasterVersion() const override { return 1; }
  void SetMasterVersion(int) override {}
  int AssetbundleVersion() const override { return version; }
  void SetAssetbundleVersion(int) override {}
  void SaveVersion() override { ++saved; }
  void DeleteVersion() override {}
  bool NeedRedownloadMaster() const override { return false; }
  void SetNeedRedownloadMaster(bool) override {}
  bool NeedRedownloadAssetbundle() const override { return false; }
  void SetNeedRedownloadAssetbundle(bool) override {}
  const std::string& FeatureShowUntilVersion() const override { return text; }
  void SetFeatureShowUntilVersion(std::string) override {}

  // A member because the text getters return references, which must outlive the call.
  std::string text;
  // Above 0, so the catalog loads unless a test says otherwise.
  int version = 3;
  int saved = 0;
};

struct Scenes final : App::SceneManager::ISceneSystem {
  bool IsLoading() const override { return loading; }
  bool IsInGame() const override { return false; }
  std::string SceneName() const override { return "TutorialSummary"; }
  void LoadScene(App::Scene scene, std::any) override { loaded.push_back(scene); }
  void AddScene(App::Scene, std::any) override {}

  std::vector<App::Scene> loaded;
  bool loading = false;
};

struct Prompt final : ITapToNextRenderable, ITapToNextObservable {
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  Stream<> OnTapped() const override { return tapped; }

  // Begins as true, so finding it false after Start proves that Hide was called.
  bool shown = true;
  Subject<> tapped;
};

class SummaryDownload : public testing::Test {
 protected:
  // Replaces any downloader from an earlier pass, so a test may call this repeatedly. The
  // NextScene must exist by then, and one that is replaced has to be replaced before this call,
  // since the downloader is handed the object itself.
  void Start() {
    downloader.emplace(Downloader::Prompt{prompt, prompt}, *next, content, content, messages, account);
    downloader->Initialize();
  }
  // Closing the message counts as consent. If no message was opened, at throws and the test fails
  // instead of reading past the end.
  void Agree() { messages.opened.at(0)->Close(); }

  FrameLoop loop;
  NiceMock<Content> content;
  Account account;
  Scenes scenes;
  Load::UseCase::ConnectingSceneObserver connecting;
  // Optional so that a test can put a new one in its place between passes.
  std::optional<NextScene> next{std::in_place, scenes, connecting, loop};
  Prompt prompt;
  Testing::RecordedModals<Common::Model::CloseMessageParameters> messages;
  std::optional<Downloader> downloader;
};

TEST_F(SummaryDownload, AsksOnceWithTheSizeDownloadsTheMissingAndSavesTheVersion) {
  // Two entries for a, one for b and one for c with nothing missing: a and b remain, 1,000,000 +
  // 577,143 = 1,577,143 bytes, shown as 1.577143MB with a megabyte of 1,000,000 bytes.
  content.catalog = {Content::Location("a", 1'000'000), Content::Location("a", 1'000'000), Content::Location("b", 577'143),
                     Content::Location("c", 0)};
  Start();
  EXPECT_FALSE(prompt.shown);
  ASSERT_EQ(messages.opened.size(), 1U);
  EXPECT_EQ(messages.opened[0]->Message, "ダウンロードサイズ: 1.577143MB\nダウンロードを開始します") << "not rounded";
  EXPECT_FALSE(messages.opened[0]->IsEnableOutAreaTouch);
  Agree();
  ASSERT_TRUE(content.downloading);
  EXPECT_EQ(content.downloading->size(), 2U);
  // Agreeing only starts the download; the version is saved and Home requested once all files are
  // reported.
  EXPECT_TRUE(scenes.loaded.empty());
  content.all.OnNext();
  EXPECT_EQ(account.saved, 1);
  EXPECT_THAT(scenes.loaded, testing::ElementsAre(App::Scene::Home));
}

TEST_F(SummaryDownload, GoesHomeWithoutAQuestionOrASaveWhenThereIsNothingToHave) {
  // Version 3 loads a catalog in which nothing is missing, while version 0 makes the catalog fail.
  // Both must end at Home without a message or a save.
  for (const int version : {3, 0}) {
    account.version = version;
    content.catalog = {Content::Location("a", 0)};
    scenes.loaded.clear();
    next.emplace(scenes, connecting, loop);
    Start();
    EXPECT_TRUE(messages.opened.empty());
    EXPECT_THAT(scenes.loaded, testing::ElementsAre(App::Scene::Home)) << version;
    EXPECT_EQ(account.saved, 0);
  }
}

// A player who comes back here after a restart has the files already, and the stop is left while its own load still runs.
TEST_F(SummaryDownload, NothingToHaveDuringTheStopsOwnLoadGoesHomeOnceTheLoadHasEnded) {
  content.catalog = {Content::Location("a", 0)};
  scenes.loading = true;
  Start();
  // One frame with the load still running: the request for Home has to wait rather than be made or
  // lost.
  loop.Step();
  EXPECT_TRUE(scenes.loaded.empty());
  scenes.loading = false;
  loop.StepFrames(2);
  EXPECT_THAT(scenes.loaded, testing::ElementsAre(App::Scene::Home));
}

TEST_F(SummaryDownload, AFailedFileGoesHomeAndLeavesTheVersionUnsaved) {
  content.catalog = {Content::Location("a", 10)};
  Start();
  Agree();
  // Sent after consent, in place of the completed signal. The player still moves on, but saving
  // the version would record files that never arrived.
  content.failedFile.OnNext(App::AssetDownloader::ErrorCode::NotConnected);
  EXPECT_THAT(scenes.loaded, testing::ElementsAre(App::Scene::Home));
  EXPECT_EQ(account.saved, 0);
}

}  // namespace
}  // namespace Vorlan::Domain::TutorialSummary::UseCase
