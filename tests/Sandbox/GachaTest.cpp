#include "Data/Api/Response/GachaResponses.h"
#include "Data/Api/Response/UserRecords.h"
#include "Sandbox/ApiFixture.h"
#include "sandbox/Game/Inventory.h"

namespace Vorlan::Sandbox {
namespace {

using namespace Data::Api::Response;

class Gacha : public ApiFixture {
 protected:
  static Row Roll(Int settingId, Int count = 1) {
    return {{"GachaLineupId", settingId / 10}, {"GachaSettingId", settingId}, {"RollCount", count}};
  }
  Int Diamonds() {
    const Json::Value user = User();
    return user["Diamond"]["Diamond"].AsInt() + user["PaidDiamond"]["PaidDiamond"].AsInt();
  }
  Int Tickets() {
    const Json::Value user = User();
    for (const Json::Value& row : user["GachaTickets"].AsArray())
      if (row["GachaTicketId"].AsInt() == 1) return row["Amount"].AsInt();
    return 0;
  }
};

TEST_F(Gacha, ARollIsPaidOnceAndDrawsWhatItsSettingSays) {
  const Int diamonds = Diamonds();
  const Json::Value rolled = Answer<GachaRollApiResponse>("Gacha/Roll", Roll(12))["Result"];
  EXPECT_EQ(rolled["GachaRollResults"].AsArray().size(), 10U);
  EXPECT_EQ(Diamonds(), diamonds - 1500);
  // A hero drawn twice reports the stones before the first copy and after the last.
  for (const Json::Value& amount : rolled["UnitRarityItemAmounts"].AsArray())
    EXPECT_LT(amount["Before"].AsInt(), amount["After"].AsInt());
  EXPECT_EQ(rolled["GachaLineup"]["CurrentGachaPoint"].AsInt(), 60 + 10);

  const Int tickets = Tickets();
  ASSERT_GE(tickets, 3);
  EXPECT_EQ(Answer<GachaRollApiResponse>("Gacha/Roll", Roll(13, 3))["Result"]["GachaRollResults"].AsArray().size(), 3U);
  EXPECT_EQ(Tickets(), tickets - 3);
}

TEST_F(Gacha, RefusesARollThatCannotBeMadeAndTakesNothing) {
  Answer<GachaRollApiResponse>("Gacha/Roll", Roll(14));
  const Int diamonds = Diamonds();
  const std::pair<const char*, Row> cases[] = {
      {"the day's advert roll is used", Roll(14)},
      {"several at once of a diamond roll", Roll(11, 2)},
      {"more tickets than one roll takes", Roll(13, 11)},
      {"a setting of another lineup", {{"GachaLineupId", 2}, {"GachaSettingId", 11}, {"RollCount", 1}}},
      {"no such setting", Roll(99)},
  };
  for (const auto& [why, fields] : cases) EXPECT_EQ(CodeOf("Gacha/Roll", fields), Code::ParamIllegal) << why;
  EXPECT_EQ(Diamonds(), diamonds);
  // The advert roll comes back with the next day.
  now_ = now_.AddDays(1);
  const Json::Value lineups = Answer<GachaLineupApiResponse>("Gacha/Lineup")["Result"]["Lineup"];
  EXPECT_EQ(lineups.AsArray().at(0)["GachaSettings"].AsArray().at(3)["RemainingRollCount"].AsInt(), 1);
}

/// A setting may limit its rolls by the day and in all: a roll must be left under both, and the lineup and the detail page say
/// what is. No sample setting has both, so each case changes the one-diamond roll of the sample.
TEST_F(Gacha, ASettingWithADailyAndATotalLimitKeepsToBoth) {
  struct Case {
    Int daily;
    Int total;
    std::vector<Int> rollsEachDay;
    const char* page;
  };
  const Case cases[] = {
      {2, 0, {2, 2, 2}, "クリスタル150個で1回（1日2回まで）"},
      {0, 3, {3, 0, 0}, "クリスタル150個で1回（3回まで）"},
      {2, 5, {2, 2, 1}, "クリスタル150個で1回（1日2回、全5回まで）"},
      {3, 2, {2, 0, 0}, "クリスタル150個で1回（1日3回、全2回まで）"},
  };
  const auto run = [](Call& call, Method method, const std::string& path, Call::Fields fields) {
    call.fields = std::move(fields);
    return Endpoint::Find(method, path)->handler(call);
  };
  for (const auto& [daily, total, rollsEachDay, page] : cases) {
    GameData data = GameData::Sample();
    data.own.at("GachaSettings")
        .Find({{"GachaSettingId", 11}})
        ->Update({{"DailyRollCountLimit", daily}, {"RollCountLimit", total}});
    SeededRandom random(1);
    Accounts accounts({});
    Call call{.now = now_, .data = data, .random = random, .accounts = accounts};
    Grant(call, {ItemType::Diamond, 100000});
    const auto left = [&] {
      return run(call, Method::Get, "Gacha/Lineup", {})["Lineup"]
          .AsArray()
          .at(0)["GachaSettings"]
          .AsArray()
          .at(0)["RemainingRollCount"]
          .AsInt();
    };
    std::vector<Int> rolled;
    for (std::size_t day = 0; day < rollsEachDay.size(); ++day, call.now = call.now.AddDays(1)) {
      EXPECT_EQ(left(), rollsEachDay[day]) << "left on day " << day;
      rolled.push_back(0);
      for (int tries = 0; tries < 10; ++tries) {
        try {
          run(call, Method::Post, "Gacha/Roll", {{"GachaLineupId", "1"}, {"GachaSettingId", "11"}, {"RollCount", "1"}});
        } catch (const Refusal&) {
          break;
        }
        ++rolled.back();
      }
    }
    EXPECT_EQ(rolled, rollsEachDay) << daily << " a day, " << total << " in all";
    EXPECT_THAT(run(call, Method::Get, "Webview/Gacha/Detail", {{"GachaLineupId", "1"}}).AsString(), testing::HasSubstr(page));
  }
}

/// The odds page lists a lineup's prizes, the heroes by rarity with each rarity's share; the hero wished for takes the whole
/// share of the top rarity, and a wish that the lineup cannot draw changes nothing.
TEST_F(Gacha, TheOddsPageNamesEachPrizeAndAWishedHeroTakesTheTopShare) {
  const auto page = [this](const Row& fields) {
    Request request = caller_;
    request.path = "Webview/Gacha/Probability";
    for (const std::string& field : fields.Keys()) request.fields[field] = fields.Text(field);
    return api_.Answer(*Endpoint::Find(Method::Get, request.path), request, now_);
  };
  using ::testing::HasSubstr;
  using ::testing::Not;
  const std::string plain = page({{"GachaLineupId", 1}});
  EXPECT_THAT(plain, HasSubstr("<h2>★★★★★ 4.00%</h2><p>ミオ スターライト 3.00%</p><p>シズク ミラージュ 1.00%</p>"));
  EXPECT_THAT(plain, HasSubstr("<h2>アイテム</h2>"));
  const std::string wished = page({{"GachaLineupId", 1}, {"WishUnitId", 1023001901}});
  EXPECT_THAT(wished, HasSubstr("<h2>★★★★★ 4.00%</h2><p>シズク ミラージュ 4.00%</p><h2>"));
  EXPECT_EQ(page({{"GachaLineupId", 1}, {"WishUnitId", 1015001201}}), plain) << "a hero the lineup cannot draw";
  EXPECT_THAT(page({{"GachaLineupId", 2}}), Not(HasSubstr("ミオ")));
}

/// The detail page of a lineup names it, its period, its featured heroes and each way to roll with its limit.
TEST_F(Gacha, TheDetailPageNamesTheLineupItsHeroesAndItsWaysToRoll) {
  Request request = caller_;
  request.path = "Webview/Gacha/Detail";
  request.fields["GachaLineupId"] = "1";
  const std::string page = api_.Answer(*Endpoint::Find(Method::Get, request.path), request, now_);
  using ::testing::HasSubstr;
  EXPECT_THAT(page, HasSubstr("<h1>星詠みピックアップ</h1>"));
  EXPECT_THAT(page, HasSubstr("<p>2030/03/29 00:00 ～ 2030/04/12 23:59</p>"));
  EXPECT_THAT(page, HasSubstr("<h2>ピックアップ</h2><p>ミオ スターライト</p><p>シズク ミラージュ</p>"));
  EXPECT_THAT(page, HasSubstr("<p>クリスタル1500個で10回</p><p>ガチャチケット1枚で1回</p><p>広告を見て1回（1日1回まで）</p>"));
  EXPECT_THAT(page, HasSubstr("<h2>ガチャ詳細</h2>")) << "the rules that every lineup shares";
}

}  // namespace
}  // namespace Vorlan::Sandbox
