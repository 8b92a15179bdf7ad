// The season pass: the running pass with the player's rank on it, its two reward tracks and the loop reward past the last rank,
// receiving those rewards, and buying ranks with diamonds.

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"

namespace Vorlan::Sandbox {
namespace {

/// The pass that runs now, if any.
std::optional<Row> Running(const Call& call) {
  for (const Row& pass : call.Dated(call.data["SeasonPasses"])) {
    const auto start = DateTime::TryParse(pass.Text("StartDate"));
    const auto end = DateTime::TryParse(pass.Text("EndDate"));
    // A date that is absent or does not parse leaves that side open, and both ends count as
    // running. If several passes run at once, the first in table order is used.
    if ((!start || *start <= call.now) && (!end || call.now <= *end)) return pass;
  }
  return std::nullopt;
}

// For requests that make no sense without a pass. List and the two After hooks call Running
// instead, since they still have an answer to give when none runs.
Row RequireRunning(const Call& call) {
  auto pass = Running(call);
  Require(pass.has_value(), "no season pass runs");
  return *pass;
}

/// The player's points and whether they hold the premium track; an account made without them has neither.
Row& Holding(Call& call) { return call.player.Notes("SeasonPass").FindOrAdd({}, {{"Point", 0}, {"IsPaid", 0}}); }

/// Where the player stands: the rank, with loops past the last rank counted on as further ranks.
struct Standing {
  Int rank = 1;
  Int progress = 0;   ///< Points within the rank.
  // Stays 0 if no rank is reached yet; on the last rank it becomes the points of one loop.
  Int nextPoint = 0;  ///< Points that the rank takes.
  Int lastRank = 1;
  Int loops = 0;  ///< Loop rewards earned in all.
};

Table Ranks(const Call& call, const Row& pass) {
  Table ranks = call.data["SeasonPassRanks"].Where({{"SeasonPassId", pass.Number("SeasonPassId")}});
  // StandingOf calls back() on this table, which needs at least one row.
  Require(!ranks.empty(), "the season pass has no ranks", Code::Common);
  return ranks;
}

// Turns the stored points into a rank. With ranks at 0, 100 and 250 points, 130 points give rank
// 2, progress 30 and nextPoint 150. With LoopPoint 200, 700 points pass the last rank by 450: that
// is 2 loops, rank 3 + 2 = 5, progress 50 and nextPoint 200.
Standing StandingOf(Call& call, const Row& pass) {
  const Table ranks = Ranks(call, pass);
  const Int point = Holding(call).Number("Point");
  Standing standing;
  standing.lastRank = ranks.back().Number("Rank");
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    // Stopping at the first rank not reached relies on the rows being in ascending order of
    // TotalPoint, as does taking the last row for lastRank.
    if (point < ranks[i].Number("TotalPoint")) break;
    standing.rank = ranks[i].Number("Rank");
    standing.progress = point - ranks[i].Number("TotalPoint");
    // The last rank has no successor, so its 0 is only a placeholder that the loop branch below
    // replaces.
    standing.nextPoint = i + 1 < ranks.size() ? ranks[i + 1].Number("TotalPoint") - ranks[i].Number("TotalPoint") : 0;
  }
  if (standing.rank == standing.lastRank) {
    // At least 1, since a LoopPoint of 0 would make the division and the remainder below divide by
    // zero.
    const Int loopPoint = std::max<Int>(1, pass.Number("LoopPoint"));
    // The loops must be counted before progress is cut down to its remainder two lines further on.
    standing.loops = standing.progress / loopPoint;
    standing.rank += standing.loops;
    standing.progress %= loopPoint;
    standing.nextPoint = loopPoint;
  }
  return standing;
}

// The points at which a rank begins, which UnLock stores to put the player exactly there.
Int TotalPointOf(const Call& call, const Row& pass, Int rank) {
  return Ranks(call, pass).Get({{"Rank", rank}}).Number("TotalPoint");
}

// The tracks asked for in this file are Normal, Paid and Loop; the name must match the Track
// column exactly.
Table Rewards(const Call& call, const Row& pass, std::string_view track) {
  return call.data["SeasonPassRewards"].Where({{"SeasonPassId", pass.Number("SeasonPassId")}, {"Track", std::string(track)}});
}

// One row for each reward taken from the Normal and Paid tracks. Loop rewards can be earned again
// and again, so they are kept as a count in SeasonPassLoops instead.
Table& Received(Call& call) { return call.player.Notes("SeasonPassReceived"); }

// Pass, rank and track together identify a reward, so the same rank can be taken once on each
// track, and a later pass starts with nothing received.
bool IsReceived(Call& call, const Row& pass, Int rank, bool isPaid) {
  return Received(call).Find({{"SeasonPassId", pass.Number("SeasonPassId")}, {"Rank", rank}, {"IsPaid", isPaid ? 1 : 0}}) !=
         nullptr;
}

// A pass with no row yet has had no loop reward taken, which counts as 0.
Int LoopsReceived(Call& call, const Row& pass) {
  const Row* loops = call.player.Notes("SeasonPassLoops").Find({{"SeasonPassId", pass.Number("SeasonPassId")}});
  return loops ? loops->Number("Count") : 0;
}

// The answer shows a reward as the fields of its item plus the rank, so the text must hold exactly
// one item. Several items would have no place in that form.
Row RewardRecord(const Call& call, const Row& reward) {
  const std::vector<Item> items = call.data.ReadItems(reward.Text("Item"));
  Require(items.size() == 1, "a season pass reward is one item", Code::Common);
  return items.front().ToRow().Update({{"Rank", reward.Number("Rank")}});
}

Json::Value List(Call& call) {
  const auto pass = Running(call);
  // Without a pass the answer still has both tracks, as empty tables, but no SeasonPassInfo.
  if (!pass) return Row{{"SeasonPassNormalReward", Table{}}, {"SeasonPassPaidReward", Table{}}};
  const Standing standing = StandingOf(call, *pass);
  const Row& holding = Holding(call);
  // The name picks the reward rows and isPaid picks the received marks, so the two must be passed
  // as a matching pair.
  const auto track = [&](std::string_view name, bool isPaid) {
    Table rows;
    for (const Row& reward : Rewards(call, *pass, name)) {
      rows.push_back(
          RewardRecord(call, reward).Update({{"IsReceived", IsReceived(call, *pass, reward.Number("Rank"), isPaid) ? 1 : 0}}));
    }
    return rows;
  };
  Table groups;
  for (const Row& rank : Ranks(call, *pass)) groups.push_back(rank.Only({"Rank", "TotalPoint"}));
  Row info = pass->Only({"SeasonPassId", "Name", "StartDate", "EndDate", "Cost", "AddPoint", "LoopPoint"})
                 .Update({{"IsFeature", 1},
                          {"RankGroup", groups},
                          {"UserSeasonPass", Row{{"IsPaid", holding.Number("IsPaid")},
                                                 {"Rank", standing.rank},
                                                 {"Point", holding.Number("Point")},
                                                 {"ProgressPoint", standing.progress},
                                                 {"NextRankUpPoint", standing.nextPoint}}}});
  Row answer{{"SeasonPassInfo", info},
             {"SeasonPassNormalReward", track("Normal", false)},
             {"SeasonPassPaidReward", track("Paid", true)}};
  // The loop reward is shown one rank past the last, the number by which Receive recognises a
  // request for it. With no Loop row the key is left out of the answer.
  if (const Table loop = Rewards(call, *pass, "Loop"); !loop.empty()) {
    // The loop reward waits while more loops are earned than taken.
    answer["SeasonPassLoopReward"] =
        RewardRecord(call, loop.front())
            .Update({{"Rank", standing.lastRank + 1},
                     {"IsReceived", standing.loops > 0 && standing.loops <= LoopsReceived(call, *pass) ? 1 : 0}});
  }
  return answer;
}

/// Buys every rank from the player's up to the target, at the pass's price a rank.
Json::Value UnLock(Call& call) {
  const Row pass = RequireRunning(call);
  const Standing standing = StandingOf(call, pass);
  const Int target = call.Number("UnlockRank", 1);
  // The rank in standing includes loops, so a player on the last rank or beyond has nothing left
  // to buy, and loops are not for sale.
  Require(standing.rank < target && target <= standing.lastRank, "the rank cannot be bought");
  // Going from rank 2 to rank 5 pays three times the pass's Cost.
  Spend(call, {ItemType::Diamond, (target - standing.rank) * pass.Number("Cost")});
  // The rank itself is not stored anywhere; raising the points is what raises it the next time
  // StandingOf runs.
  Holding(call).Update({{"Point", TotalPointOf(call, pass, target)}});
  return nullptr;
}

// Collects the records of what one request gave, by track, for Answer to send back.
struct Given {
  Table normal;
  Table paid;
  Table loop;
};

/// Grants one reward if the player may take it, and answers whether it was taken.
bool Take(Call& call, const Row& pass, const Standing& standing, const Row& reward, bool isPaid, Given& given) {
  const Int rank = reward.Number("Rank");
  // The received check makes a second call for the same reward return false, so nothing is granted
  // twice.
  if (rank > standing.rank || IsReceived(call, pass, rank, isPaid)) return false;
  // The paid track needs the premium pass as well as the rank.
  if (isPaid && Holding(call).Number("IsPaid") == 0) return false;
  Grant(call, call.data.ReadItems(reward.Text("Item")));
  // This row is what IsReceived looks for later, so a reward granted without it could be taken
  // again.
  Received(call).push_back(Row{{"SeasonPassId", pass.Number("SeasonPassId")}, {"Rank", rank}, {"IsPaid", isPaid ? 1 : 0}});
  (isPaid ? given.paid : given.normal).push_back(RewardRecord(call, reward));
  return true;
}

/// Takes every loop reward that is owed.
bool TakeLoops(Call& call, const Row& pass, const Standing& standing, Given& given) {
  const Table loop = Rewards(call, pass, "Loop");
  // With 5 loops earned and 3 taken, 2 are owed: the item is granted twice and the count rises to
  // 5.
  const Int owed = standing.loops - LoopsReceived(call, pass);
  if (loop.empty() || owed <= 0) return false;
  for (Int i = 0; i < owed; ++i) {
    Grant(call, call.data.ReadItems(loop.front().Text("Item")));
    // Each loop adds its own record under the same rank, one past the last.
    given.loop.push_back(RewardRecord(call, loop.front()).Update({{"Rank", standing.lastRank + 1}}));
  }
  // The first loop reward taken on a pass creates its row at 0, and the number just granted is
  // then added.
  call.player.Notes("SeasonPassLoops")
      .FindOrAdd({{"SeasonPassId", pass.Number("SeasonPassId")}}, {{"Count", 0}})
      .Add("Count", owed);
  return true;
}

// All three lists are present in the answer even when empty.
Row Answer(const Given& given) {
  return Row{{"Reward", Row{{"Normal", given.normal}, {"Paid", given.paid}, {"Loop", given.loop}}}};
}

Json::Value Receive(Call& call) {
  const Row pass = RequireRunning(call);
  const Standing standing = StandingOf(call, pass);
  const Int rank = call.Number("Rank", 1);
  const bool isPaid = call.Number("IsPaid", 0, 1) == 1;
  Given given;
  // One past the last rank on the normal track stands for the loop reward. It is handled first
  // because such a request pays out every loop owed and not a single ranked reward.
  if (rank == standing.lastRank + 1 && !isPaid) {
    Require(TakeLoops(call, pass, standing, given), "no loop reward is owed");
    return Answer(given);
  }
  const Table rewards = Rewards(call, pass, isPaid ? "Paid" : "Normal");
  const Row* reward = rewards.Find({{"Rank", rank}});
  Require(reward != nullptr, "the rank has no such reward");
  // Take returns false for a rank not reached, a reward already received or a paid reward without
  // the premium pass, and here each of these fails the request.
  Require(Take(call, pass, standing, *reward, isPaid, given), "the reward cannot be taken");
  return Answer(given);
}

Json::Value ReceiveAll(Call& call) {
  const Row pass = RequireRunning(call);
  const Standing standing = StandingOf(call, pass);
  Given given;
  bool any = false;
  // The |= operator evaluates Take every time. Writing any || Take(...) would stop granting after
  // the first reward taken.
  for (const Row& reward : Rewards(call, pass, "Normal")) any |= Take(call, pass, standing, reward, false, given);
  for (const Row& reward : Rewards(call, pass, "Paid")) any |= Take(call, pass, standing, reward, true, given);
  any |= TakeLoops(call, pass, standing, given);
  // Rewards that cannot be taken are passed over silently, so the request fails only if not one
  // was given.
  Require(any, "nothing is owed");
  return Answer(given);
}

// Lists what both tracks hold, without the player's standing or received marks.
Json::Value Detail(Call& call) {
  const Row pass = RequireRunning(call);
  const auto track = [&](std::string_view name) {
    Table rows;
    for (const Row& reward : Rewards(call, pass, name)) rows.push_back(RewardRecord(call, reward));
    return rows;
  };
  return Row{{"SeasonPassDetail", pass.Only({"StartDate", "EndDate", "StringKey"})},
             {"Reward", Row{{"NormalReward", track("Normal")}, {"PaidReward", track("Paid")}}}};
}

/// The home screen's pass button, with the number of rewards waiting.
const After home{"Home", [](Call& call, Json::Value& result) {
                   const auto pass = Running(call);
                   // The flag is written before the early return, so the home answer carries it
                   // whether or not a pass runs.
                   result["IsSeasonPass"] = pass.has_value();
                   if (!pass) return;
                   const Standing standing = StandingOf(call, *pass);
                   const bool isPaid = Holding(call).Number("IsPaid") != 0;
                   // Each loop not yet taken counts as one waiting reward, and the floor of 0
                   // keeps the badge from going negative.
                   Int waiting = std::max<Int>(0, standing.loops - LoopsReceived(call, *pass));
                   for (const Row& reward : Rewards(call, *pass, "Normal")) {
                     // The condition adds 1 or 0. It mirrors the tests in Take, so the badge and
                     // ReceiveAll must change together.
                     waiting += reward.Number("Rank") <= standing.rank && !IsReceived(call, *pass, reward.Number("Rank"), false);
                   }
                   for (const Row& reward : Rewards(call, *pass, "Paid")) {
                     // Paid rewards count only for a holder of the premium pass, as others could
                     // not take them.
                     waiting += isPaid && reward.Number("Rank") <= standing.rank &&
                                !IsReceived(call, *pass, reward.Number("Rank"), true);
                   }
                   result["Badges"]["SeasonPassCount"] = waiting;
                 }};

/// The shop's lineup of the season pass: the running pass, sold for money, which the game only shows. A holder sees how long it
/// has left.
const After shop{"Shop/Lineup", [](Call& call, Json::Value& result) {
                   const auto pass = Running(call);
                   if (!pass) return;
                   const bool isPaid = Holding(call).Number("IsPaid") != 0;
                   const auto end = DateTime::TryParse(pass->Text("EndDate"));
                   // One is added and the result is at least 1, so a holder on the last day sees 1
                   // and not 0. A pass with no readable end gives 0.
                   const Int daysLeft = end ? std::max<Int>(1, (*end - call.now).Days() + 1) : 0;
                   const auto track = [&](std::string_view name) {
                     Table rows;
                     for (const Row& reward : Rewards(call, *pass, name))
                       rows.push_back(RewardRecord(call, reward).Only({"ItemType", "ItemId", "Amount"}));
                     return rows;
                   };
                   // Pass 3 gets id 9003, which serves as Id, ShopStoreItemId and ShopItemId
                   // below.
                   const Int id = 9000 + pass->Number("SeasonPassId");
                   Row item{{"Id", id},
                            {"ShopDiamondItemId", 0},
                            {"ShopStoreItemId", id},
                            {"ShopItemId", id},
                            {"ShopLineupId", 5},
                            {"ShopType", 0},
                            {"Name", "プレミアムパス「" + pass->Text("Name") + "」"},
                            {"Description", "プレミアム報酬を受け取れるようになります。"},
                            {"ImageName", "shop_pass_season"},
                            {"ModalImageName", "shop_pass_season"},
                            {"IsCostPaid", 0},
                            {"CostAmount", 0},
                            {"Price", 980},
                            {"PaidDiamond", 0},
                            {"FreeDiamond", 0},
                            {"PurchaseCountMax", 1},
                            {"RemainingPurchaseCount", isPaid ? 0 : 1},
                            {"PurchasedCount", isPaid ? 1 : 0},
                            {"PurchaseLimitType", 1},
                            {"ShopPackGroupId", 0},
                            {"PageKey", ""},
                            {"UnlockSettingId", 0},
                            {"IsFeature", 1},
                            {"IsNew", 0},
                            {"PackGroups", Table{}},
                            {"IsSeasonPass", 1},
                            {"UsefulPassId", 0},
                            {"StringKey", pass->Text("StringKey")},
                            {"RemainingDay", isPaid ? daysLeft : 0},
                            {"ExpiresDate", isPaid ? pass->Text("EndDate") : ""},
                            {"IsEffect", 0},
                            {"StartDate", pass->Text("StartDate")},
                            {"EndDate", pass->Text("EndDate")},
                            {"NormalReward", track("Normal")},
                            {"PaidReward", track("Paid")},
                            {"SeasonPassDetail", pass->Only({"StartDate", "EndDate"})}};
                   // Appends to the array that ShopData in Shop.cpp puts into the lineup's answer
                   // as an empty table, so that key must keep its name there.
                   result["ShopSeasonPassItem"].AsArray().push_back(std::move(item));
                 }};

const Endpoint Endpoints[] = {{Method::Get, "SeasonPass/List", List},
                              {Method::Post, "SeasonPass/UnLock", UnLock},
                              {Method::Post, "SeasonPass/Receive", Receive},
                              {Method::Post, "SeasonPass/ReceiveAll", ReceiveAll},
                              {Method::Get, "SeasonPass/Detail", Detail}};

}  // namespace
}  // namespace Vorlan::Sandbox
