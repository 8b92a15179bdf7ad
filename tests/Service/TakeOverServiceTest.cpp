#include <gmock/gmock.h>

#include <map>

#include "Config/Global.h"
#include "Data/Api/IAPIConnector.h"
#include "Data/DataStore/LocalData/User.h"
#include "Engine/Storage/Preferences.h"
#include "Service/TakeOver/TakeOverService.h"
#include "Support/Samples/SampleSettings.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Service::TakeOver {
namespace {

using Domain::TakeOver::Model::Identity;

/// What the server says to each user id.
struct Server final : Data::Api::IAPIConnector, Domain::User::UseCase::IUserService {
  struct Answer {
    bool canConnect = false;
    bool isError = true;
    std::string message;
  };

  explicit Server(const Domain::User::Model::IUser& user) : user_(user) {}

  void WWW(Lifetime&, Data::Api::ConnectOne) override {}
  void CancelPause() override {}
  void ReConnect() override {}
  void ClearConnectAll() override {}

  void RequestGetUser(Lifetime&, Completion<>, Completion<>) override {}
  void RequestLogin(Lifetime&, Completion<>, Completion<>) override {}
  void RequestCanConnect(Lifetime&, ConnectResult onResult) override {
    asked.push_back(user_.UserID());
    const Answer& answer = answers.at(user_.UserID());
    onResult(answer.canConnect, answer.isError, answer.message);
  }
  void DeleteUserData() override { ++clearings; }

  const Domain::User::Model::IUser& user_;
  std::map<std::string, Answer> answers;
  std::vector<std::string> asked;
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

  std::string Stored(std::string_view key) const { return preferences_.GetString(key, "").value_or(""); }
  Identity Current() const { return {user_.UserID(), user_.UUID(), user_.UUIDHash()}; }

  Config::Global settings_{Testing::SampleSettings()};
  Engine::Preferences store_;
  ZqLibrary::Encyption::EncryptedPreferences preferences_{store_, {std::string(32, 'k'), std::string(32, 'v')}};
  Data::DataStore::LocalData::User user_{preferences_};
  Domain::TakeOver::Model::TakeOver record_{preferences_};
  Server server_{user_};
  Data::Api::Connector::TakeOverApi api_{server_};
  TakeOverService service_{api_, server_, user_, preferences_};
  const Identity own_{"own", "device-uuid", "device-hash"};
  const Identity pending_{"target", "device-uuid", "device-hash"};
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
  const Data::DataStore::LocalData::User nextStart(preferences_);
  EXPECT_EQ(nextStart.UserID(), "target");
}

}  // namespace
}  // namespace Vorlan::Service::TakeOver
