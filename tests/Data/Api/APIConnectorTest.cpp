/*
 * Drives the connector through its API classes against a local HTTP server and checks what the
 * caller, the stores and the player get to see. A test registers an answer with Serve, makes a
 * request whose callbacks write to notes_, and lets it finish with Settle; errors_ then holds the
 * notices raised and real_ the requests that arrived. ReConnect sends a failed request again.
 * Forget separates the cases within a test, but stores and the server's record of requests outlast
 * it, so tests reset or offset those themselves.
 */
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Core/Random.h"
#include "Data/Api/APIConnector.h"
#include "Data/Api/Connector/AccountApis.h"
#include "Data/Api/Connector/BattleApi.h"
#include "Data/Api/Connector/HomeApis.h"
#include "Data/Api/Connector/ShopApis.h"
#include "Data/DataStore/User/AccountStores.h"
#include "Engine/Device/Application.h"
#include "Support/Logs/Logs.h"
#include "Support/Server/LocalServer.h"
#include "Support/Server/ServerFixture.h"

namespace Vorlan::Data::Api {
namespace {

using namespace Connector;
using Domain::User::Model::IUser;
using Shown = Domain::Api::Model::Error;
using testing::ElementsAre;
using testing::IsEmpty;

// A member without its outer braces, to be spliced into an answer. The amount is 2^64 - 1, the
// largest std::uint64_t, so a detour through a signed or floating-point number would show.
constexpr std::string_view CoinUpdate = R"("UserUpdate":{"UpdateNames":["Coin"],"User":{"Coin":{"Coin":18446744073709551615}}})";
/// The result of a win with every part that the result screen needs.
constexpr std::string_view WinResult = R"({"Units":[],"Rewards":{},"PlayerLevelUp":{}})";

// A base class and not a member of the fixture: bases are built in the order they are listed, so
// real_ exists by the time ServerFixture is given its address. A member would be built after
// ServerFixture.
struct RealServer {
  Testing::LocalServer real_;
};

/// Talks to a real HTTP server.
class APIConnectorTest : protected RealServer, public Testing::ServerFixture {
 protected:
  APIConnectorTest() : ServerFixture(real_.Url()) {}

  // The path is relative to /v1/, so "Login" answers /v1/Login and "*" answers whatever has no
  // answer of its own. Serving a path again replaces its answer, which is how tests turn a bad
  // answer into a good one before a resend.
  void Serve(const std::string& path, Testing::LocalServer::Answer answer) { real_.Serve("/v1/" + path, std::move(answer)); }
  // The returned callback takes arguments of whatever number and type, so it fits success and
  // failure callbacks alike.
  auto Note(std::string what) {
    return [this, what](const auto&...) { notes_.push_back(what); };
  }
  void Login() {
    Get<LoginApi>().Login(lifetime_, Note("succeeded"), Note("failed"));
    Settle();
  }
  // The queue is cleared first, so that a failed request still waiting for ReConnect does not run
  // into the next case.
  void Forget() {
    Get<IAPIConnector>().ClearConnectAll();
    notes_.clear();
    errors_.clear();
  }
  std::uint64_t Coins() { return Get<DataStore::User::Coin>().CoinProperty.Value(); }

