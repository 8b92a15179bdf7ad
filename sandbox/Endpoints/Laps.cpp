// Clearing a quest again without playing it: at once with skip tickets, or over time as an auto battle.

#include <list>

#include "Core/Log.h"
#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"
#include "sandbox/Game/Progress.h"
#include "sandbox/Game/Quest.h"

namespace Vorlan::Sandbox {
namespace {

constexpr int MostSkips = 30;

Json::Value Skip(Call& call, const QuestKind& kind) {
  const Quest quest(call, kind, call.Number(kind.ChapterColumn()), call.Number("QuestId"));
  const Int laps = call.Number("Laps", 1, MostSkips);
  Require(quest.Number("IsSkip") != 0, "the quest cannot be skipped", Code::QuestCanNotSkip);
  Require(quest.RecordTime().has_value(), "the quest has not been cleared", Code::QuestSkipUnreleased);
  quest.Enter(call.Number("TeamId"), laps, Quest::Way::Skip);
  Spend(call, {ItemType::SkipTicket, laps}, Code::QuestCanNotSkip);
  return quest.Reward(call.Number("TeamId"), laps);
}

/// The better the record, the shorter the lap. The ranks' borders ascend.
Int LapSeconds(Call& call, const Quest& quest) {
  Int seconds = 0;
  for (const Row& rank :
       call.data["AutoQuestLapRankGroups"].Where({{"AutoQuestLapRankGroupId", quest.Number("AutoQuestLapRankGroupId")}})) {
    if (seconds == 0 || rank.Number("BorderTime") < quest.RecordTime()) seconds = rank.Number("AutoTime");
  }
  Require(seconds > 0, "the quest has no lap time", Code::QuestCanNotSkip);
  // However much the passes shorten them, laps take time, so that the end of a run can count them.
  return std::max<Int>(seconds * (TenThousand - PassValue(call, PassEffect::QuestTime)) / TenThousand, 1);
}

Json::Value StartAuto(Call& call) {
  const QuestKind& kind = QuestKindOf(call.Number("QuestType", 1, QuestKinds.size()));
  const Quest quest(call, kind, call.Number("ChapterId"), call.Number("QuestId"));
  const Int laps = call.Number("Laps", 1, StaminaLimit);
  Row& run = call.player.Single("AutoQuestBattle");
  Require(run.Number("IsAuto") == 0, "an auto battle runs already", Code::QuestBattleStatusInvalid);
  Require(!kind.IsLimited() && quest.Number("IsAuto") != 0, "the quest has no auto battle", Code::QuestCanNotSkip);
  Require(quest.DoneMissions() == Quest::Missions{true, true, true}, "a mission is left", Code::QuestSkipUnreleased);
  quest.Enter(call.Number("TeamId"), laps);
  const Int lapSeconds = LapSeconds(call, quest);
  // The tutorial does not wait: its laps are over already.
  const DateTime start = IsDone(call, Lesson::AutoBattle) ? call.now : call.now.AddSeconds(-lapSeconds * laps);
  for (const char* field : {"QuestType", "ChapterId", "QuestId", "TeamId"}) run[field] = call.Number(field);
  run.Update({{"IsAuto", 1},
              {"Lap", laps},
              {"LapTime", lapSeconds},
              {"BattleStartDate", start.ToString()},
              {"BattleEndDate", start.AddSeconds(lapSeconds * laps).ToString()}});
  return {};
}

/// Rewards the laps that are over, and gives back the stamina of the others.
Json::Value EndAuto(Call& call) {
  const Row run = std::exchange(call.player.Single("AutoQuestBattle"), NoAutoBattle());
  Require(run.Number("IsAuto") == 1, "no auto battle runs", Code::UserNotQuestBattle);
  const Quest quest(call, QuestKindOf(run.Number("QuestType")), run.Number("ChapterId"), run.Number("QuestId"));
  const Int seconds = (call.now - DateTime::Parse(run.Text("BattleStartDate"))).TotalSeconds();
  const Int laps = std::clamp<Int>(seconds / run.Number("LapTime"), 0, run.Number("Lap"));
  ChangeStamina(call, (run.Number("Lap") - laps) * quest.Number("Cost"));
  return quest.Reward(run.Number("TeamId"), laps);
}

std::list<Endpoint> SkipOfEveryKind() {
  std::list<Endpoint> endpoints;
  for (const QuestKind& kind : QuestKinds) {
    endpoints.emplace_back(Method::Post, fmt::format("Quest/{}/BattleSkip", kind.segment),
                           [&kind](Call& call) { return Skip(call, kind); });
  }
  return endpoints;
}

const std::list<Endpoint> SkipEndpoints = SkipOfEveryKind();
const Endpoint Endpoints[] = {
    {Method::Post, "Quest/Auto/BattleStart", StartAuto},
    {Method::Post, "Quest/Auto/BattleResult", EndAuto},
};

}  // namespace
}  // namespace Vorlan::Sandbox
