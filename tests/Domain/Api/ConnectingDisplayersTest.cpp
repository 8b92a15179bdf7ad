/*
 * Checks the sign's progress and count when files come one after another, when the run fails
 * midway, and when a single file follows. The tests push counts and statuses into the subjects and
 * move a File's bytes; the displayer passes the result to Sign. Progress is read through Shown,
 * which steps a frame first, while the count text is read directly.
 */
#include <gtest/gtest.h>

#include "Core/FrameLoop.h"
#include "Domain/Api/UseCase/ConnectingDisplayers.h"

namespace Vorlan::Domain::Api::UseCase {
namespace {

using App::AssetDownloader::DownloadCount;
using App::AssetDownloader::DownloadStatus;
using App::AssetDownloader::ResourceLocations;
using App::SceneManager::TransitionScene;

// One object plays both the downloader and the scene system, so the fixture passes it to the
// displayer twice.
struct Downloads final : App::AssetDownloader::IAssetDownloaderObservable, App::SceneManager::ISceneSystemObservable {
  Stream<ResourceLocations> OnLoadedCatalog() const override { return {}; }
  Stream<> OnFailedCatalog() const override { return {}; }
  Stream<> OnLoadedFiles() const override { return {}; }
  Stream<DownloadCount> OnDownloadedFiles() const override { return counts; }
  Stream<> OnDownloadedAllFiles() const override { return all; }
  Stream<> OnFailedDownload() const override { return failed; }
  Stream<std::int64_t> OnCompletedGetSize() const override { return {}; }
  Stream<DownloadStatus> OnCreatedDownloadStatus() const override { return statuses; }
  Stream<TransitionScene> OnStarted() const override { return {}; }
  Stream<TransitionScene> OnBeforeLoadScene() const override { return {}; }
  Stream<TransitionScene> OnMidpointLoadScene() const override { return {}; }
  Stream<TransitionScene> OnAfterLoadScene() const override { return {}; }
  Stream<TransitionScene> OnCompleted() const override { return {}; }

  Subject<DownloadCount> counts;
  Subject<> all, failed;
  Subject<DownloadStatus> statuses;
};

struct Sign final : IConnectingRenderable {
  void Show(bool, bool) override { isShown = true; }
  void Hide() override { isShown = false; }
  void UpdateDownloadProgress(int, int, float) override {}
  void UpdateDownloadCount(int count, int max) override { text = fmt::format("{} / {}", count, max); }
  void UpdateDownloadProgress(float value) override { progress = value; }

  bool isShown = false;
  std::string text;
  float progress = -1;
};

/// One file under way, whose bytes the test moves.
struct File {
  // The status reads the same counter that Receive writes, so a file can move on after its status
  // was sent.
  File() { state->downloads.push_back(bytes); }

  DownloadStatus Status() const { return DownloadStatus(Engine::OperationHandle(state)); }
  void Receive(std::int64_t received) { bytes->DownloadedBytes = received; }
  // Marks both the counter and the operation as done but leaves the byte count alone, so a test
  // that wants a full file calls Receive(100) first.
  void End() { state->isDone = bytes->IsDone = true; }

  std::shared_ptr<Engine::ByteCounts> bytes = std::make_shared<Engine::ByteCounts>(Engine::ByteCounts{.TotalBytes = 100});
  std::shared_ptr<Engine::OperationState> state = std::make_shared<Engine::OperationState>();
};

class AssetDownloadDisplay : public testing::Test {
 protected:
  float Shown() {
    // The frame gives the displayer its chance to read the bytes that the test has just moved.
    loop_.Step();
    return sign_.progress;
  }

  void Count(int count, int total) {
    // Each call starts from a new count, so the number given is the whole number of finished
    // files, not an addition to the last call.
    DownloadCount files(total);
    files.Add(count);
    downloads_.counts.OnNext(files);
  }

  FrameLoop loop_;
  Downloads downloads_;
  Sign sign_;
  AssetDownloadDisplayer displayer_{downloads_, downloads_, sign_};
};

TEST_F(AssetDownloadDisplay, FilesFetchedOneAfterTheOtherShowTheShareOfTheWholeThatTheCountSays) {
  // The total is sent before the first status, so the file that follows is weighed as one of four.
  Count(0, 4);
  File first;
  downloads_.statuses.OnNext(first.Status());
  first.Receive(50);
  // Half of one file out of four: 0.5 / 4 = 0.125.
  EXPECT_FLOAT_EQ(Shown(), 0.125F);
  first.Receive(100);  // Deciphered and checked before it is done.
  EXPECT_FLOAT_EQ(Shown(), 0.25F);
  // The text follows the count that was sent, not the bytes, so it stays at 0 although the file
  // has arrived in full.
  EXPECT_EQ(sign_.text, "0 / 4");

  first.End();
  Count(1, 4);
  File second;
  downloads_.statuses.OnNext(second.Status());
  // The finished file now counts through the total, 1 / 4, and the new one adds 0. The bar neither
  // falls back nor counts the first file twice.
  EXPECT_FLOAT_EQ(Shown(), 0.25F);
  second.Receive(100);
  EXPECT_FLOAT_EQ(Shown(), 0.5F);
  EXPECT_EQ(sign_.text, "1 / 4");

  second.End();
  // A failure ends the run as well: it hides the sign, and the total of four is dropped, so 30 of
  // 100 bytes shows below as 0.3.
  downloads_.failed.OnNext();
  EXPECT_FALSE(sign_.isShown);
  File alone;  // A download of its own, after the files have ended.
  downloads_.statuses.OnNext(alone.Status());
  EXPECT_TRUE(sign_.isShown);
  alone.Receive(30);
  EXPECT_FLOAT_EQ(Shown(), 0.3F);
}

}  // namespace
}  // namespace Vorlan::Domain::Api::UseCase