  std::vector<std::string> notes_;
};

TEST_F(APIConnectorTest, SendsOneAtATimeWithHeadersAndDropsADoubleTap) {
  Serve("*", {"{}"});
  Get<IUser>().Update("17", "the-uuid", "the-hash");
  Get<RequestToken>().Update("the-token");
  Get<PresentApi>().List(lifetime_, Reading::ToShow, {.Page = 1}, Note("first page"), {});
  // Dropped although its page differs, because a List request is still pending; neither of its
  // callbacks comes. Receive is another request, so it waits its turn instead.
  Get<PresentApi>().List(lifetime_, Reading::ToShow, {.Page = 2}, Note("second page"), {});
  Get<PresentApi>().Receive(lifetime_, {1, {4, 5}}, Note("received"), {});
  Settle();

  EXPECT_THAT(notes_, ElementsAre("first page", "received"));
  auto requests = real_.Requests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].method + " " + requests[0].target, "GET /v1/Present/List?Page=1&ListType=0");
  // A POST carries its parameters in the body, with the comma between the ids encoded as %2C.
  EXPECT_EQ(requests[1].method + " " + requests[1].body, "POST Page=1&Ids=4%2C5");
  EXPECT_THAT(requests[0].headers, testing::IsSupersetOf(std::map<std::string, std::string>{
                                       {"User-id", "17"},
                                       {"User-uuid", "the-uuid"},
                                       {"User-hash", "the-hash"},
                                       {"Device-type", "2"},
                                       {"App-version", std::string(Engine::Application::Version())},
                                       {"Request-Token", "the-token"}}));
  EXPECT_EQ(requests[0].headers["Nonce"].size(), 32U);
  EXPECT_NE(requests[0].headers["Nonce"], requests[1].headers["Nonce"]);
}

TEST_F(APIConnectorTest, AnAnswerReachesClockAndStoresFirstEvenWhenItsCallerIsGone) {
  Serve("Login", {fmt::format(R"({{"ServerTime":"2031-05-06 07:08:09","NewUnits":[7],{}}})", CoinUpdate)});
  Lifetime gone;
  Get<LoginApi>().Login(gone, Note("succeeded"), {});
  // Ends after the request is made but before its answer is handled: the callback is lost, while
  // the coins and new units below still arrive.
  gone.End();
  Settle();
  EXPECT_THAT(notes_, IsEmpty());
  EXPECT_EQ(Coins(), std::numeric_limits<std::uint64_t>::max());
  EXPECT_THAT(Get<DataStore::LocalData::Notification>().GetNewUnitIds(true), ElementsAre(7));

  // A time that cannot be read leaves the clock on the date that the first answer set.
  Serve("Login", {R"({"ServerTime":"yesterday"})"});
  Login();
  EXPECT_EQ(Get<App::Time::IGameTime>().Now().Date(), DateTime(2031, 5, 6));
}

TEST_F(APIConnectorTest, EachClassOfErrorCodeHasItsReaction) {
  // Each row gives a code, the title of its notice and the one flag that it sets; nullptr means
  // that the notice sets none of the four flags summed below.
  const std::tuple<int, std::string, bool Shown::*> cases[] = {
      {100402, "シャットダウン", &Shown::IsShutDown},
      {100702, "HaveUpdateErrorTitle", &Shown::IsBackToTitle},
      {100501, "ConnectionErrorTitle", &Shown::IsBackToTitle},
      {100502, "ConnectionErrorTitle", &Shown::IsServerMaintenance},
      {102000, "日付更新", &Shown::IsBackToTitle},
      {113002, "ConnectionErrorTitle", nullptr},
  };
  Testing::ExpectErrorLog("WWW Connect Error");
  for (const auto& [code, title, reaction] : cases) {
    Forget();
    // The coins travel with the refusal to show that an answer with an error code leaves the
    // stores alone.
    Serve("Login", {fmt::format(R"({{"Code":{},"Message":"why",{}}})", code, CoinUpdate)});
    Login();
    ASSERT_EQ(errors_.size(), 1U);
    const Shown& shown = errors_[0];
    EXPECT_EQ(shown.Title, title);
    EXPECT_EQ(shown.ServerMessage, fmt::format("エラーコード:{}\n\nwhy", code));
    // Adding the flags counts those that are set, so a second reaction beside the expected one
    // fails too.
    EXPECT_EQ(shown.IsShutDown + shown.IsBackToTitle + shown.IsServerMaintenance + shown.IsRetry, reaction ? 1 : 0);
    EXPECT_TRUE(!reaction || shown.*reaction);
    EXPECT_FALSE(shown.IsBackToHome);
    EXPECT_THAT(notes_, ElementsAre("failed"));
    EXPECT_EQ(Coins(), 0U);
  }
}

