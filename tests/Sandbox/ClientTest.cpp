// The real game against the sandbox, over HTTP.

#include <gmock/gmock.h>

#include "Config/Global.h"
#include "Data/Api/UrlDefine.h"
#include "Data/DataStore/User/AccountStores.h"
#include "Data/Repository/Player/TeamRepository.h"
#include "Data/Repository/Quest/BattleRepository.h"
#include "Data/Translation/Gadget.h"
#include "Data/Translation/Quest/Quest.h"
#include "Data/Translation/Quest/UsefulPassQuest.h"
#include "Data/Translation/Unit/Reinforcement.h"
#include "Data/Translation/Unit/Unit.h"
#include "Domain/Api/Model/Error.h"
#include "Domain/Home/UseCase/IHomeService.h"
#include "Engine/Net/HttpClient.h"
#include "Sandbox/Keys.h"
#include "Support/Logs/Logs.h"
#include "Support/Server/SandboxTest.h"
#include "ZqLibrary/TableHandling/AbstractMaster.h"
#include "sandbox/Tables/GameData.h"
#include "sandbox/Tables/QuestKind.h"

namespace Vorlan::Sandbox {
namespace {

using Domain::Master::Model::QuestType;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class Client : public Testing::SandboxTest {
 protected:
  // Every test here also fails if the game logged a warning it was not told to expect, even when
  // all its own checks pass.
  void TearDown() override { EXPECT_THAT(Testing::LoggedLines(Log::Level::Warning), testing::IsEmpty()); }

  // The answer arrives through a callback while frames are stepped. If three frames are too few,
  // the caller gets a default response.
  Engine::HttpResponse Fetch(const std::string& path) {
    Engine::HttpResponse answer;
    Engine::HttpClient::Current().Send(calls_, {.url = server_->Origin() + path},
                                       [&](const auto& response) { answer = response; });
    Step(3);
    return answer;
  }

  // Reads the game's own store, not the server's, so it shows what the game has taken over from
  // the answers so far.
  std::uint64_t Coins() { return Get<Data::DataStore::User::Coin>().CoinProperty.Value(); }

  // The tests compare the game against these sample tables directly, without asking the server for
  // them.
  const GameData& data_ = GameData::Sample();
};

TEST_F(Client, ImportsEveryTableWithTheSameKeys) {
  const auto tables = game_->Project().ResolveAll<ZqLibrary::TableHandling::IMasterTable>();
  // The loop below visits only the tables the game knows. The two counts also catch a table that
  // exists on the sandbox's side alone.
  EXPECT_EQ(tables.size(), 140);
  EXPECT_EQ(data_.master.size(), 140);
  for (const auto* table : tables) {
    const auto imported = Json::Parse<Json::Value>(table->GetListJson());
    const Table& sent = data_[table->GetTableName()];
    EXPECT_EQ(imported.AsArray().size(), sent.size()) << table->GetTableName();
    EXPECT_EQ(Testing::KeysOf(imported), Testing::KeysOf(sent)) << table->GetTableName();
  }
}

TEST_F(Client, BuildsEveryHeroAtEveryLevelAndRarity) {
  const auto& heroes = Get<Data::Translation::Unit>();
  for (const Row& hero : data_["Units"]) {
    for (const Row& setting : data_["UnitRaritySettings"]) {
      const int rarity = setting.Number("Rarity");
      // Keeps the skill level within 1 to 6 while it varies with the rarity: rarity 2 gives 3, and
      // rarity 6 wraps round to 1.
      const int skill = 1 + rarity % 6;
      const int top = setting.Number("LevelLimitValue");
      EXPECT_TRUE(heroes.TranslateUnit(hero.Number("UnitId"), top, rarity, skill, skill, skill, skill, {}));
      // The whole unit is built only at the top level; the levels below it are covered by the
      // rarity status, the part that is asked for at each one.
      for (int level = 1; level <= top; ++level) EXPECT_TRUE(heroes.TranslateRarityStatus(hero.Number("UnitId"), level, rarity));
    }
  }
  EXPECT_EQ(heroes.TranslateUserUnits().size(), 12);
  EXPECT_TRUE(Get<Data::Translation::UnitLevel>().TranslateUnitLevel(data_.Code("Akari"), 100));
  for (const Row& gadget : data_["Gadgets"])
    EXPECT_TRUE(Get<Data::Translation::Gadget>().TranslateGadget(gadget.Number("GadgetId")));
}

/// The description of an active skill tells of an attack whose effects land on the foes it hits, so a skill of the sample data
/// must be one: a skill for friends would read as a hit on them that strengthens the enemy. No chance may pass 100 %.
TEST_F(Client, EverySkillTextOfAHeroSaysWhatTheSkillDoes) {
  const auto& heroes = Get<Data::Translation::Unit>();
  // Collects the number in front of each "%の確率", so "30%の確率" yields 30. The digits are found by
  // walking back from the percent sign. At least one must stand there, as stoi throws on an empty
  // piece.
  const auto chancesIn = [](const std::string& text) {
    std::vector<int> chances;
    for (std::size_t at = text.find("%の確率"); at != std::string::npos; at = text.find("%の確率", at + 1)) {
      std::size_t begin = at;
      while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1]))) --begin;
      chances.push_back(std::stoi(text.substr(begin, at - begin)));
    }
    return chances;
  };
  for (const Row& hero : data_["Units"]) {
    for (const int level : {1, 6}) {
      const auto unit = heroes.TranslateUnit(hero.Number("UnitId"), 1, 1, level, level, level, level, {});
      ASSERT_TRUE(unit);
      const auto& skills = unit->Skills();
      const std::string& active = skills.ActiveSkill.Detail;
      SCOPED_TRACE(hero.Text("Name") + " " + active);
      // The words before the first "に" name the target, and these must contain "敵", the foe.
      // Without a "に" the whole text is searched.
      EXPECT_THAT(active.substr(0, active.find("に")), HasSubstr("敵")) << "the skill hits friends";
      // An attack of zero times the power would read as a hit that does nothing.
      EXPECT_THAT(active, Not(HasSubstr("攻撃力0倍")));
      // Each hero needs at least two passive skills, since at() throws otherwise.
      for (const auto& skill :
           {skills.ActiveSkill, skills.SpecialSkill, skills.PassiveSkillList.at(0), skills.PassiveSkillList.at(1)}) {
        for (const int chance : chancesIn(skill.Detail)) EXPECT_LE(chance, 100) << skill.Detail;
      }
    }
  }
}

