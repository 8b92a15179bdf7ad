#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Core/FrameLoop.h"
#include "Engine/Device/Platform.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Support/Files/HeldWrite.h"
#include "Support/Files/TempFolder.h"
#include "Support/Logs/Logs.h"

namespace Vorlan::Engine {
namespace {

/// What is on the disk itself, past anything that the writer still holds.
std::string OnDisk(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

class PreferencesTest : public testing::Test {
 protected:
  Testing::TempFolder folder_;
  std::filesystem::path file_ = folder_ / "data/preferences.json";
};

TEST_F(PreferencesTest, KeepsTypedValuesForTheOwnerAlone) {
  {
    Preferences preferences(file_);
    preferences.SetInt("int", -3);
    preferences.SetFloat("float", 0.1f);
    preferences.SetString("text", "勇者\n\xff");
    preferences.SetInt("gone", 1);
    preferences.DeleteKey("gone");
  }
  const Preferences preferences(file_);
  EXPECT_EQ(preferences.GetInt("int"), -3);
  EXPECT_EQ(preferences.GetFloat("float"), 0.1f);
  EXPECT_EQ(preferences.GetString("text"), "勇者\n\uFFFD");
  EXPECT_EQ(preferences.GetInt("text", 7), 7);
  EXPECT_FALSE(preferences.HasKey("gone"));
  using std::filesystem::perms;
  EXPECT_EQ(status(file_).permissions(), perms::owner_read | perms::owner_write);
  EXPECT_EQ(status(file_.parent_path()).permissions(), perms::owner_all);
}

TEST_F(PreferencesTest, AKillDuringAWriteLosesNothingSaved) {
  Preferences(file_).SetInt("saved", 1);
  const auto dieWhileWriting = [&] {
    Preferences preferences(file_);
    preferences.SetString("large", std::string(100'000, 'x'));
    // The system kills a process that writes past this size.
    const rlimit small{4096, 4096};
    const rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &small);
    setrlimit(RLIMIT_CORE, &none);
    preferences.Save();
  };
  EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(Preferences(file_).GetInt("saved"), 1);
}

TEST_F(PreferencesTest, DamagedFilesAreKeptAside) {
  Testing::ExpectErrorLog("preferences are damaged");
  for (const char* damaged : {"{\"ints\":{\"a", ""}) {
    Files::Write(file_, damaged);
    Files::Delete(file_.string() + ".backup");
    Preferences(file_).SetInt("new", 1);
  }
  EXPECT_EQ(Files::Read(file_.string() + ".damaged"), "{\"ints\":{\"a");
  EXPECT_EQ(Preferences(file_).GetInt("new"), 1);
}

TEST_F(PreferencesTest, EitherCopyKeepsTheAccount) {
  Testing::ExpectErrorLog("preferences are damaged");
  const std::filesystem::path copy = file_.string() + ".backup";
  struct Case {
    const char* what;
    std::function<void()> spoil;
    bool isKept;
  };
  const Case cases[] = {
      {"file cut short", [&] { Files::Write(file_, "{\"texts\":{\"id"); }, true},
      {"file gone", [&] { Files::Delete(file_); }, true},
      {"copy cut short", [&] { Files::Write(copy, "{\"te"); }, true},
      {"copy gone", [&] { Files::Delete(copy); }, true},
      {"both damaged",
       [&] {
         Files::Write(file_, "\x01");
         Files::Write(copy, "[]");
       },
       false},
      {"both gone",
       [&] {
         Files::Delete(file_);
         Files::Delete(copy);
       },
       false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    for (const auto& file : Files::List(file_.parent_path())) Files::Delete(file);
    Preferences(file_).SetString("id", "100000001");
    test.spoil();
    {
      Preferences recovered(file_);
      EXPECT_EQ(recovered.GetString("id"), test.isKept ? "100000001" : "");
      // The player hears of a loss, and only once; a missing store is a new device, which has lost nothing.
      EXPECT_EQ(recovered.TakeResetNotice(), std::string_view(test.what) == "both damaged");
      EXPECT_FALSE(recovered.TakeResetNotice());
    }
    if (!test.isKept) continue;
    // What was recovered is whole in both places again, without another change.
    EXPECT_EQ(Files::Read(copy), Files::Read(file_));
    Files::Delete(copy);
    EXPECT_EQ(Preferences(file_).GetString("id"), "100000001");
  }
}

TEST_F(PreferencesTest, AFailedSaveIsTriedAgain) {
  Testing::ExpectErrorLog("Cannot create");
  Preferences preferences(file_);
  preferences.SetInt("key", 1);
  Files::Write(file_.parent_path(), "a file in the folder's place");
  preferences.Save();
  Files::Delete(file_.parent_path());
  preferences.Save();
  EXPECT_EQ(Preferences(file_).GetInt("key"), 1);
}

TEST_F(PreferencesTest, AFullOrReadOnlyDiskKeepsWhatWasStoredAndCountsOneSpellOfFailures) {
  Testing::ExpectErrorLog("Cannot write");
  Preferences(file_).SetString("id", "100000001");
  const int spells = Files::WriteFailureSpells();
  for (const int error : {ENOSPC, EROFS}) {
    SCOPED_TRACE(error);
    Files::SimulateWriteFailure(file_.parent_path(), error);
    Preferences preferences(file_);
    preferences.SetInt("later", error);
    preferences.Save();
    preferences.Save();
    EXPECT_EQ(Preferences(file_).GetString("id"), "100000001");
    EXPECT_NE(Preferences(file_).GetInt("later"), error);
    Files::SimulateWriteFailure(file_.parent_path(), 0);
    preferences.Save();
    EXPECT_EQ(Preferences(file_).GetInt("later"), error);
  }
  EXPECT_EQ(Files::WriteFailureSpells(), spells + 2);
}

// Waiting for the disk is for what a crash must not lose, an identity that it does not hold yet, a frame at a time: the keys are
// on their way while the file does not hold them, and only then. Only the file counts, which a start reads before its copy.
TEST_F(PreferencesTest, IsSavingAnswersWhileTheFileDoesNotHoldTheKeys) {
  Testing::ExpectErrorLog("Cannot write");
  const std::vector<std::string> identity{"id"};
  const Files::Writer writer;
  Preferences preferences(file_);
  preferences.SetString("id", "1");
  Files::CreateFolder(file_.parent_path());
  Testing::HeldWrite held(file_);
  EXPECT_TRUE(preferences.IsSaving(identity));
  EXPECT_TRUE(preferences.IsSaving(identity)) << "the writer has not come to it";
  held.Release();  // That write fails, and the next save writes the file again.
  ASSERT_TRUE(Files::WaitForWrites());
  preferences.Save();
  ASSERT_TRUE(Files::WaitForWrites());
  EXPECT_FALSE(preferences.IsSaving(identity));
  EXPECT_THAT(OnDisk(file_), testing::HasSubstr("\"id\":\"1\""));

  // The writer is held at the copy once it has written the file, and the next change waits behind it.
  Testing::HeldWrite heldCopy(file_.string() + ".backup");
  preferences.SetString("id", "2");
  for (int tries = 0; tries < 2000 && preferences.IsSaving(identity); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_THAT(OnDisk(file_), testing::HasSubstr("\"id\":\"2\"")) << "it ended before the file held the new identity";
  preferences.SetInt("later", 1);
  EXPECT_FALSE(preferences.IsSaving(identity)) << "it waited for a key that the file holds already";
  EXPECT_THAT(OnDisk(file_), testing::Not(testing::HasSubstr("later")));
  heldCopy.Release();
  EXPECT_TRUE(Files::WaitForWrites());
  EXPECT_FALSE(Testing::WasLogged("not on the disk"));
}

// A disk that refuses the write ends the wait as soon as it has: the keys are not tried again a frame at a time until the
// patience runs out, what relies on them hears that the disk does not hold them, and the next save writes them once the disk
// takes them. Keys that the file holds already are not lost with a later write.
TEST_F(PreferencesTest, IsSavingEndsOnceTheWriteFails) {
  Testing::ExpectErrorLog("Cannot write");
  const std::vector<std::string> identity{"id"};
  const Files::Writer writer;
  Preferences preferences(file_);
  Files::CreateFolder(file_.parent_path());
  Files::SimulateWriteFailure(file_.parent_path(), EROFS);
  preferences.SetString("id", "1");
  bool isSaving = preferences.IsSaving(identity);
  for (int frame = 0; frame < 3 && isSaving; ++frame) {
    ASSERT_TRUE(Files::WaitForWrites());
    isSaving = preferences.IsSaving(identity);
  }
  EXPECT_FALSE(isSaving) << "it wrote the keys again instead of ending the wait";
  EXPECT_TRUE(preferences.HasFailedToSave(identity)) << "the failed write passed for one that held the keys";
  EXPECT_FALSE(Testing::WasLogged("not on the disk"));

  Files::SimulateWriteFailure(file_.parent_path(), 0);
  preferences.Save();
  EXPECT_FALSE(preferences.HasFailedToSave(identity)) << "a write under way is not a failed one";
  ASSERT_TRUE(Files::WaitForWrites());
  EXPECT_EQ(Preferences(file_).GetString("id"), "1");
  EXPECT_FALSE(preferences.HasFailedToSave(identity));

  Files::SimulateWriteFailure(file_.parent_path(), ENOSPC);
  preferences.SetInt("later", 1);
  preferences.Save();
  ASSERT_TRUE(Files::WaitForWrites());
  EXPECT_TRUE(preferences.HasFailedToSave(std::vector<std::string>{"later"}));
  EXPECT_FALSE(preferences.HasFailedToSave(identity)) << "the file holds the identity already";
  Files::SimulateWriteFailure(file_.parent_path(), 0);
}

TEST_F(PreferencesTest, APauseSavesWhatItsHandlersWrite) {
  FrameLoop loop;
  const Platform platform(loop, file_.parent_path());
  Lifetime lifetime;
  Application::Current().OnPause().Subscribe(lifetime, [] { Preferences::Current().SetInt("late", 1); });
  Application::Current().SetPaused(true);
  // On the disk itself, not only with the platform's writer, as an app that is suspended may be ended.
  EXPECT_THAT(OnDisk(file_), testing::HasSubstr("\"late\":1"));
}

TEST(Files, PlainPathsStayInTheirFolder) {
  EXPECT_TRUE(Files::IsPlainPath("Sprites/a b/c.v2"));
  for (const char* path : {"", "/etc", "a/../b", "a//b", "a/", ".", "a\\b", "a\nb"})
    EXPECT_FALSE(Files::IsPlainPath(path)) << path;
}

}  // namespace
}  // namespace Vorlan::Engine
