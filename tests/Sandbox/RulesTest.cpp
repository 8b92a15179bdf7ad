/*
 * Plays through logins, battles, skips, auto battles, stamina and bonuses, and checks the rules
 * that decide what is given or refused. Requests go through the fixture as a path and a row of
 * fields; its caller_, nonce_ and now_ are the shared state that tests alter to pose as another
 * caller, repeat a request or let time pass. A battle must be started before its result is sent,
 * and Play does both. One test works below the requests and calls Grant and Spend on a Call of its
 * own.
 */
#include "Data/Api/Response/AccountResponses.h"
#include "Data/Api/Response/BattleResponses.h"
#include "Data/Api/Response/HomeResponses.h"
#include "Data/Api/Response/LoginResponses.h"
#include "Sandbox/ApiFixture.h"
#include "sandbox/Game/Inventory.h"
#include "sandbox/Tables/QuestKind.h"

namespace Vorlan::Sandbox {
namespace {

using namespace Data::Api::Response;
using Envelope = JsonResponseBase;

// The unnamed namespace keeps this from clashing with the helper of the same name in another test
// file.
Int Id(std::string_view name) { return GameData::Sample().Code(name); }
// Comparing as text lets an expected list stand as a literal, and the order of its entries counts.
std::string Written(const Json::Value& value) { return Json::Write(value); }

class Rules : public ApiFixture {
 protected:
  using ApiFixture::ApiFixture;

  // The chapter number fills ChapterId and EventId alike, so one row serves the main quests and
  // the events.
  static Row Sortie(Int quest, Int chapter = 1) {
    return {{"ChapterId", chapter}, {"EventId", chapter}, {"QuestId", quest}, {"TeamId", 1}};
  }
  // Win(5, 2) reports a win with Life 5 and two continues paid in diamonds. The log is JSON text
  // inside a field, hence the doubled braces for fmt.
  static Row Win(Int life = 99, Int diamondContinues = 0) {
    return {{"BattleLog", fmt::format(R"({{"Life":{},"RecordTime":70,"EnemyDefeatCount":9}})", life)},
            {"MovieContinueCount", 0},
            {"DiamondContinueCount", diamondContinues}};
  }
  static Row Team(const std::string& first, const std::string& second = "0_0_0_0") {
    // The quotes and the SQL in the name are plain text to the game: TheUpdateHoldsOnlyWhatChanged
    // expects this row back exactly as it was sent.
    Row team{{"TeamId", 1}, {"Name", "'); DROP TABLE players;--"}};
    // All twelve slots are filled, each with four numbers joined by underscores; only the first
    // two slots can differ from empty.
    for (int slot = 1; slot <= 12; ++slot) team[fmt::format("Slot{}", slot)] = slot == 1 ? first : slot == 2 ? second : "0_0_0_0";
    return team;
  }