TEST_F(APIConnectorTest, AResendKeepsItsNonceAndTheSixthFailureGivesUp) {
  Serve("Login", {.body = "{}", .status = 500});
  Login();
  // Login above was the first attempt, so this loop makes five resends. Each pass first checks the
  // failure before it: attempts one to five give -2, and only the sixth gives -3.
  for (int attempt = 2; attempt <= 6; ++attempt) {
    EXPECT_EQ(errors_.back().Code, -2);
    Get<IAPIConnector>().ReConnect();
    Settle();
  }
  EXPECT_EQ(errors_.back().Code, -3);
  EXPECT_EQ(real_.Requests().front().headers["Nonce"], real_.Requests().back().headers["Nonce"]);
}

// The sixth refusal of the same request is reported as a lost connection, which ends the game, and its caller is not told.
TEST_F(APIConnectorTest, TheSixthRefusalOfARequestEndsTheGameUntold) {
  Testing::ExpectErrorLog("WWW Connect Error");
  Serve("Login", {R"({"Code":113002,"Message":"why"})"});
  Login();
  for (int attempt = 2; attempt <= 6; ++attempt) {
    EXPECT_EQ(errors_.back().Code, 113002);
    Get<IAPIConnector>().ReConnect();
    Settle();
  }
  ASSERT_EQ(errors_.size(), 6U);
  EXPECT_EQ(errors_.back().Code, -2);
  EXPECT_TRUE(errors_.back().IsShutDown);
  EXPECT_EQ(errors_.back().ServerMessage, "");
  // Six notices but five calls: each of the first five refusals reaches the caller, the sixth does
  // not.
  EXPECT_EQ(notes_, std::vector<std::string>(5, "failed"));
}

TEST_F(APIConnectorTest, TimesOutAfterAMinuteAndIgnoresTheLateAnswer) {
  Get<LoginApi>().Login(lifetime_, Note("succeeded"), Note("failed"));
  real_.Handle("/v1/Login", [](const auto&) {
    // Real time, whereas the minute below is passed to the loop as a number. The timeout therefore
    // comes first, and a valid answer follows it that must not add "succeeded".
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return Testing::LocalServer::Answer{fmt::format(R"({{"Result":{}}})", WinResult)};
  });
  loop_.Step();
  // At 59 seconds the request is still under way; the one second more reaches the limit of 60.
  loop_.Step(59);
  EXPECT_TRUE(Get<App::Api::IAPIStatus>().IsConnecting());
  loop_.Step(1);
  Settle();
  EXPECT_THAT(notes_, ElementsAre("failed"));
  ASSERT_EQ(errors_.size(), 1U);
  EXPECT_EQ(errors_[0].Title, "ConnectingTitle");
}

// Downloads from the same host may hold every connection to it for minutes, or for ever; a request goes out beside them, so
// that it is answered, and its minute bounds how long the player waits when it is not.
TEST_F(APIConnectorTest, ARequestGoesOutBesideDownloadsThatNeverEnd) {
  struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool isOpen = false;
  };
  // Shared with the handlers, which run on the server's side and may still use the gate after the
  // test body has returned.
  const auto gate = std::make_shared<Gate>();
  real_.Handle("/bundle*", [gate](const auto&) {
    std::unique_lock lock(gate->mutex);
    // The limit of twenty seconds matters when an ASSERT leaves the test before the gate is
    // opened: the handlers still come to an end.
    gate->opened.wait_for(lock, std::chrono::seconds(20), [&] { return gate->isOpen; });
    return Testing::LocalServer::Answer{"bundle"};
  });
  int downloaded = 0;
  for (int i = 0; i < 6; ++i) {
    http_->Send(lifetime_, {.url = real_.Url(fmt::format("/bundle{}", i))},
                [&](const Engine::HttpResponse& response) { downloaded += response.IsSuccess() ? 1 : 0; });
  }
  Serve("Login", {"{}"});
  Login();
  EXPECT_THAT(notes_, ElementsAre("succeeded"));

  notes_.clear();
  real_.Handle("/v1/Login", [](const auto&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return Testing::LocalServer::Answer{fmt::format(R"({{"Result":{}}})", WinResult)};
  });
  Get<LoginApi>().Login(lifetime_, Note("succeeded"), Note("failed"));
  loop_.Step();
  loop_.Step(59);
  EXPECT_THAT(notes_, IsEmpty());
  loop_.Step(1);
  Settle();
  EXPECT_THAT(notes_, ElementsAre("failed"));
  ASSERT_EQ(errors_.size(), 1U);
  EXPECT_EQ(errors_[0].Title, "ConnectingTitle");
  // No download has finished, so both logins ran while all six were held.
  EXPECT_EQ(downloaded, 0);
  {
    // Set under the mutex, so that a handler which has just found the gate shut is already waiting
    // when the notification comes and cannot miss it.
    const std::scoped_lock lock(gate->mutex);
    gate->isOpen = true;
  }
  gate->opened.notify_all();
}

