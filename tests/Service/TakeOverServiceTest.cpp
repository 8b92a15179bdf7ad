#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "Config/Global.h"
#include "Data/Api/IAPIConnector.h"
#include "Data/DataStore/LocalData/User.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Service/TakeOver/TakeOverService.h"
#include "Support/Files/HeldWrite.h"
#include "Support/Files/StorageNotices.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/SampleSettings.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Service::TakeOver {
namespace {

using Domain::TakeOver::Model::Identity;

/// What the server says to each user id. The take-over's own requests wait for the test to answer them.
struct Server final : Data::Api::IAPIConnector, Domain::User::UseCase::IUserService {
  struct Answer {
    bool canConnect = false;
    bool isError = true;
    std::string message;
  };

  explicit Server(const Domain::User::Model::IUser& user) : user_(user) {}

  void WWW(Lifetime&, Data::Api::ConnectOne request) override { sent.push_back(std::move(request)); }
  void CancelPause() override {}
  void ReConnect() override {}
  void ClearConnectAll() override {}

  void RequestGetUser(Lifetime&, Completion<> succeeded, Completion<>) override { CallIfPresent(succeeded); }
  void RequestLogin(Lifetime&, Completion<>, Completion<>) override {}
  void RequestCanConnect(Lifetime&, ConnectResult onResult) override {
    asked.push_back(user_.UserID());
    const Answer& answer = answers.at(user_.UserID());
    onResult(answer.canConnect, answer.isError, answer.message);
  }
  void DeleteUserData() override { ++clearings; }

  /// Answers the request sent last with a success whose `Result` is the given JSON.
  void Reply(std::string_view result) const {
    const Data::Api::ConnectOne& request = sent.back();
    request.Succeeded(*request.Parser(std::string(R"({"Code":200,"Result":)").append(result).append("}")));
  }

  const Domain::User::Model::IUser& user_;
  std::map<std::string, Answer> answers;
  std::vector<std::string> asked;
  std::vector<Data::Api::ConnectOne> sent;
  int clearings = 0;
};

const Server::Answer Welcome{true, false, ""};
const Server::Answer Moved{true, true, "この端末のデータは引き継がれています"};
const Server::Answer Refused{false, true, "ユーザーが見つかりません"};

class PendingTakeOver : public Testing::EngineTest {
 protected:
  PendingTakeOver() {
    user_.Update(own_.UserId, own_.Uuid, own_.UuidCheck);
    user_.SaveUser();
    record_.SaveCheckUserData("target", own_);
  }

  /// Stops the file writer at a file ahead of what is saved next, which waits behind it until the hold is released.
  std::unique_ptr<Testing::HeldWrite> HoldTheDisk(std::string_view name) {
    const auto ahead = dataFolder_.Path() / name;
    auto held = std::make_unique<Testing::HeldWrite>(ahead);
    Engine::Files::WriteLater(ahead, "x");
    return held;
  }

  /// Frames as the game runs them, whose writes go on beside them.
  void StepBesideTheDisk(int frames) {
    for (; frames > 0; --frames) host_.Step();
  }

  /// What the next start reads from the disk, once the writes are done.
  struct NextStart {
    NextStart(const std::filesystem::path& file, const ZqLibrary::Encyption::Encrypt& cipher)
        : store(file), preferences(store, cipher) {}

    Engine::Preferences store;
    ZqLibrary::Encyption::EncryptedPreferences preferences;
    const Data::DataStore::LocalData::User user{preferences, Config::Global::Current()};
    const Domain::TakeOver::Model::TakeOver record{preferences};
  };

  struct Outcome {
    bool isSuccess = false;
    std::string message;
  };

  Outcome Verify() {
    std::optional<Outcome> outcome;
    service_.CheckPreUserData(lifetime_,
                              [&outcome](bool isSuccess, const std::string& message) { outcome = Outcome{isSuccess, message}; });
    for (int frame = 0; frame < 5 && !outcome; ++frame) Step();
    EXPECT_TRUE(outcome);
    return outcome.value_or(Outcome{});
  }

  /// Takes the account over as the title's input does: once the check allows it, the take-over is asked for. Each outcome is
  /// noted in `outcomes_`.
  void TakeOver() {
    const auto failed = [this](const std::string& message) { outcomes_.push_back(message); };
    const auto allowed = [this, failed] {
      outcomes_.emplace_back("allowed");
      service_.RunTakeOver(lifetime_, {"target", "PASSWORD12"}, [this] { outcomes_.emplace_back("moved"); }, failed);
    };
    service_.CheckTakeOver(lifetime_, {"target", "PASSWORD12"}, allowed, failed);
  }

  std::string Stored(std::string_view key) const { return preferences_.GetString(key, "").value_or(""); }
  Identity Current() const { return {user_.UserID(), user_.UUID(), user_.UUIDHash()}; }

