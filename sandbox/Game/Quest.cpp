/*
 * Carries a quest from its entry checks to its rewards and records. Enter checks the lock, team
 * and daily limit and takes the stamina; Reward repeats none of these checks, so Enter has to come
 * first. Win builds on Reward for a single lap, then adds what is paid only once and calls Record.
 * A stored RecordTime is what marks a quest as cleared, both for unlocking others and for
 * first-clear rewards. A Quest object holds just its key and master row, while progress lives in
 * the player's stores and notes.
 */
#include "sandbox/Game/Quest.h"

#include "Core/Log.h"
#include "sandbox/Game/Inventory.h"
#include "sandbox/Game/Progress.h"
#include "sandbox/Game/Teams.h"
#include "sandbox/Tables/Expansion.h"

namespace Vorlan::Sandbox {
namespace {

constexpr int UnlockByPreviousQuest = 1001;
// The start of a range: the number of the quest kind is added to it, so 1102 asks for a clear in
// kind 2.
constexpr int UnlockByQuestOfKind = 1100;
constexpr int UnlockByPlayerLevel = 2001;
/// What an advert's boost multiplies the heroes' experience by.
constexpr Int ExpBoostRate = 10;

constexpr Quest::Missions AllDone = {true, true, true};

std::string ConditionColumn(std::size_t index) { return fmt::format("Condition{}", index + 1); }

}  // namespace

// The lookup of master_ reads key_, so key_ must stay declared first in the class. The master row
// is pointed to, not copied, and its table must outlive the quest.
Quest::Quest(Call& call, const QuestKind& kind, Int chapterId, Int questId)
    : call_(call), kind_(kind), key_(kind.Key(chapterId, questId)), master_(call.data[kind.Quests()].Find(key_)) {
  Require(master_, "there is no such quest", Code::QuestNotFound);
}

const Row& Quest::ContinueSetting() const {
  return call_.data["QuestContinueSettings"].Get(master_->Only({"QuestContinueSettingId"}));
}

std::optional<Int> Quest::RecordTime() const {
  const Row* record = call_.player.Store(kind_.Quests()).Find(key_);
  return record ? std::optional(record->Number("RecordTime")) : std::nullopt;
}

Quest::Missions Quest::DoneMissions() const {
  // A quest without a row has no mission done.
  Missions done{};
  if (const Row* row = call_.player.Store(kind_.Name("Conditions")).Find(key_)) {
    for (std::size_t index = 0; index < done.size(); ++index) done[index] = row->At(ConditionColumn(index)).AsBool();
  }
  return done;
}

// The count starts again at the first look on a new day, so even a read through this may write to
// the notes.
Row& Quest::ChallengesToday() const {
  Row& challenges = call_.player.Notes("LimitedChallenges").FindOrAdd(key_);
  if (!challenges.Matches({{"Day", call_.Today()}})) challenges.Update({{"Day", call_.Today()}, {"Count", 0}});
  return challenges;
}

Int Quest::ChallengeLimit() const { return Number("ChallengeLimit") + PassValue(call_, PassEffect::QuestCount); }

// The limit can fall below the count when a pass ends: 5 used of 3 + 2 leaves 3 - 5, which is
// answered as 0.
Int Quest::ChallengesLeft() const { return std::max<Int>(ChallengeLimit() - ChallengesToday().Number("Count"), 0); }

bool Quest::IsUnlocked() const {
  const Row& setting = call_.data["UnlockSettings"].Get(master_->Only({"UnlockSettingId"}));
  const Int type = setting.Number("UnlockConditionType");
  const Int first = setting.Number("UnlockConditionValue1");
  if (type == UnlockByPlayerLevel) return call_.player.Single("UserAttribute").Number("Level") >= first;
  // The previous quest is the one numbered one lower in the same chapter. Either quest must exist,
  // since the constructor refuses the request otherwise.
  const Quest before = type == UnlockByPreviousQuest ? Quest(call_, kind_, key_.With({{"QuestId", Number("QuestId") - 1}}))
                                                     : Quest(call_, QuestKindOf(type - UnlockByQuestOfKind), first,
                                                             setting.Number("UnlockConditionValue2"));
  return before.RecordTime().has_value();
}

void Quest::Enter(Int teamId, Int laps, Way way) const {
  Require(IsUnlocked(), "the quest is locked", Code::QuestNotFound);
  const Row& team = OwnedTeam(call_, teamId);
  Require(way == Way::Skip || !HeroesOf(team).empty(), "the team is empty");
  Require(!kind_.IsLimited() || laps <= ChallengesLeft(), "no challenge is left today", Code::QuestCostNotEnough);
  // The stamina goes last, so no earlier refusal costs any. A cost of 10 for 3 laps takes 30 at
  // once.
  ChangeStamina(call_, -Number("Cost") * laps);
}

void Quest::Record(Int seconds, Missions missions) const {
  const Int best = std::min(seconds, RecordTime().value_or(seconds));
  call_.player.Store(kind_.Quests()).FindOrAdd(key_)["RecordTime"] = best;
  // Read before FindOrAdd, which may add a row that still lacks the condition columns DoneMissions
  // reads.
  const Missions before = DoneMissions();
  Row& conditions = call_.player.Store(kind_.Name("Conditions")).FindOrAdd(key_);
  for (std::size_t index = 0; index < missions.size(); ++index) {
    // A mission once done stays done, even if a later clear misses it.
    missions[index] |= before[index];
    conditions[ConditionColumn(index)] = missions[index];
  }
  const bool isCompleted = missions == AllDone;
  // Event quests store this flag as 1 or 0, the other kinds as true or false.
  conditions["IsCompleted"] = kind_.IsEvent() ? Json::Value(int{isCompleted}) : Json::Value(isCompleted);
}

// Rolls each drop once per lap and grants the hits together: an amount of 5 that hits on 2 of 3
// laps arrives as 10. With 0 laps nothing drops.
Table Quest::GrantDrops(Int laps, bool isPassEffect) const {
  std::vector<Item> items;
  const Row group = master_->Only({"RewardGroupId"}).Update({{"IsPassEffect", isPassEffect}});
  for (const Row& drop : call_.data[kind_.Name("RewardGroups")].Where(group)) {
    Int hits = 0;
    for (Int lap = 0; lap < laps; ++lap) hits += call_.Chance(drop.Number("Probability"));
    if (hits > 0) items.emplace_back(Item::Of(drop)).amount *= hits;
  }
  return Grant(call_, items);
}

Int Quest::GrantEventPoints(const std::vector<Int>& heroes, Int laps) const {
  const Int group = call_.data["EventLineups"].Get(key_.Only({"EventId"})).Number("PointBuffUnitSettingGroupId");
  // Rates count in ten-thousandths, so this is the plain rate, and each bonus hero of the team
  // adds its rarity's share to it.
  Int rate = TenThousand;
  for (const Int hero : heroes) {
    const Row* bonus = call_.data["EventPointBuffUnitSettingGroups"].Find({{"BuffUnitSettingGroupId", group}, {"UnitId", hero}});
    if (!bonus) continue;
    const Row& rates = call_.data["EventBuffRateSettings"].Get(bonus->Only({"BuffRateSettingId"}));
    rate += rates.Number("Rarity" + OwnedHero(call_, hero).Text("Rarity"));
  }
  // Rounded down per lap, before the laps multiply it: 101 points at a rate of 12500 give 126, and
  // 378 over 3 laps.
  const Int points = Number("EventPoint") * rate / TenThousand * laps;
  Grant(call_, {ItemType::EventPoint, points, Number("EventId")});
  return points;
}

Json::Value Quest::Reward(Int teamId, Int laps) const {
  const std::vector<Int> heroes = HeroesOf(OwnedTeam(call_, teamId));
  const Int boost = PassValue(call_, PassEffect::BoostExp);
  // Experience equals the stamina cost, raised by passes. A cost of 10 with a pass value of 2000
  // gives 12 a lap, or 36 for 3 laps. If 2 of those laps are boosted, each hero gets 36 + 12 * 9 *
  // 2 = 252, while the player still gets 36.
  const Int exp = Number("Cost") * (TenThousand + boost) / TenThousand * laps;
  // An advert's boost gives the heroes ten times the experience of each clear that it covers.
  const Int heroExp = exp + Number("Cost") * (TenThousand + boost) / TenThousand * (ExpBoostRate - 1) * UseExpBoost(call_, laps);
  Table units;
  for (const Int hero : heroes) units.push_back(AddHeroExp(call_, hero, heroExp));
  Grant(call_, {ItemType::Coin, Number("Coin") * laps});
  // The additional rewards roll a separate group of drops, as many times per lap as the passes'
  // Reward value says, so without such a pass they are empty.
  const Row rewards{{"ClearCoin", Number("Coin") * laps},
                    {"ClearRankCompleteRewards", Table{}},
                    {"ClearRankRewards", Table{}},
                    {"QuestRewards", GrantDrops(laps, false)},
                    {"FirstClearRewards", Table{}},
                    {"AdditionalRewards", GrantDrops(laps * PassValue(call_, PassEffect::Reward), true)},
                    {"EventPoint", kind_.IsEvent() ? GrantEventPoints(heroes, laps) : 0}};
  Row result{{"Units", units},
             {"Rewards", rewards},
             {"UpdateClearRank", Json::Array{}},
             {"PlayerLevelUp", AddPlayerExp(call_, exp)},
             {"IsPassEffect", int{boost > 0}},
             {"Laps", laps}};
  if (kind_.IsLimited()) {
    // Counted before the lineup is built, so that its RemainingCount already includes these laps.
    ChallengesToday().Add("Count", laps);
    call_.player.Store("LimitedQuestChallenges").FindOrAdd(key_)["ChallengeDate"] = call_.now.ToString();
    result["LimitedQuests"] = LimitedLineup(call_);
  }
  return result;
}

Item Quest::MissionReward(const std::string& column) const {
  const Row& setting = call_.data["QuestConditionRewardSettings"].Get(master_->Only({"ConditionRewardSettingId"}));
  return Item::Of(call_.data["QuestConditionRewards"].Get({{"ConditionRewardId", setting.Number(column)}}));
}

Json::Value Quest::Win(Int teamId, Int seconds, Missions missions) const {
  Json::Value result = Reward(teamId, 1);
  // Has to be asked before Record, which stores a time and so ends the first clear.
  if (!RecordTime()) {
    std::vector<Item> items;
    const Table rewards = call_.data[kind_.Name("FirstRewardGroups")].Where(master_->Only({"FirstRewardGroupId"}));
    std::ranges::transform(rewards, std::back_inserter(items), Item::Of);
    result["Rewards"]["FirstClearRewards"] = Grant(call_, items);
  }
  // Also taken before Record, as afterwards the new missions would look like old ones and earn
  // nothing.
  const Missions before = DoneMissions();
  Record(seconds, missions);
  std::vector<Item> earned;
  for (std::size_t index = 0; index < missions.size(); ++index) {
    if (!missions[index] || before[index]) continue;
    earned.push_back(MissionReward(fmt::format("ConditionRewardId{}", index + 1)));
    // The game is told the mission's number, counted from 1.
    result["UpdateClearRank"].AsArray().emplace_back(index + 1);
  }
  result["Rewards"]["ClearRankRewards"] = Grant(call_, earned);
  // Missions may be gathered over several wins: if the first two were done earlier and this win
  // adds the third, the complete reward is paid now, and not again.
  if (before != AllDone && DoneMissions() == AllDone) {
    result["Rewards"]["ClearRankCompleteRewards"] = Grant(call_, MissionReward("CompleteRewardId"));
  }
  return result;
}

Table LimitedLineup(Call& call) {
  // A copy, so the changes below leave the master table alone. The quest takes its limit from the
  // master row, and the copy's own column is then overwritten with the passes' extra included.
  Table lineup = call.data[LimitedKind.Quests()];
  for (Row& row : lineup) {
    const Quest quest(call, LimitedKind, row);
    row.Remove("ChallengeResetType");
    row.Update(call.Dated(call.data["LimitedTerms"].at(0)))
        .Update({{"IsAuto", 0},
                 {"AutoQuestLapRankGroupId", 0},
                 {"ChallengeLimit", quest.ChallengeLimit()},
                 {"RemainingCount", quest.ChallengesLeft()}});
  }
  return lineup;
}

Row NoAutoBattle() {
  return {{"QuestType", 0},
          {"ChapterId", 0},
          {"QuestId", 0},
          {"TeamId", 0},
          {"IsAuto", 0},
          {"Lap", 0},
          {"LapTime", 0},
          {"BattleStartDate", NoDate},
          {"BattleEndDate", NoDate}};
}

}  // namespace Vorlan::Sandbox