  // Returns the whole answer and not just its Result, because some tests read UserUpdate or
  // NewUnits beside it.
  Json::Value Play(std::string_view segment, const Row& sortie, const Row& win = Win()) {
    Answer<Envelope>(fmt::format("Quest/{}/BattleStart", segment), sortie);
    return Answer<WinBattleResultApiResponse>(fmt::format("Quest/{}/WinBattleResult", segment), win);
  }
  Int Stamina() { return User()["UserAttribute"]["Stamina"].AsInt(); }
  Int Diamonds() { return User()["Diamond"]["Diamond"].AsInt(); }
  // Pays with diamonds alone, so the list of items is present but empty.
  void Refill() {
    Answer<UseStaminaItemApiResponse>("Stamina/UseStaminaItem",
                                      {{"StaminaItems", R"({"StaminaItems":[]})"}, {"DiamondAmount", 100}});
  }
};

TEST_F(Rules, TheGameKnowsEveryKeyOfTheMainRoad) {
  Answer<StartUpApiResponse>("StartUp");
  Answer<UserApiResponse>("User");
  Answer<LoginApiResponse>("Login");
  Answer<LoginBonusListApiResponse>("LoginBonus/List");
  Answer<HomeApiResponse>("Home");
  Answer<LimitedLineupsApiResponse>("Quest/Limited/Lineups");
  // The loop fights each kind of quest and then skips two laps of it, so stamina is topped up
  // beforehand.
  Refill();
  for (const QuestKind& kind : QuestKinds) {
    const Json::Value answer = Play(kind.segment, Sortie(1));
    EXPECT_EQ(answer["Result"]["Units"].AsArray().size(), 8) << kind.segment;
    EXPECT_EQ(answer["Result"]["Rewards"]["EventPoint"].AsInt() > 0, kind.IsEvent());
    // Comes after the win, since a skip that is not released yet is refused with
    // QuestSkipUnreleased.
    Answer<WinBattleResultApiResponse>(fmt::format("Quest/{}/BattleSkip", kind.segment), Sortie(1).With({{"Laps", 2}}));
  }
}

TEST_F(Rules, ChecksWhoCalls) {
  const Request genuine = caller_;
  // Starts from the genuine caller each time, so the headers altered by one call do not carry over
  // into the next.
  const auto codeWith = [&](std::string Request::* header, const std::string& value, const std::string& path = "Home") {
    caller_ = genuine;
    caller_.*header = value;
    // The hash must match the new uuid; otherwise the call would end at UuidNotFound and never
    // reach the comparison with the user id.
    if (header == &Request::uuid) caller_.hash = HashOf(value);
    return CodeOf(path);
  };
  EXPECT_EQ(codeWith(&Request::hash, HashOf("other")), Code::UuidNotFound);
  EXPECT_EQ(codeWith(&Request::userId, ""), Code::UserIdNotFound);
  EXPECT_EQ(codeWith(&Request::userId, "5"), Code::UserNotFound);
  EXPECT_EQ(codeWith(&Request::uuid, "other"), Code::UserIdMismatch);
  EXPECT_EQ(codeWith(&Request::token, "guess"), Code::BadStatus);
  EXPECT_EQ(codeWith(&Request::token, "", "Login"), Code::BadStatus);

  caller_ = genuine;
  // Home refuses an empty user id, as checked above, but User() takes it as a registration and
  // finds the account by its uuid.
  caller_.userId.clear();
  EXPECT_EQ(User()["UserId"].AsString(), genuine.userId) << "a registration that is sent again makes no second account";
}

TEST_F(Rules, ARequestSentAgainIsAnsweredAlikeAndCountsOnce) {
  const Json::Value first = Play("Main", Sortie(2, 2));
  // Makes the next request carry the nonce of the win just sent. With the same path and fields it
  // counts as a repeat and gets the first answer again, paying nothing more.
  --nonce_;
  EXPECT_EQ(Answer<WinBattleResultApiResponse>("Quest/Main/WinBattleResult", Win()), first);
  EXPECT_EQ(User()["Coin"], first["UserUpdate"]["User"]["Coin"]);
  // This one has a nonce of its own, so it is a new request, and the battle it would settle is
  // already over.
  EXPECT_EQ(CodeOf("Quest/Main/WinBattleResult", Win()), Code::UserNotQuestBattle);

  // A game that has started again counts its nonces from the start again.
  const std::string nagi = fmt::format("{}_0_0_0", Id("Nagi"));
  Send("Team/UpdateTeam", Team(nagi));
  // The nonce and path are those of the request before, but the fields differ, so the second team
  // must be stored and not answered as a repeat.
  --nonce_;
  Send("Team/UpdateTeam", Team(nagi, fmt::format("{}_0_0_0", Id("Akari"))));
  EXPECT_EQ(User()["Teams"].AsArray().at(0)["Slot2"].AsString(), fmt::format("{}_0_0_0", Id("Akari")));
}

TEST_F(Rules, ARefusalChangesNothing) {
  const std::string akari = fmt::format("{}_0_0_0", Id("Akari"));
  const auto stamina = [](const char* items, Int diamonds) { return Row{{"StaminaItems", items}, {"DiamondAmount", diamonds}}; };
  // Quest 10 costs 10 stamina, so 30 laps ask for 300 and fail on the cost. The LoseBattleResult
  // row relies on the BattleStart rows above it being refused, since an accepted one would leave a
  // battle open for it to settle.
  const std::tuple<std::string, Row, Code> cases[] = {
      {"Quest/Main/BattleStart", Sortie(99), Code::QuestNotFound},
      {"Quest/Main/BattleStart", Sortie(3, 2), Code::QuestNotFound},
      {"Quest/Main/BattleStart", Sortie(1).With({{"TeamId", 2}}), Code::ParamIllegal},
      {"Quest/Main/BattleStart", Sortie(1).With({{"QuestId", "one"}}), Code::ParamIllegal},
      {"Quest/Main/LoseBattleResult", {}, Code::UserNotQuestBattle},
      {"Quest/Main/BattleSkip", Sortie(2, 2).With({{"Laps", 1}}), Code::QuestSkipUnreleased},
      {"Quest/Main/BattleSkip", Sortie(10).With({{"Laps", 30}}), Code::QuestCostNotEnough},
      {"Quest/Main/BattleSkip", Sortie(1).With({{"Laps", -1}}), Code::ParamIllegal},
      {"Quest/Auto/BattleStart", Sortie(10).With({{"QuestType", 1}, {"Laps", 1}}), Code::QuestSkipUnreleased},
      {"Team/UpdateTeam", Team(akari, akari), Code::ParamIllegal},
      {"Team/UpdateTeam", Team(fmt::format("{}_0_0_0", Id("Guren"))), Code::ParamIllegal},
      {"Team/UpdateTeam", Team(fmt::format("{}_{}_0_0", Id("Akari"), Id("Charm"))), Code::ParamIllegal},
      {"Team/UpdateTeam", Team("7"), Code::ParamIllegal},
      {"Stamina/UseStaminaItem", stamina(R"({"StaminaItems":[{"ItemId":1,"Amount":11}]})", 50), Code::ParamIllegal},
      {"Stamina/UseStaminaItem", stamina(R"({"StaminaItems":[{"ItemId":1,"Amount":-1}]})", 50), Code::ParamIllegal},
      {"Stamina/UseStaminaItem", stamina("[", 50), Code::ParamIllegal},
      {"Unit/FirstSelectUnit", {{"FirstSelectUnitId", Id("Kagero")}}, Code::ParamIllegal},
      {"Masterdata", {{"Name", "Units,Starts"}}, Code::ParamIllegal},
  };
  // The clock stands still unless a test moves now_, so even stamina has to be equal afterwards.
  const Json::Value before = User();
  for (const auto& [path, fields, code] : cases) EXPECT_EQ(CodeOf(path, fields), code) << path << Written(fields);
  EXPECT_EQ(User(), before);
}

TEST_F(Rules, ASkipFightsNoBattleSoItsTeamMayBeEmpty) {
  Play("Main", Sortie(1));
  const Json::Value skipped =
      Answer<WinBattleResultApiResponse>("Quest/Main/BattleSkip", Sortie(1).With({{"TeamId", 2}, {"Laps", 2}}))["Result"];
  // With no heroes in team 2 there is nobody to gain experience, while the coins for the laps are
  // still paid.
  EXPECT_TRUE(skipped["Units"].AsArray().empty());
  EXPECT_EQ(skipped["Laps"].AsInt(), 2);
  EXPECT_GT(skipped["Rewards"]["ClearCoin"].AsInt(), 0);
  // Team 6 is refused even for a skip: the team may be empty, but not just any number will do. The
  // start below fails with the same team 2 that the skip accepted.
  EXPECT_EQ(CodeOf("Quest/Main/BattleSkip", Sortie(1).With({{"TeamId", 6}, {"Laps", 1}})), Code::ParamIllegal);
  EXPECT_EQ(CodeOf("Quest/Main/BattleStart", Sortie(1).With({{"TeamId", 2}})), Code::ParamIllegal);
}

TEST_F(Rules, TheUpdateHoldsOnlyWhatChanged) {
  const Json::Value update = Answer<Envelope>("Team/UpdateTeam", Team(fmt::format("{}_0_0_0", Id("Nagi"))))["UserUpdate"];
  EXPECT_EQ(Written(update["UpdateNames"]), R"(["Teams"])");
  EXPECT_EQ(Written(update["RefreshNames"]), "[]");
  // The list holds the very row that was sent, so the names and order of the team's fields matter
  // on both sides.
  EXPECT_EQ(update["User"]["Teams"], Json::Value(Json::Array{Team(fmt::format("{}_0_0_0", Id("Nagi")))}));
  // A request that changes nothing reports nothing, so the team is not sent a second time.
  EXPECT_EQ(Written(Send("Home")["UserUpdate"]["User"]), "{}");
}

TEST_F(Rules, MissionsAndTheFirstClearPayOnce) {
  const Int before = Diamonds();
  const Json::Value continued = Play("Main", Sortie(2, 2), Win(5, 2))["Result"];
  // The win needed continues, which leaves missions 2 and 3 open.
  EXPECT_EQ(Written(continued["UpdateClearRank"]), "[1]");
  // The win brings 50 diamonds and its two continues cost 50 each, so the balance ends 50 lower.
  EXPECT_EQ(Diamonds(), before + 50 - 2 * 50);

  const Json::Value flawless = Play("Main", Sortie(2, 2))["Result"];
  // The flawless win adds the two missing missions, which completes the set and pays its reward;
  // the first clear is not paid again, and a third win pays neither.
  EXPECT_EQ(Written(flawless["UpdateClearRank"]), "[2,3]");
  EXPECT_EQ(Written(flawless["Rewards"]["FirstClearRewards"]), "[]");
  EXPECT_EQ(Written(flawless["Rewards"]["ClearRankCompleteRewards"]), R"([{"ItemType":1,"ItemId":1,"Amount":30}])");
  EXPECT_EQ(Written(Play("Main", Sortie(2, 2))["Result"]["Rewards"]["ClearRankCompleteRewards"]), "[]");
}

TEST_F(Rules, ContinuesAreLimitedAndPaidOnce) {
  const Int before = Diamonds();
  Send("Quest/MainHard/BattleStart", Sortie(1));
  Answer<Envelope>("Quest/MainHard/MovieContinueBattle");
  // One continue by movie is allowed per try. RetryBattle begins a new try, so the same call is
  // accepted again after it.
  EXPECT_EQ(CodeOf("Quest/MainHard/MovieContinueBattle"), Code::QuestRemainingContinueCount);
  Answer<Envelope>("Quest/MainHard/RetryBattle");
  Answer<Envelope>("Quest/MainHard/MovieContinueBattle");
  Answer<Envelope>("Quest/MainHard/DiamondContinueBattle");
  // Claims more continues than are allowed. The refusal leaves the battle open, or the corrected
  // result below would find none to settle.
  EXPECT_EQ(CodeOf("Quest/MainHard/WinBattleResult", Win(1, 4)), Code::QuestRemainingContinueCount);
  Answer<WinBattleResultApiResponse>("Quest/MainHard/WinBattleResult", Win(1, 1));
  // The diamond continue was announced during the battle and counted again in the result, yet only
  // one payment of 50 is taken.
  EXPECT_EQ(Diamonds(), before - 50);
}

TEST_F(Rules, StaminaComesBackWithTimeAndOnADefeat) {
  const Int full = Stamina();
  Send("Quest/Main/BattleStart", Sortie(10));
  EXPECT_EQ(Stamina(), full - 10);
  // A point comes back every 180 seconds. These 719 seconds give 3 points and leave 179 seconds
  // over, so the second start ends at full - 10 + 3 - 10 = full - 17.
  now_ = now_.AddSeconds(3 * 180 + 179);
  Send("Quest/Main/BattleStart", Sortie(10));
  EXPECT_EQ(Stamina(), full - 17);
  // One more second completes the fourth point, which shows that spending stamina does not reset
  // the remainder. The defeat then returns the 10 paid: full - 17 + 1 + 10 = full - 6.
  now_ = now_.AddSeconds(1);
  Send("Quest/Main/LoseBattleResult");
  EXPECT_EQ(Stamina(), full - 6);
  // Two hours would give 40 points, but recovery stops at full; only the refill goes above it, by
  // 400.
  now_ = now_.AddHours(2);
  Refill();
  EXPECT_EQ(Stamina(), full + 400);
}

TEST_F(Rules, AnAutoBattleThatIsCutShortPaysItsWholeLaps) {
  const Int full = Stamina();
  Answer<Envelope>("Quest/Auto/BattleStart", Sortie(1).With({{"QuestType", 1}, {"Laps", 5}}));
  // A lap takes 60 seconds, so 150 seconds hold two whole laps and the half lap is dropped. It is
  // also less than the 180 seconds for a point of stamina, so recovery does not blur the check
  // below.
  now_ = now_.AddSeconds(2 * 60 + 30);
  EXPECT_EQ(Answer<WinBattleResultApiResponse>("Quest/Auto/BattleResult")["Result"]["Laps"].AsInt(), 2);
  // Only the laps fought are paid for, at 5 stamina each, and not the five that were asked for.
  EXPECT_EQ(Stamina(), full - 2 * 5);
  EXPECT_EQ(CodeOf("Quest/Auto/BattleResult"), Code::UserNotQuestBattle);
}

TEST_F(Rules, AnAdvertsBoostGivesTheHeroesTenTimesTheExperienceOfFiveClearsAndFiveBoostsADay) {
  // Measuring has a side effect: it plays a battle and so uses up one boosted clear if there are
  // some left.
  const auto gained = [this] {
    const Json::Value hero = Play("Main", Sortie(2))["Result"]["Units"].AsArray().at(0);
    return hero["AfterExp"].AsInt() - hero["BeforeExp"].AsInt();
  };
  const auto boost = [this] { return User()["DayExpBoost"]; };
  const Int plain = gained();
  ASSERT_GT(plain, 0);
  Answer<Envelope>("ExpBoost");
  EXPECT_EQ(boost()["BoostCount"].AsInt(), 5);
  EXPECT_EQ(gained(), 10 * plain);
  EXPECT_EQ(boost()["BoostCount"].AsInt(), 4);
  // Boosts do not pile up. After these four more the count is 5 again and not 24, which is why the
  // five clears below are enough to use it up.
  for (int more = 1; more < 5; ++more) Answer<Envelope>("ExpBoost");
  EXPECT_EQ(boost()["DayBoostOnCount"].AsInt(), 5);
  EXPECT_EQ(CodeOf("ExpBoost"), Code::ParamIllegal) << "five a day";

  for (int clear = 0; clear < 5; ++clear) gained();
  EXPECT_EQ(gained(), plain) << "five clears, and it is used up";
  now_ = now_.AddDays(1);
  // The day's tally is renewed by the login of the new day, so the next boost counts as the first.
  Send("Login");
  Answer<Envelope>("ExpBoost");
  EXPECT_EQ(boost()["DayBoostOnCount"].AsInt(), 1);
}

TEST_F(Rules, ANewDayNeedsALoginAndRenewsBonusAndChallenges) {
  // Every call logs in and thereby receives what is due, so a second call on the same day gets an
  // empty list.
  const auto bonuses = [this] { return Send("Login")["Result"]["LoginBonus"].AsArray(); };
  const Row sheet{{"LoginBonusSettingId", 1}};
  // The sample has a sheet with adverts and a path without.
  EXPECT_EQ(bonuses().size(), 2);
  EXPECT_EQ(bonuses().size(), 0);
  Answer<LoginBonusAdRewardApiResponse>("LoginBonus/AdReward", sheet);
  EXPECT_EQ(CodeOf("LoginBonus/AdReward", sheet), Code::ParamIllegal);
  // Three tries a day, with the number left reported after each; the fourth is refused before a
  // battle starts.
  for (const int left : {2, 1, 0})
    EXPECT_EQ(Play("Limited", Sortie(1))["Result"]["LimitedQuests"].AsArray()[0]["RemainingCount"].AsInt(), left);
  EXPECT_EQ(CodeOf("Quest/Limited/BattleStart", Sortie(1)), Code::QuestCostNotEnough);

  // The sheet has seven steps: the first login took step 1, six more days take 2 to 7, and the
  // next day begins at 1 again.
  for (const int day : {2, 3, 4, 5, 6, 7, 1}) {
    now_ = now_.AddDays(1);
    // Asked before bonuses() logs in, since the login opens the new day's session.
    EXPECT_EQ(CodeOf("Home"), Code::DailySessionExpired);
    EXPECT_EQ(bonuses().at(0)["RewardSequenceNum"].AsInt(), day);
  }
  // The advert's reward and the limited quest were both used up on the first day; that they work
  // here shows the renewal.
  EXPECT_EQ(Send("LoginBonus/AdReward", sheet)["Result"]["LoginBonusAdRewardGroup"]["Amount"].AsInt(), 1000);
  Play("Limited", Sortie(1));
}

TEST_F(Rules, TheShopPromotesItsOfferFromThePlayersSecondDayOfLoggingIn) {
  const auto promoted = [this] { return Answer<HomeApiResponse>("Home")["Result"]["ModalItems"].AsArray().size(); };
  Send("Login");
  EXPECT_EQ(promoted(), 0);
  Send("Login");
  EXPECT_EQ(promoted(), 0) << "a second login on the same day";
  now_ = now_.AddDays(1);
  Send("Login");
  // The third login but only the second day, and it is the days that count.
  EXPECT_EQ(promoted(), 1);
}

TEST_F(Rules, SecondCopiesRaiseRarityAndLevelAndThenBecomeCoins) {
  SeededRandom random(1);
  Accounts accounts({});
  Call call{.now = now_, .data = GameData::Sample(), .random = random, .accounts = accounts};
  // The second Mio raises her from 200 to 250, the stones add 300, and 100 of the resulting 550
  // come out as coins at the top rarity. Of the seven Charms, five make level 5 and the other two
  // become 5000 coins each.
  Grant(call, call.data.ReadItems("2 Hero5:Mio, 1 Gadget:Charm, 6 Gadget:Charm, 300 Stone:Mio"));
  EXPECT_EQ(OwnedHero(call, Id("Mio")).Number("Rarity"), 10);
  EXPECT_EQ(call.player.Single("UnitCoin").Number("Amount"), 100);
  EXPECT_EQ(Written(call.announcements.At("UnitRarities").AsArray().at(0)), R"({"UnitId":1048003201,"Before":200,"After":250})");
  EXPECT_EQ(Written(call.announcements.At("GadgetLevelUps")), R"([{"GadgetId":5,"Before":1,"After":5}])");
  EXPECT_EQ(Written(call.announcements.At("ConvertGadgets")), R"([{"GadgetId":5,"GadgetAmount":2,"Coin":10000}])");
  EXPECT_FALSE(call.announcements.Contains("ConvertUnitRarityItems")) << "a copy below the top only adds its stones";
  // She is at the top now, so all 50 stones of this copy turn into coins, one for one: 100 + 50 =
  // 150.
  Grant(call, call.data.ReadItems("1 Hero5:Mio"));
  EXPECT_EQ(Written(call.announcements.At("ConvertUnitRarityItems")),
            R"([{"UnitId":1048003201,"UnitRarityItem":50,"UnitCoin":50}])");
  EXPECT_EQ(call.player.Single("UnitCoin").Number("Amount"), 150);

  Grant(call, call.data.ReadItems("30 Diamond, 30 PaidDiamond"));
  // Free diamonds go first: 30 of them and then 20 paid ones, which leaves 10. Asking for 11 after
  // that is more than both together and throws.
  Spend(call, {ItemType::Diamond, 50});
  EXPECT_EQ(call.player.Single("PaidDiamond").Number("PaidDiamond"), 10);
  EXPECT_THROW(Spend(call, {ItemType::Diamond, 11}), Refusal);
}

class NewcomerRules : public Rules {
 protected:
  NewcomerRules() : Rules(Start::New) {}
};

TEST_F(NewcomerRules, TheFirstLessonsGetWhatTheyWaitFor) {
  EXPECT_EQ(Written(Send("Login")["Result"]["LoginBonus"]), "[]");
  Send("Team/UpdateTeam", Team(fmt::format("{}_0_0_0", Id("Akari"))));
  EXPECT_EQ(Written(Play("Main", Sortie(1), Win(1))["NewUnits"]), "[1036002701]");
  Answer<Envelope>("Quest/Auto/BattleStart", Sortie(1).With({{"QuestType", 1}, {"Laps", 2}}));
  // No time passes between start and result, yet both laps count. A newcomer's first auto battle
  // does not wait out the minute per lap that a veteran's does.
  EXPECT_EQ(Send("Quest/Auto/BattleResult")["Result"]["Laps"].AsInt(), 2);
  EXPECT_EQ(Written(Play("Main", Sortie(2))["NewUnits"]), "[1019001601]");
  Play("Main", Sortie(3));
  Play("Main", Sortie(4));
  EXPECT_EQ(Written(Send("Unit/FirstSelectUnit", {{"FirstSelectUnitId", Id("Mio")}})["NewUnits"]), "[1048003201]");

  std::vector<Int> lessons;
  // Declaring the user inside the for keeps it alive while its rows are walked.
  for (Json::Value user = User(); const Json::Value& row : user["Tutorials"].AsArray())
    lessons.push_back(row["TutorialId"].AsInt());
  // ElementsAre checks order and length too, so a lesson marked twice or an extra 4 would fail.
  EXPECT_THAT(lessons, testing::ElementsAre(1, 2, 3, 5, 6, 7, 8));

  // The day's login bonuses, held back during the tutorial, came with the choice: the sheet shows them received, and the
  // day's next login has none to give again.
  const Json::Value sheets = Send("LoginBonus/List")["Result"]["LoginBonus"];
  // Without this check an empty list would pass the loop below unnoticed.
  ASSERT_FALSE(sheets.AsArray().empty());
  for (const Json::Value& sheet : sheets.AsArray()) EXPECT_EQ(sheet["RewardSequenceNum"].AsInt(), 1);
  EXPECT_EQ(Written(Send("Login")["Result"]["LoginBonus"]), "[]");
}

}  // namespace
}  // namespace Vorlan::Sandbox
