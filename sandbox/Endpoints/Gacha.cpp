// The gacha: the open lineups with what each roll button has left, and the rolls themselves.

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"

namespace Vorlan::Sandbox {
namespace {

/// A single-ticket roll uses at most this many tickets at once.
constexpr Int MostRollsAtOnce = 10;
/// How often a player may change the wish of a lineup.
constexpr Int MostWishChanges = 3;
constexpr Int TopRarity = 5;

enum class Cost { Diamond = 1, PaidDiamond, Ticket, Free, Advert };

/// The rolls a player has made of a setting, in all and on the day of `Day`.
Row& RollsOf(Call& call, Int settingId) {
  Row& rolls =
      call.player.Notes("GachaRolls").FindOrAdd({{"GachaSettingId", settingId}}, {{"Total", 0}, {"Day", ""}, {"Daily", 0}});
  if (rolls.Text("Day") != call.Today()) rolls.Update({{"Day", call.Today()}, {"Daily", 0}});
  return rolls;
}

/// The rolls left under a setting's limits, 0 for one without any. A setting with both a daily and a total limit has the fewer
/// that either leaves, so that the last day of its total allows only what remains of it.
Int RemainingRolls(Call& call, const Row& setting) {
  const Row& rolls = RollsOf(call, setting.Number("GachaSettingId"));
  std::optional<Int> left;
  const auto limit = [&](std::string_view column, std::string_view counted) {
    if (const Int most = setting.Number(column); most > 0) {
      const Int under = std::max<Int>(0, most - rolls.Number(counted));
      left = left ? std::min(*left, under) : under;
    }
  };
  limit("DailyRollCountLimit", "Daily");
  limit("RollCountLimit", "Total");
  return left.value_or(0);
}

bool IsOpen(const Call& call, const Row& lineup) {
  const auto start = DateTime::TryParse(lineup.Text("StartDate"));
  const auto end = DateTime::TryParse(lineup.Text("EndDate"));
  return (!start || *start <= call.now) && (!end || call.now <= *end);
}

/// The wish of a lineup: its hero (0 for none) and how often it was changed.
Row& WishOf(Call& call, Int lineupId) {
  return call.player.Notes("GachaWishes").FindOrAdd({{"GachaLineupId", lineupId}}, {{"UnitId", 0}, {"Count", 0}});
}

/// The heroes of the top rarity that a lineup can draw, which are those that can be wished for.
std::vector<Int> WishCandidates(Call& call, Int lineupId) {
  std::vector<Int> heroes;
  for (const Row& prize : call.data["GachaPrizes"].Where({{"GachaLineupId", lineupId}})) {
    const Item item = call.data.ReadItem(prize.Text("Prize"));
    if (item.type == ItemType(static_cast<Int>(ItemType::Hero) + TopRarity)) heroes.push_back(item.id);
  }
  return heroes;
}

Int PointsOf(Call& call, const Row& lineup) {
  const Row* points = call.player.Store("GachaPoints").Find({{"GachaPointId", lineup.Number("GachaPointId")}});
  return points ? points->Number("Point") : 0;
}

Row LineupRecord(Call& call, const Row& lineup) {
  Table settings;
  for (const Row& setting : call.data["GachaSettings"].Where(lineup.Only({"GachaLineupId"})))
    settings.push_back(setting.With({{"RemainingRollCount", RemainingRolls(call, setting)}}));
  Table features;
  const auto feature = [&](Int unitId, const std::string& description) {
    features.push_back({{"Id", std::ssize(features) + 1},
                        {"GachaFeatureGroupId", lineup.Number("GachaLineupId")},
                        {"FeatureUnitId", unitId},
                        {"FeatureImageName", lineup.Text("FeatureImageName")},
                        {"Description", description},
                        {"CreatedAt", lineup.Text("StartDate")},
                        {"UpdatedAt", lineup.Text("StartDate")}});
  };
  feature(lineup.Number("FeatureUnitId"), lineup.Text("Description"));
  for (const Row& more : call.data["GachaFeatures"].Where(lineup.Only({"GachaLineupId"}))) {
    feature(more.Number("FeatureUnitId"), more.Text("Description"));
  }
  return lineup
      .Only({"GachaLineupId", "GachaType", "Priority", "Name", "BannerImageName", "IsGachaPoint", "GachaPointId", "IsWish",
             "StartDate", "EndDate"})
      .Update({{"CurrentGachaPoint", PointsOf(call, lineup)},
               {"WishUnitId", lineup.Number("IsWish") == 1 ? WishOf(call, lineup.Number("GachaLineupId")).Number("UnitId") : 0},
               {"WishSetCount", lineup.Number("IsWish") == 1 ? WishOf(call, lineup.Number("GachaLineupId")).Number("Count") : 0},
               {"WishSetMaxCount", lineup.Number("IsWish") == 1 ? MostWishChanges : 0},
               {"GachaFeatures", features},
               {"GachaSettings", settings}});
}

Json::Value Lineup(Call& call) {
  Table lineups;
  for (const Row& lineup : call.Dated(call.data["GachaLineups"])) {
    if (IsOpen(call, lineup)) lineups.push_back(LineupRecord(call, lineup));
  }
  return Row{{"Lineup", lineups}};
}

Int StonesOf(Call& call, Int unitId) {
  const Row* stones = call.player.Store("UnitRarityItems").Find({{"UnitId", unitId}});
  return stones ? stones->Number("Amount") : 0;
}

Int UnitCoins(Call& call) {
  Row& coins = call.player.Single("UnitCoin");
  coins.Add("Amount", 0);
  return coins.Number("Amount");
}

/// Draws one prize and hands it over, answering it as the roll's result shows it. A hero of the top rarity is the wished one.
Row DrawOne(Call& call, const Table& prizes, Int wishUnitId) {
  Item prize = call.data.ReadItem(call.Draw(prizes).Text("Prize"));
  if (wishUnitId != 0 && prize.type == ItemType(static_cast<Int>(ItemType::Hero) + TopRarity)) prize.id = wishUnitId;
  const bool isHero = prize.type >= ItemType::Hero;
  const bool isNew = isHero && !call.player.Store("Units").Find({{"UnitId", prize.id}});
  const Int stonesBefore = isHero ? StonesOf(call, prize.id) : 0;
  const Int coinsBefore = UnitCoins(call);
  Grant(call, prize);
  return prize.ToRow().Update({{"Rarity", isHero ? static_cast<Int>(prize.type) - static_cast<Int>(ItemType::Hero) : 0},
                               {"BeforeRarityItem", stonesBefore},
                               {"AfterRarityItem", isHero ? StonesOf(call, prize.id) : 0},
                               {"AddUnitCoin", isHero ? UnitCoins(call) - coinsBefore : 0},
                               {"IsNew", isNew ? 1 : 0}});
}

void Pay(Call& call, const Row& setting, Int rollCount) {
  const Int price = setting.Number("CostAmount") * rollCount;
  switch (Cost(setting.Number("CostType"))) {
    case Cost::Diamond:
      return Spend(call, {ItemType::Diamond, price});
    case Cost::PaidDiamond:
      return Spend(call, {ItemType::PaidDiamond, price});
    case Cost::Ticket:
      return Spend(call, {ItemType::GachaTicket, price, setting.Number("CostGachaTicketId")});
    case Cost::Free:
    case Cost::Advert:
      return;
  }
  Require(false, "the setting has no known cost type");
}

Json::Value Roll(Call& call) {
  const Int lineupId = call.Number("GachaLineupId");
  const Row* found = call.data["GachaSettings"].Find({{"GachaSettingId", call.Number("GachaSettingId")}});
  Require(found && found->Number("GachaLineupId") == lineupId, "the lineup has no such setting");
  const Row& setting = *found;
  const Table lineups = call.Dated(call.data["GachaLineups"]);
  const Row* lineup = lineups.Find({{"GachaLineupId", lineupId}});
  Require(lineup && IsOpen(call, *lineup), "the lineup is not open");
  const Row& openLineup = *lineup;
  // Only a single ticket may be used several times at once.
  const bool isSingleTicket = Cost(setting.Number("CostType")) == Cost::Ticket && setting.Number("OutPerRoll") <= 1;
  const Int rollCount = call.Number("RollCount", 1, isSingleTicket ? MostRollsAtOnce : 1);
  const bool isLimited = setting.Number("DailyRollCountLimit") > 0 || setting.Number("RollCountLimit") > 0;
  Require(!isLimited || RemainingRolls(call, setting) >= rollCount, "no rolls are left");
  Pay(call, setting, rollCount);
  Row& rolls = RollsOf(call, setting.Number("GachaSettingId"));
  rolls.Add("Total", rollCount);
  rolls.Add("Daily", rollCount);

  const Table prizes = call.data["GachaPrizes"].Where({{"GachaLineupId", lineupId}});
  Require(!prizes.empty(), "the lineup has nothing to draw");
  Table results;
  std::map<Int, std::pair<Int, Int>> stones;  // The stones of each hero drawn, before and after.
  const Int wishUnitId = openLineup.Number("IsWish") == 1 ? WishOf(call, lineupId).Number("UnitId") : 0;
  for (Int draw = 0; draw < setting.Number("OutPerRoll") * rollCount; ++draw) {
    Row result = DrawOne(call, prizes, wishUnitId);
    if (result.Number("Rarity") > 0) {
      const auto at = stones.try_emplace(result.Number("ItemId"), result.Number("BeforeRarityItem"), 0);
      at.first->second.second = result.Number("AfterRarityItem");
    }
    results.push_back(std::move(result));
  }
  if (openLineup.Number("IsGachaPoint") == 1)
    Grant(call, {ItemType::GachaPoint, setting.Number("OutPerRoll") * rollCount, openLineup.Number("GachaPointId")});
  Table amounts;
  for (const auto& [unitId, change] : stones)
    amounts.push_back({{"UnitId", unitId}, {"Before", change.first}, {"After", change.second}});
  return Row{{"GachaRollResults", results},
             {"UnitRarityItemAmounts", amounts},
             {"UnitCoinAmount", UnitCoins(call)},
             {"GachaLineup", LineupRecord(call, openLineup)}};
}

const Row& WishLineup(Call& call, Int lineupId) {
  const Row* lineup = call.data["GachaLineups"].Find({{"GachaLineupId", lineupId}});
  Require(lineup && lineup->Number("IsWish") == 1, "the lineup has no wish");
  return *lineup;
}

Json::Value WishList(Call& call) {
  const Int lineupId = call.Number("GachaLineupId");
  WishLineup(call, lineupId);
  Json::Array heroes;
  for (const Int unitId : WishCandidates(call, lineupId)) heroes.push_back(unitId);
  return Row{{"WishLineup", Json::Value(std::move(heroes))}, {"WishUnitId", WishOf(call, lineupId).Number("UnitId")}};
}

/// A hero of 0 clears the wish. Each change counts against the lineup's few.
Json::Value WishSelect(Call& call) {
  const Int lineupId = call.Number("GachaLineupId");
  WishLineup(call, lineupId);
  const Int unitId = call.Number("UnitId");
  const auto candidates = WishCandidates(call, lineupId);
  Require(unitId == 0 || std::ranges::find(candidates, unitId) != candidates.end(), "the hero cannot be wished for");
  Row& wish = WishOf(call, lineupId);
  Require(wish.Number("Count") < MostWishChanges, "the wish cannot be changed again");
  wish.Update({{"UnitId", unitId}});
  wish.Add("Count", 1);
  return Row{{"WishUnitId", unitId}};
}

const Endpoint Endpoints[] = {{Method::Get, "Gacha/Lineup", Lineup},
                              {Method::Post, "Gacha/Roll", Roll},
                              {Method::Post, "Gacha/WishList", WishList},
                              {Method::Post, "Gacha/WishSelect", WishSelect}};

}  // namespace
}  // namespace Vorlan::Sandbox