TEST_F(APIConnectorTest, AWinThatTimesOutIsSentAgainAndOneRefusedLeadsHome) {
  ServerBattleApi battle(Get<IAPIConnector>(), Domain::Master::Model::QuestType::Main);
  const auto win = [&] { battle.WinBattle(lifetime_, {}, Note("paid"), Note("failed")); };
  real_.Handle("/v1/Quest/Main/WinBattleResult", [](const auto&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return Testing::LocalServer::Answer{fmt::format(R"({{"Result":{}}})", WinResult)};
  });
  win();
  loop_.Step();
  loop_.Step(60);
  Settle();
  ASSERT_EQ(errors_.size(), 1U);
  EXPECT_TRUE(errors_[0].IsRetry);
  EXPECT_FALSE(errors_[0].IsBackToHome);
  // The handler is as slow as before, but this time no minute passes in the loop, so the answer
  // counts. The late answer to the first attempt must not, hence a single "paid".
  Get<IAPIConnector>().ReConnect();
  Settle();
  EXPECT_THAT(notes_, ElementsAre("failed", "paid"));
  EXPECT_EQ(real_.Requests().front().headers["Nonce"], real_.Requests().back().headers["Nonce"]);

  // The finished battle cannot be left by itself, so the notice of a refusal leads Home; one that shuts down stays as it is.
  Testing::ExpectErrorLog("WWW Connect Error");
  // 113004 is an ordinary refusal and gets the way Home; 100402 is the code that shuts the game
  // down, and that reaction is not replaced.
  for (const auto& [code, isBackToHome] : {std::pair(113004, true), std::pair(100402, false)}) {
    Forget();
    Serve("Quest/Main/WinBattleResult", {fmt::format(R"({{"Code":{},"Message":"why"}})", code)});
    win();
    Settle();
    ASSERT_EQ(errors_.size(), 1U);
    EXPECT_EQ(errors_[0].IsBackToHome, isBackToHome) << code;
  }
}

