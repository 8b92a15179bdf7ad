#include "Data/Api/Response/AccountResponses.h"
#include "Sandbox/ApiFixture.h"

namespace Vorlan::Sandbox {
namespace {

using namespace Data::Api::Response;

/// The old device is the fixture's caller; the new one introduces itself with a UUID of its own.
class TakeOver : public ApiFixture {
 protected:
  TakeOver() {
    oldDevice_ = caller_;
    password_ = Answer<TakeOverApiResponse>("TakeOver")["Result"]["Password"].AsString();
    caller_ = {.uuid = "tablet", .hash = HashOf("tablet")};
    const Json::Value introduced = Send("User")["Result"];
    caller_.userId = introduced["User"]["UserId"].AsString();
    caller_.token = introduced["ResponseToken"].AsString();
  }

  Row Pair(const std::string& password) const { return {{"UserId", oldDevice_.userId}, {"Password", password}}; }

  Request oldDevice_;
  std::string password_;
};

TEST_F(TakeOver, MovesTheAccountOnceAndLocksTheOldDeviceOut) {
  ASSERT_EQ(password_.size(), 10);
  EXPECT_EQ(Answer<TakeOverCheckApiResponse>("TakeOver/Check", Pair(password_))["Result"]["UserId"].AsString(),
            oldDevice_.userId);
  const Json::Value moved = Answer<TakeOverRunApiResponse>("TakeOver/Run", Pair(password_))["Result"];
  EXPECT_EQ(moved["UserId"].AsString(), oldDevice_.userId);
  EXPECT_EQ(moved["UidHash"].AsString(), HashOf(moved["Uuid"].AsString()));

  EXPECT_EQ(CodeOf("TakeOver/Run", Pair(password_)), Code::TakeOverNotFound) << "the password serves once";
  caller_ = oldDevice_;
  EXPECT_EQ(CodeOf("User"), Code::UserIdMismatch);
  caller_ = {.userId = oldDevice_.userId, .uuid = moved["Uuid"].AsString(), .hash = moved["UidHash"].AsString()};
  EXPECT_EQ(CodeOf("User"), Code(200));
}

TEST_F(TakeOver, RefusesAWrongPasswordAndTheCallersOwnAccountAndChangesNothing) {
  for (const std::string& wrong : {std::string("WRONG99999"), std::string()}) {
    EXPECT_EQ(CodeOf("TakeOver/Check", Pair(wrong)), Code::TakeOverNotFound) << wrong;
    EXPECT_EQ(CodeOf("TakeOver/Run", Pair(wrong)), Code::TakeOverNotFound) << wrong;
  }
  EXPECT_EQ(CodeOf("TakeOver/Run", {{"UserId", "x"}, {"Password", password_}}), Code::TakeOverNotFound);
  const std::string newDevice = caller_.userId;
  Answer<TakeOverApiResponse>("TakeOver");  // The new device's own password.
  caller_ = oldDevice_;
  EXPECT_EQ(CodeOf("User"), Code(200)) << "the old device keeps its account";
  EXPECT_EQ(CodeOf("TakeOver/Run", Pair(password_)), Code::TakeOverSameUser);
  EXPECT_NE(newDevice, oldDevice_.userId);
}

// A password cannot be found by trying them all: a few wrong ones in a row lock the account for a while, against the right one
// too, and the lock answers as a wrong password does. A right one before that starts the count again.
TEST_F(TakeOver, AFewWrongPasswordsInARowLockTheAccountForAWhile) {
  for (int round = 0; round < 2; ++round) {
    for (int wrong = 0; wrong < 4; ++wrong) EXPECT_EQ(CodeOf("TakeOver/Check", Pair("WRONG99999")), Code::TakeOverNotFound);
    EXPECT_EQ(CodeOf("TakeOver/Check", Pair(password_)), Code(200)) << "four wrong ones lock nothing, round " << round;
  }
  for (int wrong = 0; wrong < 5; ++wrong) EXPECT_EQ(CodeOf("TakeOver/Check", Pair("WRONG99999")), Code::TakeOverNotFound);
  EXPECT_EQ(CodeOf("TakeOver/Check", Pair(password_)), Code::TakeOverNotFound);
  now_ = now_.AddMinutes(9);
  EXPECT_EQ(CodeOf("TakeOver/Run", Pair(password_)), Code::TakeOverNotFound);
  now_ = now_.AddMinutes(1);
  EXPECT_EQ(CodeOf("TakeOver/Run", Pair(password_)), Code(200)) << "the lock lasts ten minutes";
}

}  // namespace
}  // namespace Vorlan::Sandbox