TEST_F(Client, BuildsTheHomeScreenAndEveryQuest) {
  auto& home = Get<Domain::Home::UseCase::IHomeService>();
  // Home comes first and must settle, because the quest genres are asked for with the event
  // lineups it brings.
  home.RequestHome(calls_, {}, {});
  Settle();
  int genres = 0;
  Get<Domain::Menu::QuestMenu::UseCase::IQuestService>().RequestGetQuestGenres(
      calls_, home.GetEventLineups(), [&](const auto& tree) { genres = tree.Count(); }, {});
  Settle();
  EXPECT_EQ(genres, 5);
  EXPECT_EQ(Get<Domain::Menu::LoginBonusMenu::UseCase::ILoginBonusService>().GetLoginBonusList().size(), 2);
  for (const QuestKind& kind : QuestKinds) {
    for (const Row& row : data_[kind.Quests()]) {
      // The kinds name their chapter column differently, so it is taken from the kind; a quest
      // whose master rows do not fit together would come back empty.
      EXPECT_TRUE(Get<Data::Translation::Quest>().GetQuest(QuestType(kind.number), row.Number(kind.ChapterColumn()),
                                                           row.Number("QuestId"), {}));
    }
  }
}

TEST_F(Client, FindsTheRewardsOfAWinWhoseAnswerWasLostAfterBothSidesRestart) {
  // The lost answer is logged as an error, which TearDown would otherwise count against the test.
  Testing::AllowErrorLog("WWW Connect");
  auto& battles = Get<Data::Repository::BattleRepository>();
  const auto before = Coins();
  int earned = 0;
  battles.RequestBattleStart(calls_, {QuestType::Main, 2, 2, 1}, {}, {});
  // Only the answer to the win is dropped, so the sandbox has already booked it while the game
  // knows nothing. The path keeps the fault away from the battle's start.
  server_->Spoil({.kind = Fault::Kind::Lost, .path = "WinBattleResult"});
  battles.RequestWinBattle(calls_, QuestType::Main, {{5, 70, 20}}, [&](const auto& result) { earned = result.Rewards.ClearCoin; },
                           {});
  Settle();
  EXPECT_EQ(earned, 0);
  // Sends the unanswered request once more, and this time the rewards arrive.
  Get<Domain::Api::Model::IAPIErrorAction>().ReConnect();
  Settle();
  constexpr int MissionCoins = 500;
  EXPECT_GT(earned, 0);
  // The win must be paid exactly once although it was sent twice. From 1000 coins, a win worth 200
  // has to end at 1700, with the 500 of the missions; a second booking would give more.
  EXPECT_EQ(Coins(), before + earned + MissionCoins);

  Restart();
  // Read again after the restart, so the coins and the cleared quest must come from what was kept,
  // not from what the game still had in memory.
  EXPECT_EQ(Coins(), before + earned + MissionCoins);
  EXPECT_TRUE(Get<Data::Translation::Quest>().IsClearedQuest(QuestType::Main, 2, 2));
}