// The server may have begun the battle and taken its stamina, counted the win, or given the stamina back for a battle given up,
// when its answer is lost or cut short: a retry with the same nonce is answered with what it did. Any other request ends the
// game.
TEST_F(APIConnectorTest, ABattleWhoseConnectionDropsOrWhoseAnswerIsCutShortIsSentAgainWithItsNonce) {
  ServerBattleApi battle(Get<IAPIConnector>(), Domain::Master::Model::QuestType::Main);
  const std::pair<std::string, std::function<void()>> requests[] = {
      {"Quest/Main/BattleStart", [&] { battle.StartBattle(lifetime_, {1, 2, 3}, Note("answered"), Note("failed")); }},
      {"Quest/Main/WinBattleResult", [&] { battle.WinBattle(lifetime_, {}, Note("answered"), Note("failed")); }},
      {"Quest/Main/LoseBattleResult", [&] { battle.LoseBattle(lifetime_, Note("answered"), Note("failed")); }},
  };
  const std::string whole = fmt::format(R"({{"Code":200,"Result":{},{}}})", WinResult, CoinUpdate);
  // A win whose answer lacks its result is as one cut short: left for a success, the finished battle would have nothing to show.
  const std::string resultless = fmt::format(R"({{"Code":200,{}}})", CoinUpdate);
  // In order: an HTTP error, half of the JSON in a complete response, the whole JSON over a
  // connection that is cut, and valid JSON without its result. The third shows that a body which
  // parses is not enough when the transfer broke off.
  const Testing::LocalServer::Answer spoilt[] = {
      {.status = 503}, {whole.substr(0, whole.size() / 2)}, {.body = whole, .isCutOff = true}, {resultless}};
  Testing::AllowErrorLog("cannot be read");
  Testing::ExpectErrorLog("lacks its heroes, rewards or level-up");
  for (const auto& [path, request] : requests) {
    for (const auto& answer : spoilt) {
      // Only a win has a result to lack.
      if (answer.body == resultless && path != "Quest/Main/WinBattleResult") continue;
      Forget();
      // The server's record keeps growing through all cases, so this case's requests are found
      // from this offset on.
      const std::size_t before = real_.Requests().size();
      Serve(path, answer);
      request();
      Settle();
      ASSERT_EQ(errors_.size(), 1U) << path << " " << answer.status;
      EXPECT_TRUE(errors_[0].IsRetry);
      EXPECT_FALSE(errors_[0].IsShutDown || errors_[0].IsBackToHome);
      EXPECT_EQ(errors_[0].Title, "ConnectionFailedTitle");
      // Two of the spoilt answers carry the coins in full, and still nothing may be stored until a
      // whole answer comes.
      EXPECT_EQ(Coins(), 0U);

      Serve(path, {whole});
      Get<IAPIConnector>().ReConnect();
      Settle();
      EXPECT_THAT(notes_, ElementsAre("failed", "answered")) << path;
      EXPECT_EQ(Coins(), std::numeric_limits<std::uint64_t>::max());
      const auto sent = real_.Requests();
      ASSERT_EQ(sent.size(), before + 2);
      EXPECT_EQ(sent[before].headers.at("Nonce"), sent[before + 1].headers.at("Nonce"));
      // Empties the coins, which Forget leaves in place; otherwise the next case would not start
      // from 0.
      Stores(R"({"Coin":{}})");
    }
  }

  Forget();
  // The same 503 that a battle may retry shuts the game down for a login.
  Serve("Login", {.status = 503});
  Login();
  ASSERT_EQ(errors_.size(), 1U);
  EXPECT_TRUE(errors_[0].IsShutDown);
  EXPECT_FALSE(errors_[0].IsRetry);
}

