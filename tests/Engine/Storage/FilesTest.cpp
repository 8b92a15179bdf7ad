#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>
#include <thread>

#include "Engine/Storage/Files.h"
#include "Support/Files/HeldWrite.h"
#include "Support/Files/TempFolder.h"
#include "Support/Logs/Logs.h"

namespace {

/// The folders that this process has synced, seen by standing in for the C library's `fsync`, since a power cut cannot be had.
struct SyncedFolders {
  std::mutex mutex;
  std::vector<std::filesystem::path> folders;
};

SyncedFolders& Synced() {
  static SyncedFolders synced;
  return synced;
}

}  // namespace

extern "C" int fsync(int descriptor) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  struct stat status{};
  if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    std::error_code error;
    const auto folder = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
    const std::scoped_lock lock(Synced().mutex);
    Synced().folders.push_back(folder);
  }
  return real(descriptor);
}

namespace Vorlan::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// What is on the disk itself, past anything that the writer still holds.
std::optional<std::string> OnDisk(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

class FilesWriterTest : public testing::Test {
 protected:
  Testing::TempFolder folder_;
};

TEST_F(FilesWriterTest, WritesInOrderTheNewestOfEachFileAndShowsItToReadersMeanwhile) {
  Testing::ExpectErrorLog("Cannot write");
  const Files::Writer writer;
  Files::Write(folder_ / "a", "0");
  Testing::HeldWrite hold(folder_ / "hold");
  Testing::HeldWrite second(folder_ / "a");
  const Files::Written held = Files::WriteLater(folder_ / "hold", "h");
  const Files::Written first = Files::WriteLater(folder_ / "a", "1");
  const Files::Written other = Files::WriteLater(folder_ / "b", "b");
  const Files::Written newest = Files::WriteLater(folder_ / "a", "2");

  EXPECT_EQ(first, newest) << "the older write of a file waits with the newer";
  EXPECT_EQ(Files::Read(folder_ / "a"), "2");
  EXPECT_EQ(Files::Read(folder_ / "b"), "b");
  EXPECT_TRUE(Files::Exists(folder_ / "b"));
  EXPECT_THAT(Files::List(folder_.Path()), ElementsAre(folder_ / "a", folder_ / "b", folder_ / "hold"));
  EXPECT_EQ(OnDisk(folder_ / "a"), "0");
  EXPECT_EQ(OnDisk(folder_ / "b"), std::nullopt);
  EXPECT_FALSE(newest->IsDone());

  EXPECT_EQ(hold.Release(), "h");
  // "a" moved behind "b" when it was written again, and only its newest bytes are written.
  EXPECT_EQ(second.Release(), "2");
  EXPECT_TRUE(Files::WaitForWrites());
  EXPECT_EQ(OnDisk(folder_ / "b"), "b");
  for (const auto& failed : {held, newest}) {
    EXPECT_TRUE(failed->IsFailed());
    EXPECT_THAT(failed->Error(), HasSubstr("Cannot write"));
  }
  EXPECT_TRUE(other->IsDone() && !other->IsFailed());
  EXPECT_EQ(Files::Read(folder_ / "a"), "0") << "a write that failed leaves the file as it was";
}

TEST_F(FilesWriterTest, ADiskThatFailsIsToldByTheOutcomeAndCountedOnceASpell) {
  Testing::ExpectErrorLog("Cannot write");
  const Files::Writer writer;
  const auto file = folder_ / "a";
  const int spells = Files::WriteFailureSpells();
  for (const int error : {ENOSPC, EROFS}) {
    SCOPED_TRACE(error);
    Files::Write(file, "old");
    Files::SimulateWriteFailure(folder_.Path(), error);
    const Files::Written first = Files::WriteLater(file, "new");
    EXPECT_TRUE(Files::WaitForWrites());
    const Files::Written second = Files::WriteLater(file, "newer");
    EXPECT_TRUE(Files::WaitForWrites());
    Files::SimulateWriteFailure(folder_.Path(), 0);
    EXPECT_TRUE(first->IsFailed() && second->IsFailed());
    EXPECT_THAT(second->Error(), HasSubstr(std::generic_category().message(error)));
    EXPECT_EQ(Files::Read(file), "old");

    const Files::Written again = Files::WriteLater(file, "newer");
    EXPECT_TRUE(Files::WaitForWrites());
    EXPECT_TRUE(again->IsDone() && !again->IsFailed());
    EXPECT_EQ(OnDisk(file), "newer");
  }
  EXPECT_EQ(Files::WriteFailureSpells(), spells + 2);
}

TEST_F(FilesWriterTest, ADeletionDropsTheWriteThatWaits) {
  Testing::ExpectErrorLog("Cannot write");
  const Files::Writer writer;
  Testing::HeldWrite hold(folder_ / "hold");
  static_cast<void>(Files::WriteLater(folder_ / "hold", "h"));
  const Files::Written dropped = Files::WriteLater(folder_ / "a", "a");
  // A download's file that waits to take its place, as when a fetch is given up and tidies away what it fetched.
  auto draft = std::make_unique<Files::Draft>(folder_ / "b");
  draft->Append("b");
  const Files::Written committed = Files::CommitLater(std::move(draft));
  Files::Delete(folder_ / "a");
  Files::Delete(folder_ / "b");
  EXPECT_FALSE(Files::Exists(folder_ / "a"));
  EXPECT_TRUE(dropped->IsDone());
  EXPECT_TRUE(committed->IsFailed()) << "a draft that never took its place is no success";
  hold.Release();
  EXPECT_TRUE(Files::WaitForWrites());
  EXPECT_EQ(OnDisk(folder_ / "a"), std::nullopt);
  EXPECT_THAT(Files::List(folder_.Path()), testing::IsEmpty()) << "the deleted download, or its draft, came back";
}

TEST_F(FilesWriterTest, AFolderIsEmptiedInTurnAndReadsAsEmptyAtOnce) {
  Testing::ExpectErrorLog("Cannot");
  const Files::Writer writer;
  const auto cache = folder_ / "cache";
  for (const char* name : {"a", "b", "c"}) Files::Write(cache / name, name);
  Files::Write(folder_ / "beside", "kept");
  Testing::HeldWrite hold(folder_ / "hold");
  static_cast<void>(Files::WriteLater(folder_ / "hold", "h"));
  const Files::Written before = Files::WriteLater(cache / "b", "before");
  const Files::Written emptied = Files::EmptyFolderLater(cache / "");
  const Files::Written after = Files::WriteLater(cache / "c", "after");

  // The disk still holds every file while the writer is held, but readers see the folder as the writer will leave it.
  EXPECT_EQ(OnDisk(cache / "a"), "a");
  EXPECT_EQ(Files::Read(cache / "a"), std::nullopt);
  EXPECT_FALSE(Files::Exists(cache / "b"));
  EXPECT_EQ(Files::Read(cache / "c"), "after");
  EXPECT_THAT(Files::List(cache), ElementsAre(cache / "c"));
  EXPECT_EQ(Files::Read(folder_ / "beside"), "kept");
  EXPECT_FALSE(Files::WaitForWrites(cache / "a", std::chrono::milliseconds(0))) << "its folder's emptying waits";

  hold.Release();
  EXPECT_TRUE(Files::WaitForWrites());
  for (const auto& done : {before, emptied, after}) EXPECT_TRUE(done->IsDone() && !done->IsFailed());
  EXPECT_EQ(OnDisk(cache / "b"), std::nullopt) << "a write handed over before the emptying came after it";
  EXPECT_EQ(OnDisk(cache / "c"), "after") << "a write handed over after the emptying was deleted by it";
  EXPECT_THAT(Files::List(cache), ElementsAre(cache / "c"));
  EXPECT_EQ(OnDisk(folder_ / "beside"), "kept");

  // A folder that cannot be emptied keeps its files, and says so.
  Files::SimulateWriteFailure(cache, EROFS);
  const Files::Written refused = Files::EmptyFolderLater(cache);
  EXPECT_TRUE(Files::WaitForWrites());
  Files::SimulateWriteFailure(cache, 0);
  EXPECT_TRUE(refused->IsFailed());
  EXPECT_THAT(refused->Error(), HasSubstr("Cannot delete"));
  EXPECT_EQ(Files::Read(cache / "c"), "after");
  const Files::Written none = Files::EmptyFolderLater(folder_ / "none");
  EXPECT_TRUE(Files::WaitForWrites());
  EXPECT_TRUE(none->IsDone() && !none->IsFailed()) << "a folder that is not there is empty";
}

TEST_F(FilesWriterTest, TellsWhetherAWriteWouldWaitForRoom) {
  Testing::ExpectErrorLog("Cannot write");
  EXPECT_TRUE(Files::HasRoom()) << "with no writer, a write is done at once";
  const Files::Writer writer(2);
  Testing::HeldWrite hold(folder_ / "hold");
  static_cast<void>(Files::WriteLater(folder_ / "hold", "h"));
  EXPECT_TRUE(Files::HasRoom());
  // The third waits, if need be, until the writer has taken the first and stopped at it.
  static_cast<void>(Files::WriteLater(folder_ / "a", "a"));
  static_cast<void>(Files::WriteLater(folder_ / "b", "b"));
  EXPECT_FALSE(Files::HasRoom());
  hold.Release();
  EXPECT_TRUE(Files::WaitForWrites());
  EXPECT_TRUE(Files::HasRoom());
}

TEST_F(FilesWriterTest, ItsEndWritesAllThatWaitsWhileCallersWaitForRoom) {
  constexpr int Count = 200;
  {
    const Files::Writer writer(4);
    for (int number = 0; number < Count; ++number) {
      static_cast<void>(Files::WriteLater(folder_ / "many" / std::to_string(number % 50), std::to_string(number)));
    }
  }
  for (int number = Count - 50; number < Count; ++number) {
    EXPECT_EQ(OnDisk(folder_ / "many" / std::to_string(number % 50)), std::to_string(number));
  }
  EXPECT_EQ(Files::List(folder_ / "many").size(), 50u);
  // With no writer, a write is done before it returns.
  EXPECT_TRUE(Files::WriteLater(folder_ / "alone", "x")->IsDone());
  EXPECT_EQ(OnDisk(folder_ / "alone"), "x");
}

// A download still being written aside while the same file is saved whole, with or without the writer: neither gets into the
// other's aside file, the last to take its place is there whole, and no listing shows an aside file.
TEST_F(FilesWriterTest, ADownloadAndASaveOfOneFileNeverMix) {
  for (const bool isWriterRunning : {false, true}) {
    SCOPED_TRACE(isWriterRunning);
    std::optional<Files::Writer> writer;
    if (isWriterRunning) writer.emplace();
    const auto folder = folder_ / (isWriterRunning ? "queued" : "at-once");
    const auto file = folder / "bundle";
    Files::Draft download(file);
    download.Append("fetched ");
    EXPECT_THAT(Files::List(folder), testing::IsEmpty()) << "an open draft's aside file is listed";
    Files::Write(file, "saved");
    EXPECT_EQ(OnDisk(file), "saved");
    download.Append("whole");
    download.Commit();
    EXPECT_EQ(OnDisk(file), "fetched whole");
    EXPECT_THAT(Files::List(folder), ElementsAre(file)) << "an aside file stayed";
  }
}

// A file read on one thread while another writes and deletes it is there whole or not at all; a read never fails for it.
TEST_F(FilesWriterTest, AReadThatMeetsADeletionFindsNoFile) {
  const auto file = folder_ / "raced";
  std::atomic<bool> isStopped = false;
  std::atomic<int> rounds = 0;
  std::thread deleting([&] {
    for (; !isStopped; ++rounds) {
      std::ofstream(file, std::ios::binary) << "whole";
      Files::Delete(file);
    }
  });
  // Until the two have met often, however the threads are scheduled, within a bound.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int found = 0;
  try {
    while ((rounds < 3000 || found < 50) && std::chrono::steady_clock::now() < giveUp) {
      const auto bytes = Files::Read(file);
      if (bytes && *bytes == "whole") ++found;
      EXPECT_TRUE(!bytes || std::string_view("whole").starts_with(*bytes)) << *bytes;
    }
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  isStopped = true;
  deleting.join();
  EXPECT_GE(found, 50) << "the reads seldom met the file";
}

// A rename is only lasting once the folder that holds it is on the disk: without that, a power cut could bring back the old
// file, or none, however well the new one was synced.
TEST_F(FilesWriterTest, AWriteSyncsTheFolderOnceTheFileIsInPlace) {
  const auto file = folder_ / "inner" / "saved";
  Files::Write(file, "old");
  for (const bool later : {false, true}) {
    SCOPED_TRACE(later ? "handed to the writer" : "at once");
    {
      const std::scoped_lock lock(Synced().mutex);
      Synced().folders.clear();
    }
    if (later) {
      const Files::Writer writer;
      const Files::Written written = Files::WriteLater(file, "new");
      ASSERT_TRUE(Files::WaitForWrites(file));
      EXPECT_TRUE(written->IsDone());
    } else {
      Files::Write(file, "new");
    }
    const std::scoped_lock lock(Synced().mutex);
    EXPECT_THAT(Synced().folders, testing::Contains(std::filesystem::canonical(folder_ / "inner")));
  }
}

/// A copy of this process writes ever newer versions of one file until it is killed without warning, at a random moment. The
/// file is then one version whole, never a mix, a part or nothing.
TEST_F(FilesWriterTest, AKillAtAnyMomentLeavesTheFileWhole) {
  constexpr std::size_t Size = 1 << 18;
  const auto file = folder_ / "saved";
  Files::Write(file, std::string(Size, 'a'));
  std::mt19937 random(7);
  for (int round = 0; round < 12; ++round) {
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
      const Files::Writer writer;
      for (int version = 1;; ++version) static_cast<void>(Files::WriteLater(file, std::string(Size, 'a' + version % 26)));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(5, 60)(random)));
    kill(copy, SIGKILL);
    int status = 0;
    waitpid(copy, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto bytes = OnDisk(file);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_EQ(bytes->size(), Size);
    EXPECT_EQ(bytes->find_first_not_of(bytes->front()), std::string::npos);
  }
}

}  // namespace
}  // namespace Vorlan::Engine