  Config::Global settings_{Testing::SampleSettings()};
  const std::filesystem::path file_ = dataFolder_.Path() / "account.json";
  const ZqLibrary::Encyption::Encrypt cipher_{std::string(32, 'k'), std::string(32, 'v')};
  Engine::Preferences store_{file_};
  ZqLibrary::Encyption::EncryptedPreferences preferences_{store_, cipher_};
  Data::DataStore::LocalData::User user_{preferences_, settings_};
  Domain::TakeOver::Model::TakeOver record_{preferences_};
  Server server_{user_};
  Data::Api::Connector::TakeOverApi api_{server_};
  Testing::StorageNotices notices_;
  TakeOverService service_{api_, server_, user_, preferences_, notices_, FrameLoop::Current()};
  const Identity own_{"own", "device-uuid", "device-hash"};
  const Identity pending_{"target", "device-uuid", "device-hash"};
  std::vector<std::string> outcomes_;
};

TEST_F(PendingTakeOver, TheRecordKeepsTheDevicesOwnAccountAndNoPassword) {
  EXPECT_TRUE(record_.IsTakeOver());
  EXPECT_EQ(record_.Previous(), own_);
  EXPECT_EQ(record_.Pending(), pending_);
  EXPECT_EQ(Stored("TAKEOVER_PRE_USER_ID"), "own");
  EXPECT_EQ(Stored("TAKEOVER_USER_ID"), "target");
  EXPECT_FALSE(Stored("TAKEOVER_PASSWORD").empty());
  EXPECT_EQ(Stored("TAKEOVER_PRE_PASSWORD"), "");

  record_.DeleteTakeOver();
  EXPECT_FALSE(record_.IsTakeOver());
  EXPECT_EQ(record_.Previous(), Identity{});
}

TEST_F(PendingTakeOver, EachAnswerLeavesTheDeviceOnAnAccountThatWorks) {
  struct Case {
    std::string name;
    Server::Answer own;
    Server::Answer pending;
    bool isSuccess;
    Identity after;
    bool keepsRecord;
  };
  const std::vector<Case> cases = {
      {"the take-over went through", Moved, Welcome, true, pending_, false},
      {"the new account cannot be had yet", Moved, Moved, false, pending_, true},
      {"the server cannot be reached for the new account", Moved, Refused, false, own_, true},
      {"the take-over never happened", Welcome, Refused, false, own_, false},
      {"the new account has moved on", Welcome, Moved, false, own_, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record_.SaveCheckUserData("target", own_);
    user_.Update(own_.UserId, own_.Uuid, own_.UuidCheck);
    server_.answers = {{"own", c.own}, {"target", c.pending}};
    server_.asked.clear();

    const Outcome outcome = Verify();
    EXPECT_EQ(outcome.isSuccess, c.isSuccess);
    EXPECT_EQ(outcome.message, c.isSuccess ? "" : c.pending.message);
    EXPECT_THAT(server_.asked, testing::ElementsAre("own", "target"));
    EXPECT_EQ(Current(), c.after);
    EXPECT_EQ(record_.IsTakeOver(), c.keepsRecord);
  }
}

TEST_F(PendingTakeOver, AnOwnAccountThatCannotBeReachedStopsTheCheckAndKeepsTheRecord) {
  server_.answers = {{"own", Refused}, {"target", Welcome}};
  const Outcome outcome = Verify();
  EXPECT_FALSE(outcome.isSuccess);
  EXPECT_EQ(outcome.message, Refused.message);
  EXPECT_THAT(server_.asked, testing::ElementsAre("own"));
  EXPECT_TRUE(record_.IsTakeOver());
  EXPECT_EQ(Current(), own_);
}

TEST_F(PendingTakeOver, AnAcceptedAccountIsSavedAndTheOldPlayerDataGoes) {
  server_.answers = {{"own", Moved}, {"target", Welcome}};
  EXPECT_TRUE(Verify().isSuccess);
  EXPECT_EQ(server_.clearings, 1);
  const Data::DataStore::LocalData::User nextStart(preferences_, settings_);
  EXPECT_EQ(nextStart.UserID(), "target");
}

// What the server is asked next must not outlive a crash that loses what the device has saved: the take-over goes out once the
// disk holds its record, and the player hears that it went through once the disk holds the new identity. The frames go on
// meanwhile, as a sync takes long on a busy disk.
TEST_F(PendingTakeOver, EachStepGoesOnOnceTheDiskHoldsWhatItReliesOnWithoutHoldingTheFrames) {
  Testing::ExpectErrorLog("Cannot write");  // The files that hold the writer fail.
  record_.DeleteTakeOver();
  ASSERT_TRUE(Engine::Files::WaitForWrites());

  auto held = HoldTheDisk("ahead-of-the-record");
  TakeOver();
  ASSERT_EQ(server_.sent.size(), 1U);
  server_.Reply(R"({"UserId":"target"})");
  StepBesideTheDisk(10);
  EXPECT_TRUE(record_.IsTakeOver());
  EXPECT_THAT(outcomes_, testing::IsEmpty()) << "the take-over was asked for before the disk held its record";
  EXPECT_EQ(server_.sent.size(), 1U);
  held->Release();
  ASSERT_TRUE(Engine::Files::WaitForWrites());
  StepBesideTheDisk(2);
  EXPECT_THAT(outcomes_, testing::ElementsAre("allowed"));
  ASSERT_EQ(server_.sent.size(), 2U);

  held = HoldTheDisk("ahead-of-the-identity");
  server_.Reply(R"({"UserId":"target","Uuid":"device-uuid","UidHash":"device-hash"})");
  StepBesideTheDisk(10);
  EXPECT_EQ(Current(), pending_);
  EXPECT_THAT(outcomes_, testing::ElementsAre("allowed")) << "the player heard of it before the disk held the new identity";
  held->Release();
  ASSERT_TRUE(Engine::Files::WaitForWrites());
  StepBesideTheDisk(2);
  EXPECT_THAT(outcomes_, testing::ElementsAre("allowed", "moved"));
  EXPECT_FALSE(Testing::WasLogged("not on the disk")) << "a frame waited for the disk";
  EXPECT_EQ(server_.clearings, 1);

  const NextStart next(file_, cipher_);
  EXPECT_EQ(next.user.UserID(), "target");
  EXPECT_FALSE(next.record.IsTakeOver());
}

// On a full or read-only disk, nothing goes to the server that relies on what the disk does not hold. A record that it cannot
// hold ends the attempt before the take-over is asked for, and the player hears why. The identity that the server has moved the
// account to is held only in memory: the player hears of it, and it is written again each time they close the notice, until
// the disk takes it and they hear that the take-over went through.
TEST_F(PendingTakeOver, ADiskThatCannotBeWrittenHoldsEachStepUntilItHoldsWhatTheStepReliesOn) {
  Testing::ExpectErrorLog("Cannot write");
  record_.DeleteTakeOver();
  ASSERT_TRUE(Engine::Files::WaitForWrites());
  const auto settle = [this] {
    for (int frame = 0; frame < 3; ++frame) {
      ASSERT_TRUE(Engine::Files::WaitForWrites());
      StepBesideTheDisk(1);
    }
  };

  Engine::Files::SimulateWriteFailure(dataFolder_.Path(), EROFS);
  TakeOver();
  server_.Reply(R"({"UserId":"target"})");
  settle();
  EXPECT_THAT(outcomes_, testing::IsEmpty()) << "the take-over was asked for though the disk did not hold its record";
  EXPECT_EQ(server_.sent.size(), 1U);
  EXPECT_EQ(notices_.told, 1);
  EXPECT_FALSE(record_.IsTakeOver()) << "a start in this run would check a take-over that was never asked for";

  Engine::Files::SimulateWriteFailure(dataFolder_.Path(), 0);
  TakeOver();
  server_.Reply(R"({"UserId":"target"})");
  settle();
  ASSERT_THAT(outcomes_, testing::ElementsAre("allowed"));
  ASSERT_EQ(server_.sent.size(), 3U);

  Engine::Files::SimulateWriteFailure(dataFolder_.Path(), ENOSPC);
  server_.Reply(R"({"UserId":"target","Uuid":"moved-uuid","UidHash":"moved-hash"})");
  settle();
  EXPECT_EQ(notices_.told, 2);
  notices_.Close();
  settle();
  EXPECT_EQ(notices_.told, 3) << "closing the notice did not try the write again";
  EXPECT_THAT(outcomes_, testing::ElementsAre("allowed")) << "the player heard that it went through before the disk held it";
  EXPECT_EQ(NextStart(file_, cipher_).user.UserID(), "own");

  Engine::Files::SimulateWriteFailure(dataFolder_.Path(), 0);
  notices_.Close();
  settle();
  EXPECT_THAT(outcomes_, testing::ElementsAre("allowed", "moved"));
  EXPECT_EQ(notices_.told, 3);
  const NextStart next(file_, cipher_);
  EXPECT_EQ(next.user.UserID(), "target");
  EXPECT_EQ(next.user.UUID(), "moved-uuid");
  EXPECT_FALSE(next.record.IsTakeOver());
}

// The same at a start that finds the take-over went through.
TEST_F(PendingTakeOver, AStartThatFindsTheAccountTakenGoesOnOnceTheDiskHoldsIt) {
  Testing::ExpectErrorLog("Cannot write");
  ASSERT_TRUE(Engine::Files::WaitForWrites());
  server_.answers = {{"own", Moved}, {"target", Welcome}};
  std::optional<bool> isSuccess;
  const auto held = HoldTheDisk("ahead-of-the-identity");
  service_.CheckPreUserData(lifetime_, [&isSuccess](bool success, const std::string&) { isSuccess = success; });
  StepBesideTheDisk(10);
  EXPECT_EQ(Current(), pending_);
  EXPECT_FALSE(isSuccess.has_value()) << "the start went on before the disk held the new identity";
  held->Release();
  ASSERT_TRUE(Engine::Files::WaitForWrites());
  StepBesideTheDisk(2);
  EXPECT_EQ(isSuccess, true);
  EXPECT_FALSE(Testing::WasLogged("not on the disk")) << "a frame waited for the disk";
  EXPECT_EQ(NextStart(file_, cipher_).user.UserID(), "target");
}

}  // namespace
}  // namespace Vorlan::Service::TakeOver