// A list read again shows what a request that the server has carried out left, when that request's answer could not: the screen
// has nothing else to show for it, so that a dropped connection, an answer cut short or one without the list asks to read it
// again, and a refusal leads Home. Read to be shown, the same lists fail as they always have.
TEST_F(APIConnectorTest, AListReadAgainForWhatARequestLeftComesWholeOrTheQuestionOrTheWayHome) {
  ShopApi shop(Get<IAPIConnector>());
  ExchangeApi exchange(Get<IAPIConnector>());
  GachaApi gacha(Get<IAPIConnector>());
  PresentApi presents(Get<IAPIConnector>());
  MissionApi missions(Get<IAPIConnector>());
  SeasonPassApi pass(Get<IAPIConnector>());
  // Beside its whole answer, a list may have a valid answer that shows nothing, and one that lacks a part of it.
  struct List {
    std::string path;
    std::string whole;
    // A blank empty or lacking means that the list has no such case, and the loop below skips it.
    // For the missions, lacking holds three of the four lists: one that is absent is a fault,
    // while four that are present but empty are a valid answer.
    std::string empty;
    std::string lacking;
    std::function<void(Reading)> read;
  };
  const List lists[] = {
      {"Shop/Lineup", R"({"ShopDiamondItem":[{"ShopDiamondItemId":1}]})", R"({"ShopDiamondItem":[]})", "",
       [&](Reading reading) { shop.Lineup(lifetime_, reading, Note("answered"), Note("failed")); }},
      {"Exchange/Lineup", R"({"ExchangeUnitCoinLineup":[{"ExchangeUnitCoinLineupId":2}]})",
       R"({"ExchangeGachaPointLineup":[],"ExchangeUnitCoinLineup":[]})", "",
       [&](Reading reading) { exchange.Lineup(lifetime_, reading, Note("answered"), Note("failed")); }},
      {"Gacha/Lineup", R"({"Lineup":[{"GachaLineupId":3}]})", R"({"Lineup":[]})", "",
       [&](Reading reading) { gacha.Lineup(lifetime_, reading, Note("answered"), Note("failed")); }},
      {"Present/List", R"({"CurrentPage":1,"LastPage":1})", "", "",
       [&](Reading reading) { presents.List(lifetime_, reading, {1, 0}, Note("answered"), Note("failed")); }},
      {"Mission/Normal/List",
       R"({"NormalMissions":[{"MissionId":1}],"NormalDailyMissions":[{"MissionId":2}],"NormalWeeklyMissions":[{"MissionId":3}],"NormalAchievementMissions":[{"MissionId":4}]})",
       R"({"NormalMissions":[],"NormalDailyMissions":[],"NormalWeeklyMissions":[],"NormalAchievementMissions":[]})",
       R"({"NormalMissions":[{"MissionId":1}],"NormalDailyMissions":[{"MissionId":2}],"NormalWeeklyMissions":[{"MissionId":3}]})",
       [&](Reading reading) { missions.NormalList(lifetime_, reading, Note("answered"), Note("failed")); }},
      {"SeasonPass/List", R"({"SeasonPassInfo":{"SeasonPassId":5}})", "", "",
       [&](Reading reading) { pass.GetSeasonPassList(lifetime_, reading, Note("answered"), Note("failed")); }},
  };
  Testing::AllowErrorLog("cannot be read");
  Testing::AllowErrorLog("The server's answer lacks");
  Testing::ExpectErrorLog("WWW Connect Error");
  for (const auto& [path, list, empty, lacking, read] : lists) {
    const auto answer = [](const std::string& result) { return fmt::format(R"({{"Code":200,"Result":{}}})", result); };
    const std::string whole = answer(list);
    // The last two are well-formed and report success with code 200, one with a result that has
    // nothing in it and one with no result. Both must count as failures, or the screen would take
    // them for an empty list.
    std::vector<Testing::LocalServer::Answer> spoilt = {
        {.status = 503}, {whole.substr(0, whole.size() / 2)}, {answer("{}")}, {R"({"Code":200})"}};
    if (!lacking.empty()) spoilt.push_back({answer(lacking)});
    for (const auto& bad : spoilt) {
      Forget();
      Serve(path, bad);
      read(Reading::Again);
      Settle();
      ASSERT_EQ(errors_.size(), 1U) << path << " " << bad.body;
      EXPECT_TRUE(errors_[0].IsRetry) << path << " " << bad.body;
      Serve(path, {whole});
      Get<IAPIConnector>().ReConnect();
      Settle();
      EXPECT_THAT(notes_, ElementsAre("failed", "answered")) << path << " " << bad.body;
    }

    if (!empty.empty()) {
      Forget();
      Serve(path, {answer(empty)});
      // An empty list that is named in the answer is accepted at once, without a notice or a
      // retry.
      read(Reading::Again);
      Settle();
      EXPECT_THAT(errors_, IsEmpty()) << path << " " << empty;
      EXPECT_THAT(notes_, ElementsAre("answered")) << path << " " << empty;
    }

    Forget();
    Serve(path, {R"({"Code":113004,"Message":"why"})"});
    read(Reading::Again);
    Settle();
    ASSERT_EQ(errors_.size(), 1U) << path;
    EXPECT_TRUE(errors_[0].IsBackToHome) << path;

    Forget();
    // The same 503 as above, but read only to be shown: the caller is told, and no retry or way
    // Home is offered. The check lets errors_ be empty, since a notice is not required here.
    Serve(path, {.status = 503});
    read(Reading::ToShow);
    Settle();
    EXPECT_THAT(notes_, ElementsAre("failed")) << path;
    EXPECT_FALSE(!errors_.empty() && (errors_[0].IsRetry || errors_[0].IsBackToHome)) << path;
  }
}

