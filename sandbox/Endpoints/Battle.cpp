// A battle of any kind of quest, from its start to its result. Stamina is taken at the start and comes back on a defeat.

#include <list>

#include "Core/Log.h"
#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"
#include "sandbox/Game/Progress.h"
#include "sandbox/Game/Quest.h"

namespace Vorlan::Sandbox {
namespace {

const Row Fighting{{"Status", 1}};
// Clearing the cost together with the status leaves nothing to hand back once a battle has ended.
const Row Over{{"Status", 0}, {"TemporaryCost", 0}};

Table& Battles(Call& call, const QuestKind& kind) { return call.player.Store(kind.Name("Battles")); }

// The kind and the status alone pick the row, so later requests need not name the quest; the
// handlers rebuild it from the row.
Row& RunningBattle(Call& call, const QuestKind& kind) {
  Row* battle = Battles(call, kind).Find(Fighting);
  Require(battle, "no battle has been started", Code::UserNotQuestBattle);
  return *battle;
}

Row FreshContinues(const Quest& quest) {
  const Row& setting = quest.ContinueSetting();
  return {{"MovieRemainingContinue", setting.Number("MovieContinueCount")},
          {"DiamondRemainingContinue", setting.Number("DiamondContinueCount")}};
}

/// `means` is "Movie" or "Diamond".
Int ContinuesUsed(const Quest& quest, const Row& battle, const std::string& means) {
  // A setting of 3 with 1 remaining means that 2 were used.
  return quest.ContinueSetting().Number(means + "ContinueCount") - battle.Number(means + "RemainingContinue");
}

// Only diamond continues are charged: 2 of them at an amount of 50 cost 100. The limit is checked
// first, so the remaining count does not fall below zero.
void UseContinues(Call& call, const Quest& quest, Row& battle, const std::string& means, Int count) {
  Require(count <= battle.Number(means + "RemainingContinue"), "no continue is left", Code::QuestRemainingContinueCount);
  battle.Add(means + "RemainingContinue", -count);
  if (means == "Diamond") Spend(call, {ItemType::Diamond, count * quest.ContinueSetting().Number("DiamondContinueAmount")});
}

Json::Value StartBattle(Call& call, const QuestKind& kind) {
  const Quest quest(call, kind, call.Number(kind.ChapterColumn()), call.Number("QuestId"));
  quest.Enter(call.Number("TeamId"), 1);
  // Closes a battle left running before another is marked, so that at most one row of a kind is
  // running. Its cost is cleared without a refund.
  if (Row* abandoned = Battles(call, kind).Find(Fighting)) abandoned->Update(Over);
  // Replaying a quest finds its old row by key, and the updates put fresh values over those of the
  // last attempt.
  Battles(call, kind)
      .FindOrAdd(quest.Key())
      .Update(Fighting)
      .Update(FreshContinues(quest))
      .Update(
          {{"TeamId", call.Number("TeamId")}, {"BattleStartDate", call.now.ToString()}, {"TemporaryCost", quest.Number("Cost")}});
  return {};
}

Json::Value WinBattle(Call& call, const QuestKind& kind) {
  Row& battle = RunningBattle(call, kind);
  const Quest quest(call, kind, battle);
  const Row log = call.Record("BattleLog", {"Life", "RecordTime", "EnemyDefeatCount"});
  // The game tells of its continues only now, unless it has asked for them one by one.
  Int continues = 0;
  for (const std::string means : {"Movie", "Diamond"}) {
    const Int used = ContinuesUsed(quest, battle, means);
    // The request gives totals, and continues asked for one by one are already charged: 3 reported
    // with 1 used charges 2 more, and a total below the used count charges none.
    UseContinues(call, quest, battle, means, std::max<Int>(call.Number(means + "ContinueCount") - used, 0));
    continues += ContinuesUsed(quest, battle, means);
  }
  battle.Update(Over);
  // The lesson after the first battle needs all three of its missions.
  const bool isLesson = !IsDone(call, Lesson::FirstBattle);
  const bool isUnhurt = continues == 0 && log.Number("Life") >= quest.Number("Life");
  // Outside the lesson, a win with one continue gives true, false, false; one without continues
  // but with life lost gives true, true, false.
  return quest.Win(battle.Number("TeamId"), log.Number("RecordTime"), {true, isLesson || continues == 0, isLesson || isUnhurt});
}

Json::Value LoseBattle(Call& call, const QuestKind& kind) {
  Row& battle = RunningBattle(call, kind);
  // Must come before the update, which sets TemporaryCost to 0.
  ChangeStamina(call, battle.Number("TemporaryCost"));
  battle.Update(Over);
  return {};
}

Json::Value RetryBattle(Call& call, const QuestKind& kind) {
  Row& battle = RunningBattle(call, kind);
  // Status and TemporaryCost stay as they are, so a defeat after the retry still gives the stamina
  // back.
  battle.Update(FreshContinues(Quest(call, kind, battle)))["BattleStartDate"] = call.now.ToString();
  return {};
}

Json::Value Continue(Call& call, const QuestKind& kind, const std::string& means) {
  Row& battle = RunningBattle(call, kind);
  UseContinues(call, Quest(call, kind, battle), battle, means, 1);
  return {};
}

std::list<Endpoint> OfEveryKind() {
  std::list<Endpoint> endpoints;
  for (const QuestKind& kind : QuestKinds) {
    // The handler is stored with copies of its kind and arguments, for it runs after this loop has
    // ended.
    const auto add = [&](std::string_view operation, auto handler, auto... arguments) {
      endpoints.emplace_back(Method::Post, fmt::format("Quest/{}/{}", kind.segment, operation),
                             [=](Call& call) { return handler(call, kind, arguments...); });
    };
    add("BattleStart", StartBattle);
    add("WinBattleResult", WinBattle);
    add("LoseBattleResult", LoseBattle);
    add("RetryBattle", RetryBattle);
    // For the main kind, continues are told only through the counts in the win request.
    if (kind.IsMain()) continue;
    add("MovieContinueBattle", Continue, "Movie");
    add("DiamondContinueBattle", Continue, "Diamond");
  }
  return endpoints;
}

const std::list<Endpoint> BattleEndpoints = OfEveryKind();
const Endpoint Lineups{Method::Get, "Quest/Limited/Lineups",
                       [](Call& call) { return Row{{"LimitedQuests", LimitedLineup(call)}}; }};

}  // namespace
}  // namespace Vorlan::Sandbox
