/*
 * Follows the download sign through a run of four files and then through one download on its own.
 * The test plays the downloader: it pushes statuses and counts into subjects, moves the bytes of a
 * shared operation state, and steps the frame loop. AssetDownloadDisplayer turns these into calls
 * on the recording Sign, whose fields are then compared. Bytes give the share within a file, and
 * the count gives the files already finished.
 */
#include <gmock/gmock.h>

#include <deque>

#include "Core/FrameLoop.h"
#include "Domain/Api/UseCase/ConnectingDisplayers.h"

namespace Vorlan::Domain::Api::UseCase {
namespace {

using App::AssetDownloader::DownloadCount;
using App::AssetDownloader::DownloadStatus;
using App::AssetDownloader::ResourceLocations;

// The streams backed by the subjects below can be driven by a test; the others return an empty
// Stream.
struct Downloads final : App::AssetDownloader::IAssetDownloaderObservable {
  Stream<ResourceLocations> OnLoadedCatalog() const override { return {}; }
  Stream<> OnFailedCatalog() const override { return {}; }
  Stream<> OnLoadedFiles() const override { return {}; }
  Stream<DownloadCount> OnDownloadedFiles() const override { return counts; }
  Stream<> OnDownloadedAllFiles() const override { return all; }
  Stream<> OnFailedDownload() const override { return failed; }
  Stream<std::int64_t> OnCompletedGetSize() const override { return {}; }
  Stream<DownloadStatus> OnCreatedDownloadStatus() const override { return statuses; }

  Subject<DownloadCount> counts;
  Subject<> all, failed;
  Subject<DownloadStatus> statuses;
};

struct Scenes final : App::SceneManager::ISceneSystemObservable {
  Stream<App::SceneManager::TransitionScene> OnStarted() const override { return {}; }
  Stream<App::SceneManager::TransitionScene> OnBeforeLoadScene() const override { return {}; }
  Stream<App::SceneManager::TransitionScene> OnMidpointLoadScene() const override { return {}; }
  Stream<App::SceneManager::TransitionScene> OnAfterLoadScene() const override { return {}; }
  Stream<App::SceneManager::TransitionScene> OnCompleted() const override { return {}; }
};

struct Sign final : IConnectingRenderable {
  void Show(bool, bool) override { shown = true; }
  void Hide() override { shown = false; }
  void UpdateDownloadProgress(int, int, float) override {}
  void UpdateDownloadCount(int count, int max) override { files = fmt::format("{} / {}", count, max); }
  void UpdateDownloadProgress(float value) override { progress = value; }

  bool shown = false;
  std::string files;
  // Lies outside the range 0 to 1, so a sign that was never updated cannot pass for one that shows
  // 0.
  float progress = -1;
};

/// One bundle's download, whose bytes the test moves on.
struct Bundle {
  // The operation state and the test share one counter, so bytes moved later show through a status
  // that was handed out earlier.
  Bundle() { state->downloads.push_back(bytes); }
  void Receive(std::int64_t count) { bytes->DownloadedBytes = count; }
  void Finish() {
    bytes->DownloadedBytes = bytes->TotalBytes;
    state->isDone = true;
  }
  [[nodiscard]] DownloadStatus Status() const { return DownloadStatus(Engine::OperationHandle(state)); }

  std::shared_ptr<Engine::OperationState> state = std::make_shared<Engine::OperationState>();
  std::shared_ptr<Engine::ByteCounts> bytes = std::make_shared<Engine::ByteCounts>(Engine::ByteCounts{.TotalBytes = 1000});
};

class ContentDownloadSign : public testing::Test {
 protected:
  /// Starts the next location's download, as the downloader does once the one before has come.
  Bundle& Next() {
    bundles_.emplace_back();
    downloads_.statuses.OnNext(bundles_.back().Status());
    return bundles_.back();
  }

  FrameLoop loop_;
  Downloads downloads_;
  Scenes scenes_;
  Sign sign_;
  // Declared after the doubles it is given, so they exist when it is built and are destroyed after
  // it.
  AssetDownloadDisplayer displayer_{downloads_, scenes_, sign_};
  // A deque keeps the references returned by Next valid while more bundles are added at its end,
  // which a vector would not.
  std::deque<Bundle> bundles_;
};

TEST_F(ContentDownloadSign, TheProgressOfManyLocationsIsThatOfTheWholeAndAgreesWithTheCount) {
  // One count object is kept for the whole run: Add(1) raises it, and it is sent again after each
  // file.
  DownloadCount files(4);
  downloads_.counts.OnNext(files);
  for (int done = 0; done < 4; ++done) {
    Bundle& bundle = Next();
    EXPECT_TRUE(sign_.shown);
    loop_.Step();
    EXPECT_FLOAT_EQ(sign_.progress, done / 4.0F) << "file " << done;
    bundle.Receive(500);
    loop_.Step();
    // With one file done and 500 of 1000 bytes of the next, the share is (1 + 0.5) / 4 = 0.375.
    EXPECT_FLOAT_EQ(sign_.progress, (done + 0.5F) / 4.0F) << "file " << done;
    bundle.Finish();
    loop_.Step();
    files.Add(1);
    downloads_.counts.OnNext(files);
    EXPECT_EQ(sign_.files, fmt::format("{} / 4", done + 1));
    EXPECT_FLOAT_EQ(sign_.progress, (done + 1) / 4.0F) << "a file that has come counts whole, however fast it came";
  }
  downloads_.all.OnNext();
  EXPECT_FALSE(sign_.shown);

  // A download of its own, after the many, shows its own progress.
  Bundle& alone = Next();
  // 250 of 1000 bytes must show as 0.25, so the total of four from the ended run may no longer
  // divide it.
  alone.Receive(250);
  loop_.Step();
  EXPECT_FLOAT_EQ(sign_.progress, 0.25F);
}

}  // namespace
}  // namespace Vorlan::Domain::Api::UseCase