TEST_F(APIConnectorTest, ABrokenAnswerIsNoSuccessAndChangesNothing) {
  const std::string whole = fmt::format(R"({{"MasterVersionSum":9,{},"NewUnits":[7]}})", CoinUpdate);
  // Besides bodies that are no JSON object, there is one short of its closing brace, one whose
  // code is the string "200" instead of a number, and one that is whole but whose connection was
  // cut.
  const Testing::LocalServer::Answer answers[] = {
      {""},
      {"null"},
      {"[]"},
      {"<html>"},
      {whole.substr(0, whole.size() - 1)},
      {fmt::format(R"({{{},"Code":"200"}})", CoinUpdate)},
      {.body = whole, .isCutOff = true},
  };
  Testing::AllowErrorLog("cannot be read");
  // Differs from the 9 in the answer, so that a version taken from a broken answer would show.
  Get<IUser>().SetMasterVersion(3);
  for (const auto& answer : answers) {
    Forget();
    Serve("User", answer);
    Get<UserApi>().GetUser(lifetime_, Note("succeeded"), Note("failed"));
    Settle();
    EXPECT_THAT(notes_, ElementsAre("failed")) << answer.body;
    EXPECT_THAT(errors_, ElementsAre(testing::Field(&Shown::Code, -2)));
    EXPECT_EQ(Coins(), 0U);
    EXPECT_EQ(Get<IUser>().MasterVersion(), 3);
  }
}

TEST_F(APIConnectorTest, AMutatedAnswerEndsInExactlyOneCallbackAndAFailureChangesNoStore) {
  const std::string whole = fmt::format(R"({{"Code":200,{},"Result":{{"LoginBonus":[{{"Id":1}}]}}}})", CoinUpdate);
  // The fixed seed gives the same 150 bodies on each run, so a failure can be repeated.
  SeededRandom random(1);
  Testing::AllowErrorLog();
  for (int round = 0; round < 150; ++round) {
    std::string body = whole;
    // Overwrites one byte. The new value may equal the old one or land inside a string, so some
    // rounds rightly succeed; what is checked is one callback, and no coins after a failure.
    body[random.Range(0, static_cast<int>(body.size()))] = static_cast<char>(random.Range(0, 256));
    Forget();
    // An earlier round that succeeded has left its coins, which would make a failure in this round
    // look as if it had stored them.
    Stores(R"({"Coin":{}})");
    Serve("Login", {body});
    Get<LoginBonusApi>().RequestLogin(lifetime_, Note("succeeded"), Note("failed"));
    Settle();
    ASSERT_EQ(notes_.size(), 1U) << body;
    EXPECT_TRUE(notes_[0] == "succeeded" || Coins() == 0) << body;
  }
}