TEST_F(Client, SendsEveryBattleRequestAndTheTeamAsTheSandboxReadsThem) {
  auto& battles = Get<Data::Repository::BattleRepository>();
  int succeeded = 0;
  int failed = 0;
  const auto done = [&] { ++succeeded; };
  const auto won = [&](const auto&) { ++succeeded; };
  const auto refused = [&] { ++failed; };
  for (const QuestKind& kind : QuestKinds) {
    battles.RequestBattleStart(calls_, {QuestType(kind.number), 1, 1, 1}, done, refused);
    // The start has to be answered before the loss is reported, as a battle can be lost only once
    // it is running. The auto battle further down is settled before its result for the same
    // reason.
    Settle();
    battles.RequestLoseBattle(calls_, QuestType(kind.number), done, refused);
    Settle();
  }
  for (const QuestType cleared : {QuestType::Main, QuestType::MainHard, QuestType::SubSkill})
    battles.RequestSkipBattle(calls_, {cleared, 1, 1, 1}, 2, won, refused);
  battles.RequestUseStaminaItem(calls_, {{1, 1}, {2, 1}}, 50, done, refused);
  battles.RequestAutoBattle(calls_, {QuestType::Main, 1, 1, 1}, 3, done, refused);
  Settle();
  battles.RequestAutoBattleResult(calls_, QuestType::Main, won, refused);
  auto& teams = Get<Data::Repository::TeamRepository>();
  teams.RequestUpdateTeam(calls_, *teams.RequestGetCurrentTeam(), done, refused);
  Settle();
  EXPECT_EQ(failed, 0);
  // A start and a loss for each kind, three skips, the stamina item and the auto battle's start,
  // the auto battle's result, and the team.
  EXPECT_EQ(succeeded, 2 * std::ssize(QuestKinds) + 3 + 2 + 1 + 1);
}