// A version learnt for the first time is no change; when both change, the content's alone decides.
TEST_F(APIConnectorTest, ReportsAChangeOfAKnownVersion) {
  struct Case {
    int master, content;
    bool isReported, needsMaster;
  };
  Serve("*", {R"({"MasterVersionSum":4,"AssetBundleVersion":8,"Result":{"TermsOfServiceVersion":"1"}})"});
  // The server reports 4 and 8, and a known 0 means not yet learnt. With 3 and 8 the master data
  // has changed, so it is reported and must be loaded again. With 0 and 7 only the content counts
  // as changed, so no reload is needed. With 3 and 0 the reload is noted but nothing is reported,
  // because the content was learnt for the first time.
  for (const Case& known : {Case{0, 0, false, false},
                            {4, 8, false, false},
                            {3, 8, true, true},
                            {4, 7, true, false},
                            {3, 7, true, true},
                            {0, 7, true, false},
                            {3, 0, false, true}}) {
    Forget();
    Get<IUser>().SetMasterVersion(known.master);
    Get<IUser>().SetAssetbundleVersion(known.content);
    // The flag outlasts Forget, so a reload asked for by one row would carry over to the next.
    Get<IUser>().SetNeedRedownloadMaster(false);
    Get<TitleApi>().RequestStartUp(lifetime_, Note("succeeded"), Note("failed"));
    Settle();
    const auto label = fmt::format("known {} and {}", known.master, known.content);
    EXPECT_THAT(notes_, ElementsAre(known.isReported ? "failed" : "succeeded")) << label;
    EXPECT_EQ(!errors_.empty() && errors_[0].Code == -4 && errors_[0].IsShutDown, known.isReported) << label;
    EXPECT_EQ(Get<IUser>().NeedRedownloadMaster(), known.needsMaster) << label;
    // Both new versions are kept even when the change was reported as a failure.
    EXPECT_EQ(Get<IUser>().MasterVersion(), 4) << label;
    EXPECT_EQ(Get<IUser>().AssetbundleVersion(), 8) << label;
  }

  // The account's answer is not checked: its versions are taken as they come, none included.
  Forget();
  // Carries no versions, so the 4 and 8 known from the loop fall back to 0.
  Serve("User", {R"({"Result":{"User":{"UserId":"17","Uuid":"the-uuid"}}})"});
  Get<UserApi>().GetUser(lifetime_, Note("succeeded"), Note("failed"));
  Settle();
  EXPECT_THAT(notes_, ElementsAre("succeeded"));
  EXPECT_EQ(Get<IUser>().MasterVersion(), 0);
  EXPECT_EQ(Get<IUser>().AssetbundleVersion(), 0);
}

TEST_F(APIConnectorTest, AHandledFailureIsToldOnceAndTheQueueGoesOn) {
  Serve("Login", {"{}"});
  Serve("SeasonPass/ReceiveAll", {.status = 503});
  Get<SeasonPassApi>().ReceiveAll(lifetime_, Note("received"), Note("not received"));
  Login();
  // Goes well past the one-minute limit, so that a second report of the failure would have had
  // time to show.
  loop_.Step(120);
  EXPECT_THAT(notes_, ElementsAre("not received", "succeeded"));
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(APIConnectorTest, ACallbackMayClearTheQueueAndQueueAnew) {
  Serve("*", {"{}"});
  // Runs inside the connector's own callback, so the queue is emptied and refilled while the
  // connector is still handling an answer. The request for Home that waited behind it is dropped
  // without either callback, and the new login still goes out.
  const auto clearAndAskAgain = [this] {
    Get<IAPIConnector>().ClearConnectAll();
    Get<LoginApi>().Login(lifetime_, Note("again"), {});
  };
  Get<LoginApi>().Login(lifetime_, clearAndAskAgain, {});
  Get<HomeApi>().GetHome(lifetime_, Note("dropped"), Note("dropped"));
  Settle();
  EXPECT_THAT(notes_, ElementsAre("again"));
}

TEST_F(APIConnectorTest, NoSecretReachesTheLog) {
  Get<IUser>().Update("17", "secret-uuid", "secret-hash");
  Serve("TakeOver/Run", {R"({"Result":{"UserId":"18","Uuid" : "secret\"1","UidHash":"secret2",
                                         "More":[{"Pass\u0077ord":"secret4","token":{"Deep":"secret5"}}]}})"});
  // Never closes its braces, so it goes the way of an answer that cannot be read, and its token
  // must stay out of that log as well.
  Serve("User", {R"({"Result":{"ResponseToken":"secret3")"});
  Get<TakeOverApi>().RunTakeOver(lifetime_, "18", "secret-password", Note("taken over"), {});
  Get<UserApi>().GetUser(lifetime_, {}, {});
  Get<SerialCodeApi>().SerialCode(lifetime_, "secret-code", {}, {});
  Settle();
  Testing::ExpectErrorLog("cannot be read");
  EXPECT_THAT(notes_, ElementsAre("taken over"));
  // Proves that the answer was logged with its harmless parts intact; without this, the next check
  // would also pass if nothing were logged.
  EXPECT_TRUE(Testing::WasLogged(R"("UserId":"18")"));
  EXPECT_FALSE(Testing::WasLogged("secret"));
}

}  // namespace
}  // namespace Vorlan::Data::Api