// Faults wait in a queue and each is used up by requests to its own path. The help page therefore
// passes untouched, and five fetches of StartUp meet two refusals, an error code, an unreadable
// body and at last a good answer, whose clock has gone from 12:00 to 13:30.
TEST_F(Client, MeetsFaultsInOrderAndThenAClockThatWasMovedOn) {
  server_->Spoil({.kind = Fault::Kind::Down, .count = 2, .path = "StartUp"});
  server_->Spoil({.kind = Fault::Kind::Error, .code = 100502, .path = "StartUp"});
  server_->Spoil({.kind = Fault::Kind::Garbage, .path = "StartUp"});
  server_->Advance(TimeSpan::FromMinutes(90));
  EXPECT_EQ(Fetch("/v1/Webview/Help").status, 200);
  EXPECT_EQ(Fetch("/v1/StartUp").status, 503);
  EXPECT_EQ(Fetch("/v1/StartUp").status, 503);
  EXPECT_THAT(Fetch("/v1/StartUp").body, HasSubstr(R"("Code":100502)"));
  EXPECT_FALSE(Json::TryParse<Json::Value>(Fetch("/v1/StartUp").body));
  EXPECT_THAT(Fetch("/v1/StartUp").body, HasSubstr("2030-04-01 13:30:00"));
}

TEST_F(Client, ASilentServerStaysSilentWhileOtherThingsAreFetchedUntilTheSameRequestComesAgain) {
  int status = 0;
  server_->Spoil({.kind = Fault::Kind::Silent});
  Engine::HttpClient::Current().Send(calls_, {.url = server_->Origin() + "/v1/StartUp"},
                                     [&](const auto& answer) { status = answer.status; });
  // Lets the request reach the server first; otherwise the page fetched next would take the fault,
  // which is bound to no path.
  Step();
  // The game fetches sounds and pages beside it, as on the first tap of the title.
  EXPECT_EQ(Fetch("/v1/Webview/Help").status, 200);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Fetch("/v1/StartUp").status, 200);
  // The held answer is released by that request and may arrive a few frames after it.
  EXPECT_TRUE(robot_.StepUntil([&] { return status != 0; }));
  EXPECT_EQ(status, 503);

  // The server is taken down while it still holds a request, so this ends only if its destructor
  // does not wait for an answer to it.
  server_->Spoil({.kind = Fault::Kind::Silent});
  Engine::HttpClient::Current().Send(calls_, {.url = server_->Origin() + "/v1/StartUp"}, [](const auto&) {});
  Step();
  server_.reset();
}

TEST_F(Client, FetchesPagesAndContentButNothingElse) {
  using Data::Api::UrlDefine;
  // Steps through the kinds by number, so a kind added between these two is covered without a
  // change here.
  for (auto kind = UrlDefine::Kind::TermsOfService; kind <= UrlDefine::Kind::GachaProbability;
       kind = UrlDefine::Kind(int(kind) + 1)) {
    // The game's window over a page shows its title, which the page has for itself but does not repeat as a heading.
    const std::string page = Fetch(UrlDefine(Config::Global::Current()).GetUrl(kind).substr(server_->Origin().size())).body;
    EXPECT_THAT(page, ContainsRegex("<title>.+</title>"));
    EXPECT_THAT(page, Not(HasSubstr("<h1>")));
  }
  EXPECT_THAT(Fetch("/v1/Webview/NoticeDetail?NoticeId=2").body, HasSubstr("message:"));

  const std::string host = "/assetbundle/production/7/Android/";
  const auto catalogue =
      Json::Parse<Json::Value>(Fetch(fmt::format("{}catalog_{}.json", host, Engine::Application::Version())).body);
  const Json::Value& bundle = catalogue["bundles"].AsArray().at(0);
  // The file named in the catalogue must have the very size the catalogue states for it.
  EXPECT_EQ(std::ssize(Fetch(host + bundle["file"].AsString()).body), bundle["size"].AsInt());
  // An escaped step up to the parent folder leads to no file: the answer is 404.
  EXPECT_EQ(Fetch(host + "..%2Fcompile_commands.json").status, 404);
}

}  // namespace
}  // namespace Vorlan::Sandbox
